#pragma once
// What the input reader asks of a frequency estimator: one window of 8192
// samples in, the fundamental of the string in Hz out (1.0 when there is no
// pitch), and the power spectrum of the band from 50 Hz to 500 Hz for the
// spectrum panel. Two estimators answer it: the precise one, the default, and
// the classic one, kept unchanged for those who compare with older readings.
// One thread at a time per estimator; no locking inside.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

enum class KTPitchEstimatorKind { precise, classic };

// "precise" or "classic": the preference value and the command-line word.
// Inline, so that the layers that store or parse the choice need no FFT.
inline const char* KTPitchEstimatorName(KTPitchEstimatorKind kind) {
    return kind == KTPitchEstimatorKind::classic ? "classic" : "precise";
}
// Nothing for any other text.
inline std::optional<KTPitchEstimatorKind> KTPitchEstimatorKindNamed(std::string_view name) {
    if (name == "precise")
        return KTPitchEstimatorKind::precise;
    if (name == "classic")
        return KTPitchEstimatorKind::classic;
    return std::nullopt;
}

class KTPitchEstimator {
public:
    static constexpr unsigned kFourierArrayLength = 8192;
    // What frequencyFromBuffer answers for a window without a pitch.
    static constexpr float kNoPitch = 1.0f;

    virtual ~KTPitchEstimator() = default;

    virtual KTPitchEstimatorKind kind() const = 0;
    // Hz, or kNoPitch, also when withLength is not kFourierArrayLength.
    virtual float frequencyFromBuffer(const float* buffer, unsigned withLength) = 0;
    // Power of the 8192-point bins lowFilter() to highFilter() of the
    // unwindowed window, bins below the minimum amplitude set to 0; nothing
    // when withLength is not kFourierArrayLength.
    virtual std::optional<std::vector<float>> amplitudesFromBuffer(const float* buffer,
                                                                   unsigned withLength) = 0;

    // How sure the last frequencyFromBuffer was of its pitch, from 0 to 1;
    // nothing after a window without a pitch, and from an estimator that
    // does not weigh its readings (the classic one).
    virtual std::optional<double> confidence() const { return std::nullopt; }

    virtual float samplingRate() const = 0;
    // The band's bins stay those of the rate given at construction.
    virtual void setSamplingRate(float rate) = 0;
    // The first and last bin of the band from 50 Hz to 500 Hz.
    virtual int lowFilter() const = 0;
    virtual int highFilter() const = 0;

    // The two thresholds of the preferences, the same in every estimator
    // until a setter changes them. Minimum amplitude: a window none of whose
    // band's bins (unwindowed 8192-point power) reaches it has no pitch.
    // Minimum harmonic: what each estimator asks of the harmonics, said in
    // its header. The setters log "setMinAmplitude: %f" / "setMinHarmonic:
    // %f" at level 1 before they store the value.
    static constexpr float kDefaultMinAmplitude = 2.0f;
    static constexpr float kDefaultMinHarmonic = 5.0f;
    float minAmplitude() const { return minAmplitude_; }
    void setMinAmplitude(float value);
    float minHarmonic() const { return minHarmonic_; }
    void setMinHarmonic(float value);

private:
    float minAmplitude_ = kDefaultMinAmplitude;
    float minHarmonic_ = kDefaultMinHarmonic;
};

// Throws KTInternalInconsistencyException as the estimator's constructor does.
std::unique_ptr<KTPitchEstimator> KTMakePitchEstimator(KTPitchEstimatorKind kind,
                                                       float samplingRate);
