#pragma once
// The classic frequency estimator: the centre of gravity of the strongest
// pair of bins of the unwindowed 8192-point spectrum in the band from 50 Hz
// to 500 Hz, plus a fixed 0.12 bin. Its error depends on where the tone
// falls between two bins (up to a quarter of a semitone); it is kept exactly
// as it always answered, as the "classic" choice. Minimum harmonic: the least
// power of a stronger pair of bins at about twice the best one's frequency
// for the search to take it for that one's harmonic and stop. One thread at a time per
// estimator; no locking inside.
#include "analysis/KTPitchEstimator.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class KTFftwTransform;

// Which transform an estimator runs: FFTW where it can plan one, or always
// the project's own KTfft (used by tests to compare the two).
enum class KTFourierTransform { platform, fallback };

class KTFourier final : public KTPitchEstimator {
public:
    // Throws KTInternalInconsistencyException when the rate puts the 50 Hz or
    // 500 Hz bin outside the transform ("lowFilter wrong", "highFilter
    // wrong", i.e. rates up to 500 Hz) or the working arrays cannot be had.
    explicit KTFourier(float samplingRate);
    KTFourier(float samplingRate, KTFourierTransform transform);
    KTFourier(const KTFourier&) = delete;
    KTFourier& operator=(const KTFourier&) = delete;
    ~KTFourier() override;

    KTPitchEstimatorKind kind() const override { return KTPitchEstimatorKind::classic; }
    // Hz, or 1.0 when no pair of bins passes the minimum amplitude or when
    // withLength is not kFourierArrayLength.
    float frequencyFromBuffer(const float* buffer, unsigned withLength) override;
    // Power of the bins lowFilter() to highFilter(), bins below the minimum
    // amplitude set to 0; nothing when withLength is not kFourierArrayLength.
    std::optional<std::vector<float>> amplitudesFromBuffer(const float* buffer,
                                                           unsigned withLength) override;

    float samplingRate() const override { return samplingRate_; }
    // Changes the rate that converts bins to Hz; the filters keep the bins
    // computed at construction.
    void setSamplingRate(float rate) override { samplingRate_ = rate; }
    int lowFilter() const override { return lowFilter_; }
    int highFilter() const override { return highFilter_; }
    // True when FFTW does the transform.
    bool hasAltivec() const { return hasAltivec_; }

private:
    // The peak search sums kWindowSize + 1 adjacent bins.
    static constexpr unsigned kWindowSize = 1;

    void transform(const float* buffer);
    std::pair<float, float> bin(int k) const;
    const float* computeAmplitude();

    float samplingRate_;
    int lowFilter_;
    int highFilter_;
    std::unique_ptr<KTFftwTransform> setup_;
    bool hasAltivec_ = false;
    // KTfft's output on the fallback path.
    std::unique_ptr<float[]> spectrumReal_;
    std::unique_ptr<float[]> spectrumImag_;
    // Power spectrum; zero outside the band for the estimator's lifetime.
    std::unique_ptr<float[]> power_;
};
