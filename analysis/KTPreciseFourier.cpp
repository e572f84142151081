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

// The pitches the estimator answers, and the margin of the candidates
// beyond them.
constexpr double kLowestPitchHz = 50.0;
constexpr double kHighestPitchHz = 500.0;
constexpr double kCandidateMargin = 0.06;

// Partials count from kPeaksLowHz up to kPartialsTopHz, at most
// kMaxPartials of one fundamental.
constexpr double kPeaksLowHz = 40.0;
constexpr double kPartialsTopHz = 3000.0;
constexpr int kMaxPartials = 20;

// The noise floor: the median of the Hann spectrum over blocks of
// kFloorBlock bins (about 86 Hz), interpolated between the blocks' centres.
// A peak stands out of it by kPeakOverFloorDb; one whose reassigned
// frequency lies more than kSidelobeBins from its bin is a side lobe of a
// stronger one and no partial.
constexpr int kFloorBlock = 32;
constexpr double kPeakOverFloorDb = 10.0;
constexpr double kSidelobeBins = 2.0;

// Candidates: the strongest kSeedPeaks peaks, each as partial 1 to
// kSeedPartials. Partial h of a candidate is the peak within kMatchCents of
// h times it, and adds its strength over h^kPartialWeightExponent to the
// candidate's salience.
constexpr int kSeedPeaks = 8;
constexpr int kSeedPartials = 6;
constexpr double kMatchCents = 35.0;
constexpr double kPartialWeightExponent = 0.5;

// The octave below the best candidate is the note when it keeps
// kLowerOctaveShare of the best salience and its partials of its own (the
// odd ones) explain kLowerOctaveExplains of the peaks' strength that the
// best leaves unexplained: a string's odd partials, however weak, are all
// there, while another string ringing leaves most of its partials outside
// the lower octave's family.
constexpr double kLowerOctaveShare = 0.6;
constexpr double kLowerOctaveExplains = 0.6;
// A note read at the lower octave keeps it while its own partials explain
// kLowerOctaveExplainsTracked of the rest; one read at the upper octave
// keeps it while its salience is the higher. The last window's pitch holds
// against a candidate a twelfth or two octaves from it while it keeps
// kContinuityShare of that one's salience.
constexpr double kLowerOctaveExplainsTracked = 0.3;
constexpr double kContinuityShare = 0.75;
constexpr double kRelatedCents = 50.0;

// Mains lines: multiples 1 to kMainsMultiples of 50 and 60 Hz, within
// kMainsToleranceHz plus kMainsDriftHz per multiple; one whose power stays
// within kHeldDb of the last window's is hum, not a partial.
constexpr int kMainsMultiples = 8;
constexpr double kMainsToleranceHz = 0.4;
constexpr double kMainsDriftHz = 0.1;
constexpr double kHeldDb = 1.0;

// Confidence: the share of all peaks' strength that the reading's partials
// hold, with kEvidenceFloor added to the whole so that a few weak peaks
// (noise) cannot make a sure reading.
constexpr double kEvidenceFloor = 10.0;

// The last reading is followed through kTrackWindows windows without one:
// kTrackPartials of its partials 1 to kTrackLowPartials found, or partials
// of kTrackEvidence strength in all (a noise peak seldom reaches 1: an
// amplitude 4.2 times the floor's median, about e^-12 for one bin of
// Gaussian noise), with kTrackEvidenceFloor in place of kEvidenceFloor. A
// note tracked at the lower octave keeps it, too, while what neither octave
// explains stays below kTrackEvidence.
constexpr int kTrackWindows = 2;
constexpr int kTrackPartials = 2;
constexpr int kTrackLowPartials = 8;
constexpr double kTrackEvidenceFloor = 2.0;
constexpr double kTrackEvidence = 1.0;

// A partial near an expected frequency f (the refinement): the largest local
// maximum of the Hann spectrum within the wider of kSearchBins and
// kSearchCents of f, at least kPeakOverMedian (in magnitude) above the median
// of the spectrum within half a partial spacing of f, whose reassigned
// frequency lies within kRefineCents of f.
constexpr double kSearchBins = 2.5;
constexpr double kSearchCents = 40.0;
constexpr double kPeakOverMedian = 4.0;
constexpr double kRefineCents = 30.0;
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

// Which mains grids (bit 0: 50 Hz, bit 1: 60 Hz) a frequency lies on.
unsigned mainsGrids(double frequency) {
    unsigned grids = 0;
    for (unsigned g = 0; g < 2; ++g) {
        const double mains = g == 0 ? 50.0 : 60.0;
        const double multiple = std::round(frequency / mains);
        if (multiple >= 1 && multiple <= kMainsMultiples &&
            std::abs(frequency - multiple * mains) <= kMainsToleranceHz + kMainsDriftHz * multiple)
            grids |= 1u << g;
    }
    return grids;
}

// The grids whose hum (the mains frequency) or buzz (twice it) lies at `frequency`.
unsigned mainsBases(double frequency) {
    const unsigned grids = mainsGrids(frequency);
    unsigned bases = 0;
    for (unsigned g = 0; g < 2; ++g) {
        const double mains = g == 0 ? 50.0 : 60.0;
        if ((grids & (1u << g)) && std::round(frequency / mains) <= 2)
            bases |= 1u << g;
    }
    return bases;
}

} // namespace

// The transform and its arrays, kept out of the header.
struct KTPreciseFourier::Fftw {
    float* signal = nullptr;           // kM samples, the window and its padding
    fftwf_complex* spectrum = nullptr; // bins 0 ... kN of the forward transform
    fftwf_plan forward = nullptr;

    Fftw() {
        signal = fftwf_alloc_real(kM);
        spectrum = fftwf_alloc_complex(kN + 1);
        if (!signal || !spectrum)
            return;
        // An estimated plan: a measured one would cost most of a second for
        // the first estimator of a run, on the thread that makes it.
        std::lock_guard lock(KTFftwPlannerMutex());
        forward = fftwf_plan_dft_r2c_1d(kM, signal, spectrum, FFTW_ESTIMATE);
    }
    ~Fftw() {
        {
            std::lock_guard lock(KTFftwPlannerMutex());
            if (forward)
                fftwf_destroy_plan(forward);
        }
        fftwf_free(signal);
        fftwf_free(spectrum);
    }
    Fftw(const Fftw&) = delete;
    Fftw& operator=(const Fftw&) = delete;
    bool ready() const { return forward != nullptr; }
};

KTPreciseFourier::KTPreciseFourier(float samplingRate)
    : samplingRate_(samplingRate),
      lowFilter_(filterBin(kLowestPitchHz, samplingRate, "lowFilter wrong")),
      highFilter_(filterBin(kHighestPitchHz, samplingRate, "highFilter wrong")),
      fftw_(std::make_unique<Fftw>()), hannPower_(kN + 1) {
    if (!fftw_->ready())
        fail("- (float) frequencyFromBuffer: FFTW plan failed");
    computeRateTables();
}

KTPreciseFourier::~KTPreciseFourier() = default;

void KTPreciseFourier::setSamplingRate(float rate) {
    samplingRate_ = rate;
    computeRateTables();
}

void KTPreciseFourier::computeRateTables() {
    topBin_ = std::min(kN - 2, int(std::floor(kPartialsTopHz * kM / samplingRate_)));
    floor_.assign(size_t(topBin_ + 2), 0.0);
    lastPower_.clear();
    lastPitch_.reset();
    track_.reset();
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
        if (!(minAmplitude() > std::norm(bin(2 * k))))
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

// The noise floor under every bin up to topBin_: medians of blocks,
// interpolated between the blocks' centres on a log scale.
void KTPreciseFourier::computeFloor() {
    const int blocks = topBin_ / kFloorBlock + 2;
    std::vector<double>& medians = scratch_;
    medians.resize(size_t(blocks));
    std::vector<double> block(kFloorBlock);
    double loudest = 0.0;
    for (int b = 0; b < blocks; ++b) {
        const int from = b * kFloorBlock, to = std::min(kN + 1, from + kFloorBlock);
        block.assign(hannPower_.begin() + from, hannPower_.begin() + to);
        const auto middle = block.begin() + std::ptrdiff_t(block.size() / 2);
        std::nth_element(block.begin(), middle, block.end());
        medians[size_t(b)] = *middle;
        loudest = std::max(loudest, *std::max_element(block.begin(), block.end()));
    }
    // Synthetic windows have next to no noise: keep the floor above float rounding.
    const double lowest = std::max(loudest * 1e-12, 1e-30);
    for (double& m : medians)
        m = std::log(std::max(m, lowest));
    for (int m = 0; m <= topBin_ + 1; ++m) {
        const double position = (m + 0.5) / kFloorBlock - 0.5;
        const int b = std::clamp(int(std::floor(position)), 0, blocks - 1);
        const int next = std::min(blocks - 1, b + 1);
        const double w = std::clamp(position - b, 0.0, 1.0);
        floor_[size_t(m)] = std::exp((1.0 - w) * medians[size_t(b)] + w * medians[size_t(next)]);
    }
}

// A line whose power stays where it was in the last window.
bool KTPreciseFourier::heldStill(const Peak& peak) const {
    if (lastPower_.empty())
        return false;
    const double before = std::max({lastPower_[size_t(peak.bin - 1)], lastPower_[size_t(peak.bin)],
                                    lastPower_[size_t(peak.bin + 1)]});
    return std::abs(10.0 * std::log10(peak.power / std::max(before, 1e-300))) <= kHeldDb;
}

// A line whose power has changed since the last window.
bool KTPreciseFourier::moving(const Peak& peak) const {
    return !lastPower_.empty() && !peak.held;
}

// The local maxima that stand out of the floor, but for side lobes and the
// still lines of mains hum.
void KTPreciseFourier::findPeaks() {
    peaks_.clear();
    const double binHz = samplingRate_ / kM;
    const double over = powerRatio(kPeakOverFloorDb);
    const int first = std::max(2, int(std::ceil(kPeaksLowHz / binHz)));
    for (int m = first; m <= topBin_; ++m) {
        const double p = hannPower_[size_t(m)];
        if (!(p > hannPower_[size_t(m - 1)] && p >= hannPower_[size_t(m + 1)] &&
              p > over * floor_[size_t(m)]))
            continue;
        const double frequency = reassignedFrequency(m);
        if (!(std::abs(frequency / binHz - m) <= kSidelobeBins))
            continue;
        Peak peak{m, frequency, p, floor_[size_t(m)],
                  std::sqrt(p / floor_[size_t(m)]) - std::sqrt(over)};
        peak.mains = mainsGrids(frequency);
        peak.held = heldStill(peak);
        peaks_.push_back(peak);
    }
    // Hum comes as a family: the still lines of a grid whose hum or buzz
    // line itself holds still.
    unsigned humming = 0;
    for (const Peak& p : peaks_)
        if (p.held)
            humming |= mainsBases(p.frequency);
    std::erase_if(peaks_, [humming](const Peak& p) { return p.held && (p.mains & humming); });
    // A window that has nothing before it cannot tell: the grids whose hum
    // or buzz line is there may be humming.
    unsure_ = 0;
    if (lastPower_.empty())
        for (const Peak& p : peaks_)
            unsure_ |= mainsBases(p.frequency);
}

// The peak nearest to `frequency` within `cents` of it, if any.
const KTPreciseFourier::Peak* KTPreciseFourier::peakNear(double frequency, double cents) const {
    const double reach = frequency * (std::exp2(cents / 1200.0) - 1.0);
    const auto after = std::lower_bound(peaks_.begin(), peaks_.end(), frequency,
                                        [](const Peak& p, double f) { return p.frequency < f; });
    const Peak* best = nullptr;
    for (auto it : {after - (after != peaks_.begin()), after})
        if (it != peaks_.end() && std::abs(it->frequency - frequency) <= reach &&
            (!best || std::abs(it->frequency - frequency) < std::abs(best->frequency - frequency)))
            best = &*it;
    return best;
}

KTPreciseFourier::Candidate KTPreciseFourier::evaluate(double frequency) const {
    Candidate c{frequency};
    for (int h = 1; h <= kMaxPartials && h * frequency <= kPartialsTopHz; ++h) {
        const Peak* p = peakNear(h * frequency, kMatchCents);
        if (!p)
            continue;
        c.salience += p->strength / std::pow(h, kPartialWeightExponent);
        c.explained += p->strength;
        c.power += p->power;
        c.floor += p->floor;
        ++c.partials;
        c.onMains = c.onMains && p->mains != 0;
        if (h == 1)
            c.fundamentalMoving = moving(*p);
    }
    return c;
}

// The fundamental whose partials explain the peaks best, checked for the
// octave below, held to the last window's pitch where that one still holds,
// and weighed for the confidence.
std::optional<KTPreciseFourier::Candidate> KTPreciseFourier::choose() {
    if (peaks_.empty())
        return std::nullopt;
    const double lowest = kLowestPitchHz * (1.0 - kCandidateMargin);
    const double highest = kHighestPitchHz * (1.0 + kCandidateMargin);
    std::vector<const Peak*> seeds;
    for (const Peak& p : peaks_)
        seeds.push_back(&p);
    const auto strongest = seeds.begin() + std::min<std::ptrdiff_t>(kSeedPeaks, std::ssize(seeds));
    std::partial_sort(seeds.begin(), strongest, seeds.end(),
                      [](const Peak* a, const Peak* b) { return a->strength > b->strength; });
    Candidate best;
    for (auto it = seeds.begin(); it != strongest; ++it)
        for (int h = 1; h <= kSeedPartials; ++h) {
            const double f = (*it)->frequency / h;
            if (f < lowest || f > highest)
                continue;
            const Candidate c = evaluate(f);
            if (c.salience > best.salience)
                best = c;
        }
    if (!(best.salience > 0.0))
        return std::nullopt;

    // The octave: the lower one when its own partials say so, the last
    // window's when the evidence is not clearly against it.
    const auto lastNear = [this](double f) {
        return lastPitch_ && std::abs(centsBetween(f, *lastPitch_)) <= kRelatedCents;
    };
    const Candidate top = best;
    if (best.frequency / 2 >= lowest) {
        const Candidate lower = evaluate(best.frequency / 2);
        if (takesLowerOctave(best, lower, lastNear(lower.frequency)) &&
            !(lastNear(best.frequency) && best.salience >= lower.salience))
            best = lower;
    }
    if (lastNear(2 * top.frequency)) {
        const Candidate upper = evaluate(2 * top.frequency);
        if (upper.salience >= top.salience || !takesLowerOctave(upper, top, false))
            best = upper;
    }

    // The last window's pitch holds against a candidate a twelfth or two
    // octaves from it while it keeps kContinuityShare of that one's salience.
    if (lastPitch_) {
        const double apart = centsBetween(best.frequency, *lastPitch_);
        for (double ratio : {3.0, 4.0}) {
            const double related = 1200.0 * std::log2(ratio);
            if (std::abs(std::abs(apart) - related) > kRelatedCents)
                continue;
            const Candidate held =
                evaluate(apart > 0 ? best.frequency / ratio : best.frequency * ratio);
            if (held.salience >= kContinuityShare * best.salience)
                best = held;
            break;
        }
    }
    return best;
}

// Whether the octave below `upper` is the note: it keeps most of the
// salience, and its partials of its own (the peaks it explains that `upper`
// does not) explain kLowerOctaveExplains of what `upper` leaves
// unexplained, with the evidence floor added so that a noise peak or two
// cannot make an octave; kLowerOctaveExplainsTracked of it, without the
// floor, when the last window read the lower octave (or when what neither
// explains is no more than noise leaves). What another
// note explains as well does not count: the partials of a string ringing a
// fifth or a fourth away land on the odd partials of the octave below (B3's
// second on the third of E3, under an E4), but that string has partials of
// its own that the octave below leaves out, and a string's own odd
// partials, however weak, are the multiples of no other note.
bool KTPreciseFourier::takesLowerOctave(const Candidate& upper, const Candidate& lower,
                                        bool tracked) const {
    if (!(lower.salience >= kLowerOctaveShare * upper.salience))
        return false;
    const auto inFamily = [](const Peak& p, double f) {
        const double h = std::round(p.frequency / f);
        return h >= 1 && h <= kMaxPartials &&
               std::abs(centsBetween(p.frequency, h * f)) <= kMatchCents;
    };
    // Up to the lower octave's last partial: what the upper candidate leaves
    // unexplained, and what of it the lower octave explains; a line on a
    // grid that may be humming is no evidence for it.
    const double top = (kMaxPartials + 0.5) * lower.frequency;
    double left = 0.0, gained = 0.0;
    for (const Peak& p : peaks_) {
        if (p.frequency > top || inFamily(p, upper.frequency))
            continue;
        left += p.strength;
        if (inFamily(p, lower.frequency) && !(p.mains & unsure_))
            gained += p.strength;
    }
    // The strongest other note among the peaks that neither explains, with
    // as much strength in partials of its own as in those it shares with the
    // lower octave: what it shares does not count for the octave.
    double covered = 0.0;
    const double lowest = kLowestPitchHz * (1.0 - kCandidateMargin);
    const double highest = kHighestPitchHz * (1.0 + kCandidateMargin);
    for (const Peak& seed : peaks_) {
        if (seed.frequency > top || inFamily(seed, upper.frequency) ||
            inFamily(seed, lower.frequency))
            continue;
        for (int h = 1; h <= kSeedPartials; ++h) {
            const double f = seed.frequency / h;
            if (f < lowest || f > highest)
                continue;
            // The lower octave's multiples and subharmonics are its own family.
            const double ratio = f > lower.frequency ? f / lower.frequency : lower.frequency / f;
            if (std::abs(centsBetween(ratio, std::round(ratio))) <= kMatchCents)
                continue;
            double shared = 0.0, apart = 0.0;
            for (const Peak& p : peaks_) {
                if (p.frequency > top || !inFamily(p, f) || inFamily(p, upper.frequency))
                    continue;
                (inFamily(p, lower.frequency) ? shared : apart) += p.strength;
            }
            if (apart >= shared)
                covered = std::max(covered, shared);
        }
    }
    if (tracked)
        return gained - covered >= kLowerOctaveExplainsTracked * left ||
               left - (gained - covered) < kTrackEvidence;
    // The lower octave's own fundamental, which no other note there explains,
    // is evidence out of noise in itself: it stands in for the floor.
    const Peak* fundamental = peakNear(lower.frequency, kMatchCents);
    const double own = fundamental && !(fundamental->mains & unsure_)
                           ? std::min(fundamental->strength, kEvidenceFloor)
                           : 0.0;
    return gained - covered >= kLowerOctaveExplains * (left + kEvidenceFloor - own);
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

// The note of the last reading, a window or two on, when this window alone
// leaves it below the confidence floor: its partials were expected before
// the window came, so no search over candidates can have made them out of
// noise, and far weaker ones say it still rings, as long as they hold the
// larger share of the peaks' strength.
std::optional<double> KTPreciseFourier::followTrack(double& confidence) const {
    const Candidate c = evaluate(*track_);
    int low = 0;
    for (int h = 1; h <= kTrackLowPartials; ++h)
        low += peakNear(h * c.frequency, kMatchCents) != nullptr;
    if (low < kTrackPartials && !(c.explained >= kTrackEvidence))
        return std::nullopt;
    if (c.onMains && !c.fundamentalMoving && mainsBases(c.frequency))
        return std::nullopt;
    double total = 0.0;
    for (const Peak& p : peaks_)
        total += p.strength;
    const double share = c.explained / (total + kTrackEvidenceFloor);
    if (share < kConfidenceFloor || 10.0 * std::log10(c.power / c.floor) < minHarmonic())
        return std::nullopt;
    std::optional<double> pitch = refine(c.frequency);
    if (!pitch) {
        // Too weak for the refinement: the peaks' own reassigned frequencies.
        double weights = 0.0, sum = 0.0;
        for (int h = 1; h <= kRefinedPartials; ++h)
            if (const Peak* p = peakNear(h * c.frequency, kMatchCents)) {
                const double weight = std::sqrt(p->power) / h;
                weights += weight;
                sum += weight * p->frequency / h;
            }
        if (!(weights > 0.0))
            return std::nullopt;
        pitch = sum / weights;
    }
    confidence = share;
    return pitch;
}

float KTPreciseFourier::frequencyFromBuffer(const float* buffer, unsigned withLength) {
    confidence_.reset();
    if (withLength != kFourierArrayLength) {
        KTLog(kWrongLength);
        return kNoPitch;
    }
    const double rms = transform(buffer);
    std::optional<double> pitch;
    double confidence = 0.0;
    if (rms >= kMinRms && passesGate()) {
        computeFloor();
        findPeaks();
        if (const std::optional<Candidate> chosen = choose()) {
            double total = 0.0;
            for (const Peak& p : peaks_)
                total += p.strength;
            confidence = chosen->explained / (total + kEvidenceFloor);
            const double familyDb = 10.0 * std::log10(chosen->power / chosen->floor);
            // Lines on the mains grid from its hum or buzz line up, none of
            // them seen to change: hum, until they move.
            // On a first window nothing has moved yet: any fundamental on
            // the grid whose partials all lie on it is taken for hum.
            const unsigned grid =
                lastPower_.empty() ? mainsGrids(chosen->frequency) : mainsBases(chosen->frequency);
            const bool hum = grid && chosen->onMains && !chosen->fundamentalMoving;
            if (!hum && confidence >= kConfidenceFloor && familyDb >= minHarmonic())
                pitch = refine(chosen->frequency);
        }
        if (!pitch && track_)
            pitch = followTrack(confidence);
    }
    lastPower_.assign(hannPower_.begin(), hannPower_.begin() + topBin_ + 2);
    KTLogWithLogLevel(9, "samplingRate: %f; confidence: %f; Freq: %f", samplingRate_, confidence,
                      pitch.value_or(0.0));
    if (!pitch || *pitch < kLowestPitchHz || *pitch > kHighestPitchHz) {
        lastPitch_.reset();
        if (track_ && ++trackAge_ > kTrackWindows)
            track_.reset();
        return kNoPitch;
    }
    lastPitch_ = pitch;
    track_ = pitch;
    trackAge_ = 0;
    confidence_ = std::min(1.0, confidence);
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
        power.push_back(minAmplitude() > p ? 0.0f : p);
    }
    return power;
}
