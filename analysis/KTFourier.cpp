#include "analysis/KTFourier.h"

#include "analysis/KTFftwTransform.h"
#include "analysis/KTfft.h"
#include "framework/KTException.h"
#include "framework/KTLog.h"

#include <algorithm>
#include <new>

namespace {

constexpr unsigned kLength = KTFourier::kFourierArrayLength;
// Bin k stands for k * rate / N Hz; these are 50 Hz and 500 Hz times N.
constexpr float kLowFilterNumerator = 50.0f * kLength;
constexpr float kHighFilterNumerator = 500.0f * kLength;
// Fixed offset, in bins, added to the winning pair's centre of gravity
// before it is converted to Hz.
constexpr double kCentreCorrection = 0.12;

constexpr const char* kFile = "KTFourier.cpp";
constexpr const char* kConstructor = "KTFourier::KTFourier";
constexpr const char* kWrongLength =
    "- (float) frequencyFromBuffer: inLegth does not equal fourierArrayLength";

// N zeroed floats, or null when the memory cannot be had.
std::unique_ptr<float[]> allocateFloats() {
    return std::unique_ptr<float[]>(new (std::nothrow) float[kLength]());
}

[[noreturn]] void fail(const char* description) {
    throw KTInternalInconsistencyException(description, kConstructor, kFile);
}

// trunc(numerator / rate), which must name a bin of the transform. The
// quotient is tested before truncation so that no rate at or below the
// filter's frequency (zero, negative or NaN included) slips through.
int filterBin(float numerator, float rate, const char* description) {
    const float quotient = numerator / rate;
    if (!(quotient >= 0.0f && quotient < static_cast<float>(kLength)))
        fail(description);
    return static_cast<int>(quotient);
}

struct Peak {
    float sum = 0.0f;
    float centre = 0.0f;
};

// Strongest run of windowSize + 1 adjacent bins ending at k, scanned upwards;
// a stronger run at about twice the best bin so far, above minHarmonic, is
// taken for its harmonic and ends the search. Runs that do not touch
// [first, last] sum to zero and can never win, so only those that do are
// visited.
Peak findPeak(const float* power, unsigned windowSize, unsigned first, unsigned last,
              float minHarmonic) {
    const unsigned begin = std::max(windowSize, first);
    const unsigned end = std::min(kLength - 2, last + windowSize);
    unsigned best = 0;
    Peak peak;
    for (unsigned k = begin; k <= end; ++k) {
        float sum = 0.0f, weighted = 0.0f;
        for (unsigned j = k - windowSize; j <= k; ++j) {
            sum += power[j];
            weighted += power[j] * static_cast<float>(j);
        }
        if (!(sum > peak.sum))
            continue;
        if (best >= 2 && k > 2 * best - 3 && sum > minHarmonic)
            break;
        peak = {sum, weighted / sum};
        best = k;
    }
    return peak;
}

} // namespace

KTFourier::KTFourier(float samplingRate) : KTFourier(samplingRate, KTFourierTransform::platform) {}

KTFourier::KTFourier(float samplingRate, KTFourierTransform transform)
    : samplingRate_(samplingRate),
      lowFilter_(filterBin(kLowFilterNumerator, samplingRate, "lowFilter wrong")),
      highFilter_(filterBin(kHighFilterNumerator, samplingRate, "highFilter wrong")) {
    if (transform == KTFourierTransform::platform)
        setup_ = KTFftwTransform::create(kLength);
    hasAltivec_ = setup_ != nullptr;
    if (!hasAltivec_) {
        spectrumReal_ = allocateFloats();
        spectrumImag_ = allocateFloats();
        if (!spectrumReal_ || !spectrumImag_)
            fail("- (float) frequencyFromBuffer: malloc of signal failed");
    }
    power_ = allocateFloats();
    if (!power_)
        fail("- (float) frequencyFromBuffer: malloc of amplitude failed");
}

KTFourier::~KTFourier() = default;

// The unscaled forward transform of the window, without a window function:
// the thresholds are absolute powers of this transform.
void KTFourier::transform(const float* buffer) {
    if (hasAltivec_) {
        std::copy(buffer, buffer + kLength, setup_->input());
        setup_->forward();
    } else {
        KTfft(kLength, 0, buffer, nullptr, spectrumReal_.get(), spectrumImag_.get());
    }
}

// Real and imaginary part of bin k of the last transform. FFTW keeps the
// lower half only; bin N - k, the conjugate of bin k, has the same power.
std::pair<float, float> KTFourier::bin(int k) const {
    if (!hasAltivec_)
        return {spectrumReal_[k], spectrumImag_[k]};
    const unsigned j = static_cast<unsigned>(k) <= kLength / 2 ? k : kLength - k;
    return {setup_->output()[2 * j], setup_->output()[2 * j + 1]};
}

// Squared magnitudes of the band's bins, gated by the minimum amplitude. The
// entries outside the band were zeroed at construction and stay zero.
const float* KTFourier::computeAmplitude() {
    float* power = power_.get();
    for (int k = lowFilter_; k <= highFilter_; ++k) {
        const auto [re, im] = bin(k);
        const float p = re * re + im * im;
        power[k] = minAmplitude() > p ? 0.0f : p;
    }
    return power;
}

float KTFourier::frequencyFromBuffer(const float* buffer, unsigned withLength) {
    if (withLength != kLength) {
        KTLog(kWrongLength);
        return 1.0f;
    }
    transform(buffer);
    const Peak peak = findPeak(computeAmplitude(), kWindowSize, static_cast<unsigned>(lowFilter_),
                               static_cast<unsigned>(highFilter_), minHarmonic());
    if (minAmplitude() > peak.sum)
        return 1.0f;
    KTLogWithLogLevel(9, "samplingRate: %f; centerFreq: %f; fourierArrayLength: %d; Freq: %f",
                      samplingRate_, peak.centre, kLength, peak.centre * samplingRate_ / kLength);
    return static_cast<float>(static_cast<double>(samplingRate_) *
                              (static_cast<double>(peak.centre) + kCentreCorrection) /
                              static_cast<double>(kLength));
}

std::optional<std::vector<float>> KTFourier::amplitudesFromBuffer(const float* buffer,
                                                                  unsigned withLength) {
    if (withLength != kLength) {
        KTLogErrors(kWrongLength);
        return std::nullopt;
    }
    transform(buffer);
    const float* power = computeAmplitude();
    return std::vector<float>(power + lowFilter_, power + highFilter_ + 1);
}
