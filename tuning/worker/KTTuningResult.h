#pragma once
// The outcome of one measurement: the measured frequency, the string found
// automatically, the deviation from it and from the string selected by the
// user, the estimator's confidence, and the power spectrum when it was asked
// for. Written by the worker thread before it is handed over, read only by
// the main thread afterwards.
#include <optional>
#include <vector>

class KTTuningResult {
public:
    KTTuningResult(int autoNote, float autoDifference, float differenceForGuitarNote);

    // Hz; KTPitchEstimator::kNoPitch for a window without a pitch.
    float frequency() const { return frequency_; }
    int autoNote() const { return autoNote_; }
    float autoDifference() const { return autoDifference_; }
    float differenceForGuitarNote() const { return differenceForGuitarNote_; }
    // 0 to 1; nothing without a pitch or from the classic estimator.
    std::optional<double> confidence() const { return confidence_; }
    const std::optional<std::vector<float>>& amplitudes() const { return amplitudes_; }
    // Whether the window holds a note's onset (KTWindowHasOnset).
    bool hasOnset() const { return hasOnset_; }
    void setHasOnset(bool onset) { hasOnset_ = onset; }
    // Where the spectrum's values lie: value i is the bin at
    // amplitudesFirstFrequency() + i * amplitudesBinWidth() Hz; 0 unknown.
    float amplitudesFirstFrequency() const { return amplitudesFirstFrequency_; }
    float amplitudesBinWidth() const { return amplitudesBinWidth_; }

    void setFrequency(float frequency) { frequency_ = frequency; }
    void setAutoNote(int note) { autoNote_ = note; }
    void setAutoDifference(float steps) { autoDifference_ = steps; }
    void setDifferenceForGuitarNote(float steps) { differenceForGuitarNote_ = steps; }
    void setConfidence(std::optional<double> confidence) { confidence_ = confidence; }
    void setAmplitudes(std::optional<std::vector<float>> amplitudes, float firstFrequency = 0.0f,
                       float binWidth = 0.0f);

private:
    float frequency_ = 0.0f;
    int autoNote_ = 0;
    float autoDifference_ = 0.0f;
    float differenceForGuitarNote_ = 0.0f;
    std::optional<double> confidence_;
    std::optional<std::vector<float>> amplitudes_;
    bool hasOnset_ = false;
    float amplitudesFirstFrequency_ = 0.0f;
    float amplitudesBinWidth_ = 0.0f;
};
