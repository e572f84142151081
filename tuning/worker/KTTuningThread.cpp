#include "tuning/worker/KTTuningThread.h"

#include "framework/KTLog.h"
#include "framework/KTMainThread.h"
#include "framework/KTThread.h"
#include "tuning/worker/KTFrequency.h"
#include "tuning/worker/KTTuningResult.h"
#include "tuning/worker/KTTuningThreadDelegate.h"

#include <chrono>

namespace {
// A pass that fails at once (no device, a device that will not start) waits
// this long before the next try instead of spinning a core.
constexpr auto kFailedPassPause = std::chrono::milliseconds(190);
} // namespace

std::shared_ptr<KTTuningThread>
KTTuningThread::create(float steps, const std::optional<KTToneList>& frequencies,
                       std::shared_ptr<KTAudioDevice> device,
                       std::weak_ptr<KTTuningThreadDelegate> delegate) {
    return createWithAnalysis(KTFrequency::create(steps, frequencies, std::move(device)),
                              std::move(delegate));
}

std::shared_ptr<KTTuningThread>
KTTuningThread::createWithAnalysis(std::unique_ptr<KTFrequency> frequency,
                                   std::weak_ptr<KTTuningThreadDelegate> delegate) {
    return std::shared_ptr<KTTuningThread>(
        new KTTuningThread(std::move(frequency), std::move(delegate)));
}

KTTuningThread::KTTuningThread(std::unique_ptr<KTFrequency> frequency,
                               std::weak_ptr<KTTuningThreadDelegate> delegate)
    : frequency_(std::move(frequency)), delegate_(std::move(delegate)) {}

KTTuningThread::~KTTuningThread() = default;

void KTTuningThread::start() {
    setShouldRun(true);
    {
        std::lock_guard lock(loop_->mutex);
        ++loop_->running;
    }
    ++loopsStarted_;
    KTDetachNewThread([self = shared_from_this()]() mutable {
        self->run();
        const std::shared_ptr<LoopState> loop = self->loop_;
        self.reset();
        std::lock_guard lock(loop->mutex);
        --loop->running;
        loop->changed.notify_all();
    });
}

void KTTuningThread::stop() {
    setShouldRun(false);
    std::unique_lock lock(loop_->mutex);
    loop_->changed.wait(lock, [this] { return loop_->running == 0; });
}

bool KTTuningThread::isLoopRunning() const {
    std::lock_guard lock(loop_->mutex);
    return loop_->running > 0;
}

void KTTuningThread::setShouldRun(bool shouldRun) {
    // Clearing the flag before waiting for the lock keeps the loop from
    // taking the lock again for another capture in the moment between two
    // passes (the mutex is not fair).
    if (!shouldRun)
        shouldRun_.store(false);
    std::lock_guard lock(lock_);
    shouldRun_.store(shouldRun);
    { std::lock_guard loop(loop_->mutex); }
    loop_->changed.notify_all(); // wakes a pause after a failed pass
}

void KTTuningThread::run() {
    while (shouldRun_.load()) {
        const Pass pass = runOnePass();
        if (pass == Pass::Stopped || pass == Pass::Threw)
            break;
        if (pass == Pass::Failed)
            pauseAfterFailedPass();
    }
}

KTTuningThread::Pass KTTuningThread::runOnePass() {
    {
        std::lock_guard lock(lock_);
        if (!shouldRun_.load())
            return Pass::Stopped;
        try {
            if (!frequency_ || !frequency_->refreshAllData())
                return Pass::Failed;
        } catch (...) {
            KTLogWithLogLevel(2, "Catched exception while refreshing data");
            return Pass::Threw;
        }
    }
    auto delegate = delegate_.lock();
    deliver(delegate ? delegate->selectedGuitarString() : 0u);
    return Pass::Delivered;
}

void KTTuningThread::deliver(unsigned selectedString) {
    const int note = frequency_->autoNote();
    auto result = std::make_shared<KTTuningResult>(
        note, frequency_->autoDifference(), frequency_->differenceForGuitarNote(selectedString));
    result->setFrequency(frequency_->frequency());
    if (shouldSetArray_.load())
        result->setAmplitudes(frequency_->amplitudes());
    KTMainThread::perform(
        [delegate = delegate_, result] {
            if (auto d = delegate.lock())
                d->updateViewsWithTuningResult(result);
        },
        false);
}

void KTTuningThread::pauseAfterFailedPass() {
    std::unique_lock lock(loop_->mutex);
    loop_->changed.wait_for(lock, kFailedPassPause, [this] { return !shouldRun_.load(); });
}

void KTTuningThread::setPitchEstimator(KTPitchEstimatorKind kind) {
    if (frequency_)
        frequency_->setPitchEstimator(kind);
}

void KTTuningThread::setFrequencies(const std::optional<KTToneList>& frequencies) {
    if (frequency_)
        frequency_->setGenuineFrequencies(frequencies);
}

float KTTuningThread::minAmplitude() const {
    return frequency_ ? frequency_->minAmplitude() : 0.0f;
}
void KTTuningThread::setMinAmplitude(float value) {
    if (frequency_)
        frequency_->setMinAmplitude(value);
}
float KTTuningThread::minHarmonic() const {
    return frequency_ ? frequency_->minHarmonic() : 0.0f;
}
void KTTuningThread::setMinHarmonic(float value) {
    if (frequency_)
        frequency_->setMinHarmonic(value);
}
