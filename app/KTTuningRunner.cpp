#include "app/KTTuningRunner.h"

#include "audio/KTAudioDeviceReader.h"
#include "prefs/KTPreferencesManager.h"
#include "prefs/KTTuningManager.h"
#include "prefs/KTTuningTones.h"
#include "tuning/worker/KTFrequency.h"
#include "tuning/worker/KTTuningThread.h"

std::optional<KTToneList> KTTuningRunner::standardFrequenciesForSteps(float steps) {
    const KTPreferencesManager& prefs = KTPreferencesManager::sharedInstance();
    return KTTonesForTuning(
        KTTuningManager::sharedInstance().tuningDescriptionForTuningName(prefs.tuningName()), steps,
        prefs.referencePitch());
}

// A worker already running is stopped and replaced, never left running
// beside the new one on the same device. The new one starts with the stored
// thresholds, which the preferences window's sliders show.
void KTTuningRunner::restartWorker(float steps, const std::shared_ptr<KTAudioDevice>& device,
                                   std::weak_ptr<KTTuningThreadDelegate> delegate) {
    releaseWorker();
    detunedSteps_ = steps;
    thread_ = KTTuningThread::create(steps, standardFrequenciesForSteps(steps), device,
                                     std::move(delegate));
    pitchEstimator_ = KTPreferencesManager::sharedInstance().pitchEstimator();
    thread_->setPitchEstimator(pitchEstimator_);
    thread_->setMinAmplitude(KTPreferencesManager::sharedInstance().minAmplitude());
    thread_->setMinHarmonic(KTPreferencesManager::sharedInstance().minHarmonic());
    thread_->setShouldSetArray(deliversSpectrum_);
    startWorker();
}

void KTTuningRunner::startWorker() {
    if (thread_)
        thread_->start();
}

void KTTuningRunner::stopWorker() {
    if (thread_)
        thread_->stop();
}

void KTTuningRunner::releaseWorker() {
    stopWorker();
    thread_.reset();
}

// The worker takes the new tones and thresholds over before its next
// window; it is not stopped for them.
void KTTuningRunner::setDetunedSteps(float steps) {
    detunedSteps_ = steps;
    if (thread_)
        thread_->setFrequencies(standardFrequenciesForSteps(steps));
}

void KTTuningRunner::setMinAmplitude(float value) {
    if (thread_)
        thread_->setMinAmplitude(value);
}

void KTTuningRunner::setMinHarmonic(float value) {
    if (thread_)
        thread_->setMinHarmonic(value);
}

// The worker takes the string atomically at its next window.
void KTTuningRunner::setSelectedGuitarString(unsigned string) {
    if (thread_)
        thread_->setSelectedGuitarString(string);
}

void KTTuningRunner::setDeliversSpectrum(bool delivers) {
    deliversSpectrum_ = delivers;
    if (thread_)
        thread_->setShouldSetArray(delivers);
}

void KTTuningRunner::takeUpEstimator() {
    const KTPitchEstimatorKind estimator = KTPreferencesManager::sharedInstance().pitchEstimator();
    if (estimator != pitchEstimator_ && thread_) {
        pitchEstimator_ = estimator;
        thread_->setPitchEstimator(estimator);
    }
}

bool KTTuningRunner::takeUpReferencePitch() {
    const float reference = KTPreferencesManager::sharedInstance().referencePitch();
    if (reference == referencePitch_)
        return false;
    referencePitch_ = reference;
    if (thread_)
        thread_->setFrequencies(standardFrequenciesForSteps(detunedSteps_));
    return true;
}

double KTTuningRunner::secondsDelivered() const {
    if (!thread_ || !thread_->frequency())
        return 0.0;
    const KTAudioDeviceReader* reader = thread_->frequency()->reader();
    return reader ? reader->secondsDelivered() : 0.0;
}
