#pragma once
// The window's tuning worker: made on the current device with the tuning's
// targets, replaced when the device or the tuning changes, and handed every
// other change (detuning, thresholds, estimator, reference pitch, string,
// spectrum) for its next window without a restart. Main thread only; the
// worker's own thread is KTTuningThread's.
#include "analysis/KTPitchEstimator.h"
#include "tuning/tones/KTTone.h"

#include <memory>
#include <optional>

class KTAudioDevice;
class KTTuningThread;
class KTTuningThreadDelegate;

class KTTuningRunner {
public:
    // The stored tuning's targets shifted by `steps`, at the stored reference pitch.
    static std::optional<KTToneList> standardFrequenciesForSteps(float steps);

    // Stops the worker and makes and starts a new one: on `device`, the
    // targets shifted by `steps`, the stored estimator and thresholds,
    // results to `delegate` on the main thread.
    void restartWorker(float steps, const std::shared_ptr<KTAudioDevice>& device,
                       std::weak_ptr<KTTuningThreadDelegate> delegate);
    void startWorker();
    void stopWorker();
    // Stops the worker and lets it go.
    void releaseWorker();
    const std::shared_ptr<KTTuningThread>& worker() const { return thread_; }
    // Seconds of audio the current worker's input has delivered (0 without one).
    double secondsDelivered() const;

    void setDetunedSteps(float steps);
    float detunedSteps() const { return detunedSteps_; }
    void setMinAmplitude(float value);
    void setMinHarmonic(float value);
    void setSelectedGuitarString(unsigned string);
    // While the spectrum panel is open each result carries the spectrum.
    void setDeliversSpectrum(bool delivers);
    // Takes up a changed estimator from the preferences.
    void takeUpEstimator();
    // Takes up a changed reference pitch (new targets); false when it stayed.
    bool takeUpReferencePitch();
    float referencePitch() const { return referencePitch_; }
    // The reference pitch the window starts with.
    void setReferencePitch(float hz) { referencePitch_ = hz; }

private:
    std::shared_ptr<KTTuningThread> thread_;
    // The detuning, estimator, reference pitch and spectrum the worker was given.
    float detunedSteps_ = 0.0f;
    KTPitchEstimatorKind pitchEstimator_ = KTPitchEstimatorKind::precise;
    float referencePitch_ = 440.0f;
    bool deliversSpectrum_ = false;
};
