#pragma once
// Frequency analysis of one tuning on one input device: owns the input
// reader, keeps the last measured frequency and classifies it against the
// tuning's tone list.
//
// Threads: made on the main thread; refreshAllData and the classification
// run on the tuning worker's thread. setGenuineFrequencies, setMinAmplitude
// and setMinHarmonic run under the tuning worker's lock: on the worker's
// thread between two passes, or on the main thread while no loop runs
// (KTTuningThread::applyPendingChanges). setPitchEstimator may be called on
// any thread; it takes effect at the next refresh.
#include "analysis/KTPitchEstimator.h"
#include "tuning/tones/KTTone.h"

#include <memory>
#include <optional>
#include <vector>

class KTAudioDevice;
class KTAudioDeviceReader;
class KTRunFlag;

class KTFrequency {
public:
    // Steps from `andFrequency` up to `frequency` (KTDifferenceInSteps).
    static float differenceInStepsBetweenFrequency(float frequency, float andFrequency);

    // Null without a device. The tone list is rebuilt from `frequencies`
    // with `steps`; a list that is not six long gives no tone list.
    static std::unique_ptr<KTFrequency> create(float steps,
                                               const std::optional<KTToneList>& frequencies,
                                               std::shared_ptr<KTAudioDevice> device);
    virtual ~KTFrequency();
    KTFrequency(const KTFrequency&) = delete;
    KTFrequency& operator=(const KTFrequency&) = delete;

    // One measurement; blocks for one capture. False when the capture
    // failed, leaving every answer unchanged.
    virtual bool refreshAllData();
    // The worker's run flag: cleared, it ends a capture in progress at once.
    void setRunFlag(std::shared_ptr<const KTRunFlag> flag);
    float frequency() const { return frequency_; }
    // Whether the window that gave frequency() holds a note's onset.
    bool hasOnset() const { return hasOnset_; }
    // The estimator's confidence in frequency(), 0 to 1, if it gave one.
    std::optional<double> confidence() const { return confidence_; }
    // The power spectrum of the window that gave frequency(), and where its
    // values lie.
    std::optional<std::vector<float>> amplitudes();
    float amplitudesFirstFrequency() const;
    float amplitudesBinWidth() const;

    // The string whose range holds the frequency; remembered for autoDifference.
    int autoNote();
    float autoDifference() const;
    float differenceForGuitarNote(unsigned note) const;

    const std::optional<KTToneList>& genuineFrequencies() const { return genuineFrequencies_; }
    void setGenuineFrequencies(const std::optional<KTToneList>& tones);

    // The estimator for the next refresh on; any thread.
    void setPitchEstimator(KTPitchEstimatorKind kind);
    KTPitchEstimatorKind pitchEstimator() const;

    float minAmplitude() const;
    void setMinAmplitude(float value);
    float minHarmonic() const;
    void setMinHarmonic(float value);

    const std::shared_ptr<KTAudioDevice>& device() const { return device_; }
    KTAudioDeviceReader* reader() const { return reader_.get(); }

protected:
    // Tests derive from the class to make a refresh fail in ways a device
    // cannot be made to.
    explicit KTFrequency(std::shared_ptr<KTAudioDevice> device);

private:
    std::optional<KTToneList> genuineFrequencies_;
    unsigned genuineGuitarNote_ = 0;
    std::shared_ptr<KTAudioDevice> device_;
    std::shared_ptr<KTAudioDeviceReader> reader_;
    float frequency_ = 0.0f;
    bool hasOnset_ = false;
    std::optional<double> confidence_;
};
