#pragma once
// The precise frequency estimator, the tuner's default: within a few
// hundredths of a cent on steady tones, wherever they fall between bins.
//
// One real FFT of the window zero-padded to 16384 points gives, without a
// second transform, the Hann-windowed spectrum and the spectrum of the
// window's derivative (the window's taps sit two bins apart on that grid).
// The period comes from the band-passed autocorrelation (McLeod's key
// maxima), which sees through a weak or missing fundamental; the partials
// of that period in the Hann spectrum then decide the octave, and their
// reassigned frequencies give the pitch. The even bins of the padded
// spectrum are exactly the 8192-point bins, so the classic minimum-amplitude
// gate and the spectrum panel's list come for free.
//
// One thread at a time per estimator; no locking inside.
#include "analysis/KTPitchEstimator.h"

#include <complex>
#include <memory>
#include <optional>
#include <vector>

class KTPreciseFourier final : public KTPitchEstimator {
public:
    // Throws KTInternalInconsistencyException for the rates KTFourier
    // refuses ("lowFilter wrong", "highFilter wrong") and when FFTW cannot
    // plan the transforms.
    explicit KTPreciseFourier(float samplingRate);
    KTPreciseFourier(const KTPreciseFourier&) = delete;
    KTPreciseFourier& operator=(const KTPreciseFourier&) = delete;
    ~KTPreciseFourier() override;

    KTPitchEstimatorKind kind() const override { return KTPitchEstimatorKind::precise; }
    float frequencyFromBuffer(const float* buffer, unsigned withLength) override;
    std::optional<std::vector<float>> amplitudesFromBuffer(const float* buffer,
                                                           unsigned withLength) override;

    float samplingRate() const override { return samplingRate_; }
    void setSamplingRate(float rate) override;
    float minAmplitude() const override { return minAmplitude_; }
    void setMinAmplitude(float value) override;
    // Kept for the preferences and the classic estimator; the harmonic
    // decision here does not use it.
    float minHarmonic() const override { return minHarmonic_; }
    void setMinHarmonic(float value) override;
    int lowFilter() const override { return lowFilter_; }
    int highFilter() const override { return highFilter_; }

    // How periodic the last analysed window was (its normalised
    // autocorrelation at the chosen period, at most about 1); 0 when it
    // stopped before the period search.
    double clarity() const { return clarity_; }

private:
    struct Partial {
        double power = 0.0;     // |Xh|^2 at the partial's peak
        double frequency = 0.0; // reassigned, Hz
    };
    struct Fftw;

    void computeRateTables();
    double transform(const float* buffer);
    bool passesGate() const;
    std::complex<double> bin(int m) const;
    double reassignedFrequency(int m) const;
    std::optional<double> period();
    std::optional<Partial> partial(double frequency, double spacing, double cents) const;
    double checkOctave(double estimate) const;
    std::optional<double> refine(double estimate) const;

    float samplingRate_;
    int lowFilter_;
    int highFilter_;
    float minAmplitude_ = 2.0f;
    float minHarmonic_ = 5.0f;
    std::unique_ptr<Fftw> fftw_;
    // |Xh|^2 on the 16384-point grid, bins 0 ... 8192.
    std::vector<double> hannPower_;
    // Band-pass weights of the autocorrelation, per bin.
    std::vector<double> bandWeight_;
    // The Hann window's own autocorrelation, 1 at lag 0.
    std::vector<double> windowCorrelation_;
    // The normalised autocorrelation of the last window, lags 0 ... highestLag_ + 1.
    std::vector<double> normalized_;
    int lowestLag_ = 0;
    int highestLag_ = 0;
    double clarity_ = 0.0;
    // Scratch of the median in partial(); kept to avoid an allocation per window.
    mutable std::vector<double> scratch_;
};
