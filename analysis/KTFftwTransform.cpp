#include "analysis/KTFftwTransform.h"

#include <fftw3.h>
#include <mutex>

namespace {

// Estimated, not measured: FFTW measures again for every new plan once an
// earlier one is destroyed (a third to most of a second for 8192 points, at
// each device change), while an estimated real-input plan costs about a
// millisecond and transforms 8192 points in about 10 microseconds.
constexpr unsigned kPlannerFlags = FFTW_ESTIMATE;

} // namespace

std::mutex& KTFftwPlannerMutex() {
    static std::mutex mutex;
    return mutex;
}

void KTFftwTransform::Free::operator()(float* floats) const {
    fftwf_free(floats);
}

void KTFftwTransform::PlanDestroy::operator()(fftwf_plan_s* plan) const {
    std::lock_guard lock(KTFftwPlannerMutex());
    fftwf_destroy_plan(plan);
}

KTFftwTransform::KTFftwTransform(unsigned length, Buffer input, Buffer output, fftwf_plan_s* plan)
    : length_(length), input_(std::move(input)), output_(std::move(output)), plan_(plan) {}

KTFftwTransform::~KTFftwTransform() = default;

std::unique_ptr<KTFftwTransform> KTFftwTransform::create(unsigned length) {
    Buffer input(fftwf_alloc_real(length));
    Buffer output(fftwf_alloc_real(2 * (length / 2 + 1)));
    if (!input || !output)
        return nullptr;
    fftwf_plan plan = nullptr;
    {
        std::lock_guard lock(KTFftwPlannerMutex());
        plan = fftwf_plan_dft_r2c_1d(static_cast<int>(length), input.get(),
                                     reinterpret_cast<fftwf_complex*>(output.get()), kPlannerFlags);
    }
    if (!plan)
        return nullptr;
    return std::unique_ptr<KTFftwTransform>(
        new KTFftwTransform(length, std::move(input), std::move(output), plan));
}

void KTFftwTransform::forward() {
    fftwf_execute(plan_.get());
}
