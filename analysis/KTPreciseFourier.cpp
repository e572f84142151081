#include "analysis/KTPreciseFourier.h"

#include "analysis/KTFftwTransform.h"
#include "framework/KTException.h"
#include "framework/KTLog.h"

#include <algorithm>
#include <cmath>
#include <fftw3.h>
#include <numbers>
#include <numeric>

namespace {

constexpr int kN = static_cast<int>(KTPitchEstimator::kFourierArrayLength);
// The window zero-padded to twice its length: bin m stands for m * rate / kM.
constexpr int kM = 2 * kN;
constexpr double kPi = std::numbers::pi;

// Quieter windows (RMS of full scale) have no pitch.
constexpr double kMinRms = 1e-4;

// The autocorrelation sees the spectrum through a band-pass, fourth order on
// each side, that keeps the strings' fundamentals and lower partials and
// drops rumble and the hiss above them.
constexpr double kHighPassHz = 45.0;
constexpr double kLowPassHz = 1000.0;
constexpr double kBandTopHz = 6000.0;

// The pitches the estimator answers, and the margin of the period search
// beyond them.
constexpr double kLowestPitchHz = 50.0;
constexpr double kHighestPitchHz = 500.0;
constexpr double kLagMargin = 0.06;
// McLeod's key maxima: the first one within this share of the highest is the
// period; a window whose period correlates less than kMinClarity has none.
constexpr double kKeyMaximumShare = 0.9;
constexpr double kMinClarity = 0.6;

// A partial near an expected frequency f: the largest local maximum of the
// Hann spectrum within the wider of kSearchBins and kSearchCents of f, at
// least kPeakOverMedian (in magnitude) above the median of the spectrum
// within half a partial spacing of f, whose reassigned frequency lies within
// a given number of cents of f.
constexpr double kSearchBins = 2.5;
constexpr double kSearchCents = 40.0;
constexpr double kPeakOverMedian = 4.0;
constexpr double kOctaveCheckCents = 20.0;
constexpr double kRefineCents = 30.0;

// The octave check weighs partials 1 to kCheckedPartials below kPartialsTopHz;
// a partial counts as present kPresentDb below the strongest of them, and one
// partial of half the estimate kStrongDb below it alone proves the lower octave.
constexpr int kCheckedPartials = 8;
constexpr double kPartialsTopHz = 2500.0;
constexpr double kPresentDb = -30.0;
constexpr double kStrongDb = -25.0;
// The pitch is the mean of the partials 1 to kRefinedPartials of the period,
// each within kRefineDb of the strongest.
constexpr int kRefinedPartials = 4;
constexpr double kRefineDb = -30.0;

constexpr const char* kFile = "KTPreciseFourier.cpp";
constexpr const char* kConstructor = "KTPreciseFourier::KTPreciseFourier";
constexpr const char* kWrongLength =
    "- (float) frequencyFromBuffer: inLegth does not equal fourierArrayLength";

[[noreturn]] void fail(const char* description) {
    throw KTInternalInconsistencyException(description, kConstructor, kFile);
}

// The band's bins, exactly as the classic estimator computes them, so that
// both gate the same windows.
int filterBin(float hz, float rate, const char* description) {
    const float quotient = hz * static_cast<float>(kN) / rate;
    if (!(quotient >= 0.0f && quotient < static_cast<float>(kN)))
        fail(description);
    return static_cast<int>(quotient);
}

double powerRatio(double db) {
    return std::pow(10.0, db / 10.0);
}

double centsBetween(double frequency, double reference) {
    return 1200.0 * std::log2(frequency / reference);
}

} // namespace

// The transforms and their arrays, kept out of the header.
struct KTPreciseFourier::Fftw {
    float* signal = nullptr;           // kM samples, the window and its padding
    fftwf_complex* spectrum = nullptr; // bins 0 ... kN of the forward transform
    fftwf_complex* weighted = nullptr; // input of the inverse transform
    float* correlation = nullptr;      // kM lags
    fftwf_plan forward = nullptr;
    fftwf_plan inverse = nullptr;

    Fftw() {
        signal = fftwf_alloc_real(kM);
        spectrum = fftwf_alloc_complex(kN + 1);
        weighted = fftwf_alloc_complex(kN + 1);
        correlation = fftwf_alloc_real(kM);
        if (!signal || !spectrum || !weighted || !correlation)
            return;
        // Estimated plans: measured ones would cost most of a second for the
        // first estimator of a run, on the thread that makes it, to save
        // about 12 microseconds per window.
        std::lock_guard lock(KTFftwPlannerMutex());
        forward = fftwf_plan_dft_r2c_1d(kM, signal, spectrum, FFTW_ESTIMATE);
        inverse = fftwf_plan_dft_c2r_1d(kM, weighted, correlation, FFTW_ESTIMATE);
    }
    ~Fftw() {
        {
            std::lock_guard lock(KTFftwPlannerMutex());
            if (forward)
                fftwf_destroy_plan(forward);
            if (inverse)
                fftwf_destroy_plan(inverse);
        }
        fftwf_free(signal);
        fftwf_free(spectrum);
        fftwf_free(weighted);
        fftwf_free(correlation);
    }
    Fftw(const Fftw&) = delete;
    Fftw& operator=(const Fftw&) = delete;
    bool ready() const { return forward && inverse; }
};

KTPreciseFourier::KTPreciseFourier(float samplingRate)
    : samplingRate_(samplingRate),
      lowFilter_(filterBin(kLowestPitchHz, samplingRate, "lowFilter wrong")),
      highFilter_(filterBin(kHighestPitchHz, samplingRate, "highFilter wrong")),
      fftw_(std::make_unique<Fftw>()), hannPower_(kN + 1), bandWeight_(kN + 1),
      windowCorrelation_(kM), normalized_(kN) {
    if (!fftw_->ready())
        fail("- (float) frequencyFromBuffer: FFTW plan failed");
    // The Hann window's autocorrelation, through the same two transforms.
    float* w = fftw_->signal;
    for (int n = 0; n < kM; ++n)
        w[n] = n < kN ? float(0.5 - 0.5 * std::cos(2.0 * kPi * n / kN)) : 0.0f;
    fftwf_execute(fftw_->forward);
    for (int m = 0; m <= kN; ++m) {
        const double re = fftw_->spectrum[m][0], im = fftw_->spectrum[m][1];
        fftw_->weighted[m][0] = float(re * re + im * im);
        fftw_->weighted[m][1] = 0.0;
    }
    fftwf_execute(fftw_->inverse);
    for (int t = 0; t < kM; ++t)
        windowCorrelation_[t] = double(fftw_->correlation[t]) / fftw_->correlation[0];
    computeRateTables();
}

KTPreciseFourier::~KTPreciseFourier() = default;

void KTPreciseFourier::setSamplingRate(float rate) {
    samplingRate_ = rate;
    computeRateTables();
}

void KTPreciseFourier::computeRateTables() {
    const double rate = samplingRate_;
    for (int m = 0; m <= kN; ++m) {
        const double f = m * rate / kM;
        bandWeight_[m] = f > 0.0 && f <= kBandTopHz ? 1.0 / (1.0 + std::pow(kHighPassHz / f, 4)) /
                                                          (1.0 + std::pow(f / kLowPassHz, 4))
                                                    : 0.0;
    }
    // The lag just past the highest one is read for the last parabola.
    lowestLag_ = std::max(2, int(std::ceil(rate / (kHighestPitchHz * (1.0 + kLagMargin)))));
    highestLag_ = std::min(kN - 2, int(std::floor(rate / (kLowestPitchHz * (1.0 - kLagMargin)))));
}

void KTPreciseFourier::setMinAmplitude(float value) {
    KTLog("setMinAmplitude: %f", value);
    minAmplitude_ = value;
}

void KTPreciseFourier::setMinHarmonic(float value) {
    KTLog("setMinHarmonic: %f", value);
    minHarmonic_ = value;
}

// Bin m of the padded spectrum for any m, by the symmetry of a real signal.
std::complex<double> KTPreciseFourier::bin(int m) const {
    if (m < 0)
        return std::conj(bin(-m));
    if (m > kN)
        return std::conj(bin(kM - m));
    return {fftw_->spectrum[m][0], fftw_->spectrum[m][1]};
}

// The padded transform of the window without its mean (which moves none of
// the band's bins), and the Hann spectrum's power from it:
// Xh[m] = X[m] / 2 - (X[m - 2] + X[m + 2]) / 4. Returns the window's RMS.
double KTPreciseFourier::transform(const float* buffer) {
    float* x = fftw_->signal;
    const double mean = std::accumulate(buffer, buffer + kN, 0.0) / kN;
    double squares = 0.0;
    for (int n = 0; n < kN; ++n) {
        x[n] = float(buffer[n] - mean);
        squares += double(x[n]) * x[n];
    }
    std::fill(x + kN, x + kM, 0.0f);
    fftwf_execute(fftw_->forward);
    const auto hann = [this](int m) {
        const std::complex<double> h = 0.5 * bin(m) - 0.25 * (bin(m - 2) + bin(m + 2));
        return std::norm(h);
    };
    const fftwf_complex* X = fftw_->spectrum;
    for (int m : {0, 1, kN - 1, kN})
        hannPower_[m] = hann(m);
    for (int m = 2; m <= kN - 2; ++m) {
        const double re = 0.5 * X[m][0] - 0.25 * (double(X[m - 2][0]) + X[m + 2][0]);
        const double im = 0.5 * X[m][1] - 0.25 * (double(X[m - 2][1]) + X[m + 2][1]);
        hannPower_[m] = re * re + im * im;
    }
    return std::sqrt(squares / kN);
}

// The classic estimator's minimum-amplitude test: some bin of the band, on
// the 8192-point grid (the even bins here), reaches the minimum amplitude.
bool KTPreciseFourier::passesGate() const {
    for (int k = lowFilter_; k <= highFilter_; ++k)
        if (!(minAmplitude_ > std::norm(bin(2 * k))))
            return true;
    return false;
}

// The frequency at which the energy of bin m lies, from the spectrum of the
// window's derivative: Xd[m] = (pi / N) (X[m - 2] - X[m + 2]) / 2i, and
// f = (m / 2N - Im(Xd / Xh) / 2 pi) * rate.
double KTPreciseFourier::reassignedFrequency(int m) const {
    const std::complex<double> below = bin(m - 2), above = bin(m + 2);
    const std::complex<double> hann = 0.5 * bin(m) - 0.25 * (below + above);
    const std::complex<double> derivative =
        (kPi / kN) * (below - above) / std::complex<double>(0.0, 2.0);
    const double ratio = (derivative * std::conj(hann)).imag() / std::norm(hann);
    return (double(m) / kM - ratio / (2.0 * kPi)) * samplingRate_;
}

// The period, in samples, from the band-passed autocorrelation of the Hann
// spectrum, normalised by the window's own autocorrelation so that the taper
// does not favour short lags.
std::optional<double> KTPreciseFourier::period() {
    for (int m = 0; m <= kN; ++m) {
        fftw_->weighted[m][0] = float(bandWeight_[m] * hannPower_[m]);
        fftw_->weighted[m][1] = 0.0;
    }
    fftwf_execute(fftw_->inverse);
    const float* r = fftw_->correlation;
    if (!(r[0] > 0.0))
        return std::nullopt;
    for (int t = 0; t <= highestLag_ + 1; ++t)
        normalized_[t] = double(r[t]) / (double(r[0]) * windowCorrelation_[t]);
    const std::vector<double>& nr = normalized_;

    // Past the lobe around lag 0, the highest maximum of each positive lobe
    // inside the lag range is a key maximum; `visit` sees them in order of lag.
    const auto keyMaxima = [&](auto visit) {
        int t = 1;
        while (t <= highestLag_ && nr[t] > 0.0)
            ++t;
        while (t <= highestLag_) {
            while (t <= highestLag_ && nr[t] <= 0.0)
                ++t;
            int best = 0;
            for (; t <= highestLag_ && nr[t] > 0.0; ++t)
                if (t >= lowestLag_ && nr[t] > nr[t - 1] && nr[t] >= nr[t + 1] &&
                    (best == 0 || nr[t] > nr[best]))
                    best = t;
            if (best != 0 && visit(best))
                return;
        }
    };
    double highest = 0.0;
    keyMaxima([&](int lag) {
        highest = std::max(highest, nr[lag]);
        return false;
    });
    int chosen = 0;
    keyMaxima([&](int lag) {
        chosen = lag;
        return nr[lag] >= kKeyMaximumShare * highest;
    });
    if (chosen == 0)
        return std::nullopt;
    clarity_ = nr[chosen];
    if (clarity_ < kMinClarity)
        return std::nullopt;
    // A parabola through the maximum and its neighbours.
    const double before = nr[chosen - 1], at = nr[chosen], after = nr[chosen + 1];
    const double curvature = before - 2.0 * at + after;
    const double shift = curvature != 0.0 ? 0.5 * (before - after) / curvature : 0.0;
    return chosen + shift;
}

std::optional<KTPreciseFourier::Partial> KTPreciseFourier::partial(double frequency, double spacing,
                                                                   double cents) const {
    const double binHz = samplingRate_ / kM;
    const double reach =
        std::max(kSearchBins * binHz, frequency * (std::exp2(kSearchCents / 1200.0) - 1.0));
    const int first = std::max(1, int(std::ceil((frequency - reach) / binHz)));
    const int last = std::min(kN - 1, int(std::floor((frequency + reach) / binHz)));
    int peak = -1;
    for (int m = first; m <= last; ++m) {
        const double p = hannPower_[m];
        if (p >= hannPower_[m - 1] && p >= hannPower_[m + 1] && (peak < 0 || p > hannPower_[peak]))
            peak = m;
    }
    if (peak < 0)
        return std::nullopt;
    const int from = std::max(1, int(std::ceil((frequency - spacing / 2) / binHz)));
    const int to = std::min(kN, int(std::floor((frequency + spacing / 2) / binHz)));
    if (to < from)
        return std::nullopt;
    scratch_.assign(hannPower_.begin() + from, hannPower_.begin() + to + 1);
    const auto middle = scratch_.begin() + std::ptrdiff_t(scratch_.size() / 2);
    std::nth_element(scratch_.begin(), middle, scratch_.end());
    if (hannPower_[peak] < kPeakOverMedian * kPeakOverMedian * *middle)
        return std::nullopt;
    const double reassigned = reassignedFrequency(peak);
    if (!(std::abs(centsBetween(reassigned, frequency)) <= cents))
        return std::nullopt;
    return Partial{hannPower_[peak], reassigned};
}

// The autocorrelation can lock onto a multiple or a half of the period. When
// the partials that are present are all multiples of the same number k, the
// estimate was k times too low (a period of several cycles, as mains hum
// makes it); otherwise, when the odd partials of half the estimate are
// there, the estimate was an octave high.
double KTPreciseFourier::checkOctave(double estimate) const {
    std::optional<Partial> partials[kCheckedPartials + 1];
    double strongest = 0.0;
    for (int h = 1; h <= kCheckedPartials && h * estimate < kPartialsTopHz; ++h) {
        partials[h] = partial(h * estimate, estimate, kOctaveCheckCents);
        if (partials[h])
            strongest = std::max(strongest, partials[h]->power);
    }
    if (strongest <= 0.0)
        return estimate;
    const double present = strongest * powerRatio(kPresentDb);
    int divisor = 0;
    for (int h = 1; h <= kCheckedPartials; ++h)
        if (partials[h] && partials[h]->power >= present)
            divisor = std::gcd(divisor, h);
    if (divisor >= 2)
        return divisor * estimate;

    const double half = estimate / 2;
    int oddPartials = 0;
    bool strongOne = false;
    for (int h : {1, 3, 5}) {
        if (h * half >= kPartialsTopHz)
            break;
        const std::optional<Partial> p = partial(h * half, half, kOctaveCheckCents);
        oddPartials += p && p->power >= present;
        strongOne = strongOne || (p && p->power >= strongest * powerRatio(kStrongDb));
    }
    return oddPartials >= 2 || strongOne ? half : estimate;
}

// The mean of the fundamentals that the lower partials' reassigned
// frequencies give, each weighted by its amplitude over its number: the
// partials' precision grows with their number, but so does the stretch of a
// real string's partials above the harmonic series, and the fundamental is
// what the player tunes. Nothing when no partial is found.
std::optional<double> KTPreciseFourier::refine(double estimate) const {
    std::optional<Partial> partials[kRefinedPartials + 1];
    double strongest = 0.0;
    for (int h = 1; h <= kRefinedPartials; ++h) {
        partials[h] = partial(h * estimate, estimate, kRefineCents);
        if (partials[h])
            strongest = std::max(strongest, partials[h]->power);
    }
    double weights = 0.0, sum = 0.0;
    for (int h = 1; h <= kRefinedPartials; ++h) {
        if (!partials[h] || partials[h]->power < strongest * powerRatio(kRefineDb))
            continue;
        const double weight = std::sqrt(partials[h]->power) / h;
        weights += weight;
        sum += weight * partials[h]->frequency / h;
    }
    if (!(weights > 0.0))
        return std::nullopt;
    return sum / weights;
}

float KTPreciseFourier::frequencyFromBuffer(const float* buffer, unsigned withLength) {
    clarity_ = 0.0;
    if (withLength != kFourierArrayLength) {
        KTLog(kWrongLength);
        return kNoPitch;
    }
    if (transform(buffer) < kMinRms || !passesGate())
        return kNoPitch;
    const std::optional<double> lag = period();
    if (!lag)
        return kNoPitch;
    const double estimate = checkOctave(samplingRate_ / *lag);
    const std::optional<double> pitch = refine(estimate);
    KTLogWithLogLevel(9, "samplingRate: %f; period: %f; clarity: %f; Freq: %f", samplingRate_, *lag,
                      clarity_, pitch.value_or(0.0));
    if (!pitch || *pitch < kLowestPitchHz || *pitch > kHighestPitchHz)
        return kNoPitch;
    return static_cast<float>(*pitch);
}

std::optional<std::vector<float>> KTPreciseFourier::amplitudesFromBuffer(const float* buffer,
                                                                         unsigned withLength) {
    if (withLength != kFourierArrayLength) {
        KTLogErrors(kWrongLength);
        return std::nullopt;
    }
    transform(buffer);
    std::vector<float> power;
    power.reserve(size_t(highFilter_ - lowFilter_ + 1));
    for (int k = lowFilter_; k <= highFilter_; ++k) {
        const float p = static_cast<float>(std::norm(bin(2 * k)));
        power.push_back(minAmplitude_ > p ? 0.0f : p);
    }
    return power;
}
