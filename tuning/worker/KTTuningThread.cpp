#include "tuning/worker/KTTuningThread.h"

#include "framework/KTException.h"
#include "framework/KTLog.h"
#include "framework/KTMainThread.h"
#include "tuning/worker/KTFrequency.h"
#include "tuning/worker/KTTuningResult.h"
#include "tuning/worker/KTTuningThreadDelegate.h"

#include <chrono>
#include <utility>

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
    : frequency_(std::move(frequency)), delegate_(std::move(delegate)) {
    if (frequency_) {
        frequency_->setRunFlag(runFlag_);
        minAmplitude_ = frequency_->minAmplitude();
        minHarmonic_ = frequency_->minHarmonic();
    }
}

// The worker is never destroyed on its own thread: the loop holds no
// reference to it, and the results it posts hold only weak ones.
KTTuningThread::~KTTuningThread() {
    stop();
}

void KTTuningThread::start() {
    if (auto delegate = delegate_.lock())
        selectedString_.store(delegate->selectedGuitarString());
    setShouldRun(true);
    if (isLoopRunning())
        return;
    // A loop that ended by itself (after a second exception) is joined here.
    if (loopThread_.joinable())
        loopThread_.join();
    loopRunning_.store(true);
    ++loopsStarted_;
    loopThread_ = std::thread([this] {
        run();
        loopRunning_.store(false);
    });
}

void KTTuningThread::stop() {
    // Results made before now are stale from here on.
    ++run_;
    setShouldRun(false);
    if (loopThread_.joinable())
        loopThread_.join();
}

bool KTTuningThread::isLoopRunning() const {
    return loopRunning_.load();
}

void KTTuningThread::setShouldRun(bool shouldRun) {
    // Clearing the flag before waiting for the lock wakes a capture in
    // progress, which then ends within moments, and keeps the loop from
    // taking the lock again between two passes (the mutex is not fair).
    if (!shouldRun)
        runFlag_->set(false);
    std::lock_guard lock(lock_);
    runFlag_->set(shouldRun);
}

void KTTuningThread::run() {
    bool restarted = false;
    while (runFlag_->isSet()) {
        const Pass pass = runOnePass();
        if (pass == Pass::Stopped)
            break;
        if (pass == Pass::Threw) {
            const std::string reason = std::exchange(lastError_, {});
            reportFailure(reason, !restarted);
            if (restarted)
                break;
            restarted = true;
            KTLogWrite("The tuning worker starts again after: " + reason);
            pauseAfterFailedPass();
            continue;
        }
        if (pass == Pass::Failed)
            pauseAfterFailedPass();
    }
}

void KTTuningThread::reportFailure(const std::string& reason, bool restarted) {
    if (!restarted)
        KTLogWrite("The tuning worker stopped after a second exception: " + reason);
    KTMainThread::perform(
        [weak = delegate_, reason, restarted] {
            if (auto delegate = weak.lock())
                delegate->tuningThreadDidFail(reason, restarted);
        },
        false);
}

KTTuningThread::Pass KTTuningThread::runOnePass() {
    {
        std::lock_guard lock(lock_);
        if (!runFlag_->isSet())
            return Pass::Stopped;
        applyPendingChanges();
        try {
            if (!frequency_ || !frequency_->refreshAllData())
                return Pass::Failed;
        } catch (const KTInternalInconsistencyException& e) {
            lastError_ = e.description();
        } catch (const std::exception& e) {
            lastError_ = e.what();
        } catch (...) {
            lastError_ = "an unknown exception";
        }
        if (!lastError_.empty()) {
            KTLogWithLogLevel(2, "Catched exception while refreshing data");
            return Pass::Threw;
        }
    }
    if (!delegate_.expired())
        deliver();
    return Pass::Delivered;
}

// The delegate is reached only on the main thread, through its weak
// reference: the worker never holds it, so it is never destroyed on this
// thread (where the controller's destructor would wait for its own loop).
void KTTuningThread::deliver() {
    const int note = frequency_->autoNote();
    auto result = std::make_shared<KTTuningResult>(
        note, frequency_->autoDifference(),
        frequency_->differenceForGuitarNote(selectedString_.load()));
    result->setFrequency(frequency_->frequency());
    result->setHasOnset(frequency_->hasOnset());
    result->setConfidence(frequency_->confidence());
    if (shouldSetArray_.load())
        result->setAmplitudes(frequency_->amplitudes(), frequency_->amplitudesFirstFrequency(),
                              frequency_->amplitudesBinWidth());
    KTMainThread::perform(
        [weak = delegate_, self = weak_from_this(), run = run_.load(), result] {
            // Dropped when the worker was stopped or let go of meanwhile.
            const auto worker = self.lock();
            if (!worker || worker->run_.load() != run)
                return;
            if (auto delegate = weak.lock())
                delegate->updateViewsWithTuningResult(result);
        },
        false);
}

void KTTuningThread::pauseAfterFailedPass() {
    runFlag_->sleepWhileSet(kFailedPassPause);
}

void KTTuningThread::applyPendingChanges() {
    Settings changes;
    {
        std::lock_guard lock(settingsMutex_);
        std::swap(changes, pending_);
    }
    if (!frequency_)
        return;
    if (changes.frequencies)
        frequency_->setGenuineFrequencies(*changes.frequencies);
    if (changes.minAmplitude)
        frequency_->setMinAmplitude(*changes.minAmplitude);
    if (changes.minHarmonic)
        frequency_->setMinHarmonic(*changes.minHarmonic);
}

// Keeps the change aside for the loop; with no loop running there is no one
// to wait for, and it is applied at once.
template <typename Change> void KTTuningThread::change(Change&& change) {
    {
        std::lock_guard lock(settingsMutex_);
        change(pending_);
    }
    if (!isLoopRunning()) {
        std::lock_guard lock(lock_);
        applyPendingChanges();
    }
}

void KTTuningThread::setPitchEstimator(KTPitchEstimatorKind kind) {
    if (frequency_)
        frequency_->setPitchEstimator(kind);
}

void KTTuningThread::setFrequencies(const std::optional<KTToneList>& frequencies) {
    change([&](Settings& s) { s.frequencies = frequencies; });
}

float KTTuningThread::minAmplitude() const {
    std::lock_guard lock(settingsMutex_);
    return frequency_ ? minAmplitude_ : 0.0f;
}
void KTTuningThread::setMinAmplitude(float value) {
    change([&](Settings& s) { s.minAmplitude = minAmplitude_ = value; });
}
float KTTuningThread::minHarmonic() const {
    std::lock_guard lock(settingsMutex_);
    return frequency_ ? minHarmonic_ : 0.0f;
}
void KTTuningThread::setMinHarmonic(float value) {
    change([&](Settings& s) { s.minHarmonic = minHarmonic_ = value; });
}
