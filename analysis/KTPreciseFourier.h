#pragma once
// The precise frequency estimator, the tuner's default: within a few
// hundredths of a cent on steady tones, wherever they fall between bins, and
// on the right string with another string ringing, mains hum and buzz, noise
// or a reverberant room around the note.
//
// One real FFT of the window zero-padded to 16384 points gives, without a
// second transform, the Hann-windowed spectrum and the spectrum of the
// window's derivative (the window's taps sit two bins apart on that grid).
// Each partial is judged against the noise floor around it (the median of
// the spectrum nearby), so coloured noise weighs the same at every
// frequency. The fundamental is the candidate whose partial family explains
// the peaks best, each partial weighted less the higher its number, so that
// a subharmonic (which explains the same partials at higher numbers) loses
// unless partials of its own are there; the reassigned frequencies of the
// lower partials then give the pitch. The even bins of the padded spectrum
// are exactly the 8192-point bins, so the classic minimum-amplitude gate and
// the spectrum panel's list come for free.
//
// Consecutive windows of one input go to one estimator, which remembers the
// last few: a line that holds its level at a multiple of 50 or 60 Hz is
// mains hum or buzz and is no partial, and a reading an octave or a twelfth
// from the last one needs clearly more evidence than the last one has now.
// A window too faint to read alone is read at the last reading's pitch,
// for a window or two, when that note's partials are still found in it.
// A fresh estimator reads a single window on its own; it takes lines on the
// mains grid for hum until it has seen their level move.
//
// Minimum harmonic: the least strength, in dB, of the chosen fundamental's
// partial family over the noise floor around its partials (their power
// summed over the floor summed at them). Every partial already stands
// 10 dB out of its floor, so values up to 10 change nothing; higher ones
// ask for a note that stands out more clearly of the room's noise.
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
    int lowFilter() const override { return lowFilter_; }
    int highFilter() const override { return highFilter_; }

    // The share of the spectrum's peak evidence (their strength over the
    // noise floor) that the reading's partials hold, lowered for readings
    // that few or weak partials make; windows below kConfidenceFloor have no
    // pitch. Nothing after a window without a pitch.
    std::optional<double> confidence() const override { return confidence_; }
    static constexpr double kConfidenceFloor = 0.35;

private:
    struct Partial {
        double power = 0.0;     // |Xh|^2 at the partial's peak
        double frequency = 0.0; // reassigned, Hz
    };
    // A local maximum of the Hann spectrum that stands out of the floor.
    struct Peak {
        int bin = 0;
        double frequency = 0.0; // reassigned, Hz
        double power = 0.0;
        double floor = 0.0;    // the noise floor's power there
        double strength = 0.0; // amplitude over the floor's, less the threshold's
        unsigned mains = 0;    // the mains grids it lies on (50 Hz: 1, 60 Hz: 2)
        bool held = false;     // its power is the last window's
    };
    struct Candidate {
        double frequency = 0.0;
        double salience = 0.0;
        double explained = 0.0; // strength of its partials, each counted once
        double power = 0.0;     // its partials' power
        double floor = 0.0;     // the floor's power at them
        int partials = 0;
        bool onMains = true; // every partial lies on a mains grid
        bool fundamentalMoving = false;
    };
    struct Fftw;

    void computeRateTables();
    double transform(const float* buffer);
    bool passesGate() const;
    std::complex<double> bin(int m) const;
    double reassignedFrequency(int m) const;
    void computeFloor();
    void findPeaks();
    bool heldStill(const Peak& peak) const;
    bool moving(const Peak& peak) const;
    const Peak* peakNear(double frequency, double cents) const;
    Candidate evaluate(double frequency) const;
    std::optional<Candidate> choose();
    bool takesLowerOctave(const Candidate& upper, const Candidate& lower, bool tracked) const;
    std::optional<Partial> partial(double frequency, double spacing, double cents) const;
    std::optional<double> refine(double estimate) const;
    std::optional<double> followTrack(double& confidence) const;

    float samplingRate_;
    int lowFilter_;
    int highFilter_;
    std::unique_ptr<Fftw> fftw_;
    // |Xh|^2 on the 16384-point grid, bins 0 ... 8192.
    std::vector<double> hannPower_;
    // The noise floor's power per bin, up to topBin_.
    std::vector<double> floor_;
    // The highest bin whose partials count.
    int topBin_ = 0;
    // This window's peaks in order of frequency, and the last window's
    // spectrum up to topBin_ (empty before the first window).
    std::vector<Peak> peaks_;
    std::vector<double> lastPower_;
    // The mains grids whose lines may be hum, on a window without a last one.
    unsigned unsure_ = 0;
    // The last reading and how much its fundamental's family explained.
    std::optional<double> lastPitch_;
    std::optional<double> confidence_;
    // The last reading, kept a few windows without one, and how many.
    std::optional<double> track_;
    int trackAge_ = 0;
    // Scratch of the medians; kept to avoid an allocation per window.
    mutable std::vector<double> scratch_;
};
