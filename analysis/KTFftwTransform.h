#pragma once
// FFTW (single precision) as the estimator's platform transform: the
// unscaled forward DFT of a real window, X[k] = sum x[n] e^(-2 pi i n k / N),
// planned once over arrays that the transform owns.
#include <memory>
#include <mutex>

struct fftwf_plan_s;

// FFTW's single-precision planner and plan destruction share global state;
// only execution is thread-safe. Everyone who plans or destroys a plan holds this.
std::mutex& KTFftwPlannerMutex();

class KTFftwTransform {
public:
    // Null when FFTW makes no plan or the arrays cannot be had. Safe to call
    // from any thread: FFTW's planner is not, so planning is serialized here.
    static std::unique_ptr<KTFftwTransform> create(unsigned length);
    ~KTFftwTransform();

    unsigned length() const { return length_; }
    // length() samples, read by forward().
    float* input() { return input_.get(); }
    // Bins 0 ... length() / 2 as (real, imaginary) pairs; bin length() - k
    // is the complex conjugate of bin k, the input being real.
    const float* output() const { return output_.get(); }
    // One thread at a time per transform.
    void forward();

private:
    struct Free {
        void operator()(float* floats) const;
    };
    struct PlanDestroy {
        void operator()(fftwf_plan_s* plan) const;
    };
    using Buffer = std::unique_ptr<float[], Free>;
    KTFftwTransform(unsigned length, Buffer input, Buffer output, fftwf_plan_s* plan);

    unsigned length_;
    Buffer input_;
    Buffer output_;
    std::unique_ptr<fftwf_plan_s, PlanDestroy> plan_;
};
