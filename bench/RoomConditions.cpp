#include "bench/RoomConditions.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <fftw3.h>
#include <memory>
#include <numbers>
#include <random>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr size_t kWindow = 8192;

// Envelopes are RMS over blocks of this many samples, interpolated between
// block centres.
constexpr size_t kEnvelopeBlock = 1024;
// A ringing neighbour joins this far into its recording (past its attack),
// between these bounds in seconds.
constexpr double kPartnerOffsetLow = 0.10, kPartnerOffsetHigh = 0.30;
// Mains frequency as the grid holds it: within this many Hz of nominal.
constexpr double kMainsDrift = 0.1;
// The room: exponential decay to -60 dB in kReverbSeconds, reflections from
// kPreDelaySeconds on, the reverberant sound kDirectToReverbDb below the
// direct sound.
constexpr double kReverbSeconds = 0.6;
constexpr double kPreDelaySeconds = 0.008;
constexpr double kDirectToReverbDb = 3.0;
// The second pluck comes between these times (s); the string's old motion
// dies within kDampSeconds as the pick meets it.
constexpr double kPluckLow = 0.8, kPluckHigh = 1.2;
constexpr double kDampSeconds = 0.015;

struct Random {
    std::mt19937_64 engine;
    explicit Random(std::uint64_t seed) : engine(seed) {}
    double uniform() { return (engine() >> 11) * 0x1.0p-53; }
    // Box-Muller on the engine's own bits, so that the numbers do not depend
    // on the standard library's distributions.
    double gaussian() {
        const double u = std::max(uniform(), 1e-300), v = uniform();
        return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * kPi * v);
    }
};

double rms(const std::vector<float>& x) {
    double squares = 0.0;
    for (float v : x)
        squares += double(v) * v;
    return x.empty() ? 0.0 : std::sqrt(squares / double(x.size()));
}

void scaleTo(std::vector<float>& x, double target) {
    const double now = rms(x);
    if (now > 0.0)
        for (float& v : x)
            v = float(v * target / now);
}

std::vector<float> add(const std::vector<float>& a, const std::vector<float>& b) {
    std::vector<float> sum(a);
    for (size_t i = 0; i < sum.size() && i < b.size(); ++i)
        sum[i] += b[i];
    return sum;
}

double dbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}

size_t powerOfTwoAtLeast(size_t n) {
    size_t p = 1;
    while (p < n)
        p *= 2;
    return p;
}

// A real FFT pair over one length, with its buffers.
struct Transform {
    size_t length;
    float* time;
    fftwf_complex* frequency;
    fftwf_plan forward, inverse;
    explicit Transform(size_t n)
        : length(n), time(fftwf_alloc_real(n)), frequency(fftwf_alloc_complex(n / 2 + 1)),
          forward(fftwf_plan_dft_r2c_1d(int(n), time, frequency, FFTW_ESTIMATE)),
          inverse(fftwf_plan_dft_c2r_1d(int(n), frequency, time, FFTW_ESTIMATE)) {}
    ~Transform() {
        fftwf_destroy_plan(forward);
        fftwf_destroy_plan(inverse);
        fftwf_free(time);
        fftwf_free(frequency);
    }
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
};

std::vector<float> whiteNoise(size_t n, Random& random) {
    std::vector<float> x(n);
    for (float& v : x)
        v = float(random.gaussian());
    return x;
}

// Gaussian noise whose power falls 3 dB an octave: white noise shaped by
// 1 / sqrt(f) in the frequency domain (flat below 20 Hz, nothing at DC).
std::vector<float> pinkNoise(size_t n, int rate, Random& random) {
    Transform t(powerOfTwoAtLeast(n));
    for (size_t i = 0; i < t.length; ++i)
        t.time[i] = float(random.gaussian());
    fftwf_execute(t.forward);
    for (size_t k = 0; k <= t.length / 2; ++k) {
        const double f = std::max(20.0, double(k) * rate / double(t.length));
        const double gain = k == 0 ? 0.0 : 1.0 / std::sqrt(f);
        t.frequency[k][0] = float(t.frequency[k][0] * gain);
        t.frequency[k][1] = float(t.frequency[k][1] * gain);
    }
    fftwf_execute(t.inverse);
    return std::vector<float>(t.time, t.time + n);
}

// A mains line and its harmonics at the given relative amplitudes, with a
// random phase each and the grid's frequency a little off nominal.
std::vector<float> mainsLines(size_t n, int rate, double fundamental,
                              const std::vector<double>& harmonics, Random& random) {
    const double f = fundamental + kMainsDrift * (2.0 * random.uniform() - 1.0);
    std::vector<double> phases;
    for (size_t h = 0; h < harmonics.size(); ++h)
        phases.push_back(2.0 * kPi * random.uniform());
    std::vector<float> x(n);
    for (size_t i = 0; i < n; ++i) {
        double v = 0.0;
        for (size_t h = 0; h < harmonics.size(); ++h)
            v += harmonics[h] *
                 std::sin(2.0 * kPi * f * double(h + 1) * double(i) / rate + phases[h]);
        x[i] = float(v);
    }
    return x;
}

// RMS envelope at every sample.
std::vector<double> envelope(const std::vector<float>& x) {
    const size_t blocks = (x.size() + kEnvelopeBlock - 1) / kEnvelopeBlock;
    std::vector<double> level(blocks);
    for (size_t b = 0; b < blocks; ++b) {
        double squares = 0.0;
        const size_t from = b * kEnvelopeBlock, to = std::min(x.size(), from + kEnvelopeBlock);
        for (size_t i = from; i < to; ++i)
            squares += double(x[i]) * x[i];
        level[b] = std::sqrt(squares / double(to - from));
    }
    std::vector<double> e(x.size());
    for (size_t i = 0; i < x.size(); ++i) {
        const double position = (double(i) + 0.5) / kEnvelopeBlock - 0.5;
        const size_t b = size_t(std::clamp(std::floor(position), 0.0, double(blocks - 1)));
        const size_t next = std::min(blocks - 1, b + 1);
        const double w = std::clamp(position - double(b), 0.0, 1.0);
        e[i] = (1.0 - w) * level[b] + w * level[next];
    }
    return e;
}

// The partner's recording at the note's rate (linear interpolation), from
// `offset` seconds on, for `n` samples (silence past its end).
std::vector<float> resampled(const RoomNote& partner, int rate, double offset, size_t n) {
    std::vector<float> y(n, 0.0f);
    const double step = double(partner.rate) / rate;
    for (size_t i = 0; i < n; ++i) {
        const double position = offset * partner.rate + double(i) * step;
        const size_t j = size_t(position);
        if (j + 1 >= partner.samples.size())
            break;
        const double w = position - double(j);
        y[i] = float((1.0 - w) * partner.samples[j] + w * partner.samples[j + 1]);
    }
    return y;
}

// The partner string ringing `belowDb` under the note all along: its
// recording scaled, sample by sample, by the ratio of the two envelopes.
std::vector<float> ringingPartner(const RoomNote& note, const RoomNote& partner, double belowDb,
                                  Random& random) {
    const double offset =
        kPartnerOffsetLow + (kPartnerOffsetHigh - kPartnerOffsetLow) * random.uniform();
    std::vector<float> y = resampled(partner, note.rate, offset, note.samples.size());
    const std::vector<double> noteLevel = envelope(note.samples), partnerLevel = envelope(y);
    const double partnerPeak = *std::max_element(partnerLevel.begin(), partnerLevel.end());
    const double gain = dbToGain(-belowDb);
    for (size_t i = 0; i < y.size(); ++i)
        y[i] = float(y[i] * gain * noteLevel[i] / std::max(partnerLevel[i], 1e-3 * partnerPeak));
    return y;
}

// Exponentially decaying noise after a pre-delay; the direct sound is the
// unit impulse at 0.
std::vector<float> roomResponse(int rate, Random& random) {
    const size_t length = size_t(kReverbSeconds * rate);
    const size_t delay = size_t(kPreDelaySeconds * rate);
    std::vector<float> h(length, 0.0f);
    const double decay = std::log(1000.0) / (kReverbSeconds * rate); // -60 dB in amplitude
    double energy = 0.0;
    for (size_t i = delay; i < length; ++i) {
        h[i] = float(random.gaussian() * std::exp(-decay * double(i - delay)));
        energy += double(h[i]) * h[i];
    }
    const double gain = dbToGain(-kDirectToReverbDb) / std::sqrt(energy);
    for (float& v : h)
        v = float(v * gain);
    h[0] = 1.0f;
    return h;
}

// x convolved with h, cut to x's length.
std::vector<float> convolve(const std::vector<float>& x, const std::vector<float>& h) {
    Transform t(powerOfTwoAtLeast(x.size() + h.size()));
    const size_t bins = t.length / 2 + 1;
    std::fill(t.time, t.time + t.length, 0.0f);
    std::copy(h.begin(), h.end(), t.time);
    fftwf_execute(t.forward);
    std::vector<std::complex<float>> response(bins);
    for (size_t k = 0; k < bins; ++k)
        response[k] = {t.frequency[k][0], t.frequency[k][1]};
    std::fill(t.time, t.time + t.length, 0.0f);
    std::copy(x.begin(), x.end(), t.time);
    fftwf_execute(t.forward);
    for (size_t k = 0; k < bins; ++k) {
        const std::complex<float> y =
            std::complex<float>(t.frequency[k][0], t.frequency[k][1]) * response[k];
        t.frequency[k][0] = y.real();
        t.frequency[k][1] = y.imag();
    }
    fftwf_execute(t.inverse);
    std::vector<float> y(x.size());
    for (size_t i = 0; i < y.size(); ++i)
        y[i] = t.time[i] / float(t.length);
    return y;
}

// The same string plucked again: the old motion damped away over a few
// milliseconds from the pluck on, and the note from its start added there.
std::vector<float> secondPluck(const std::vector<float>& x, int rate, Random& random) {
    const size_t at = size_t((kPluckLow + (kPluckHigh - kPluckLow) * random.uniform()) * rate);
    const double level = 0.7 + 0.3 * random.uniform();
    const double damp = kDampSeconds * rate;
    std::vector<float> y(x);
    for (size_t i = at; i < y.size(); ++i) {
        const double old = std::max(0.0, 1.0 - double(i - at) / damp);
        y[i] = float(old * x[i] + level * x[i - at]);
    }
    return y;
}

} // namespace

std::vector<RoomCondition> roomConditions() {
    using K = RoomCondition::Kind;
    using P = RoomCondition::Partner;
    std::vector<RoomCondition> c{{"clean", K::clean}};
    const std::pair<P, const char*> partners[] = {
        {P::above, "string above"}, {P::below, "string below"}, {P::harmonic, "12th/octave"}};
    for (const auto& [partner, name] : partners)
        for (double db : {10.0, 15.0, 20.0})
            c.push_back({std::string(name) + " -" + std::to_string(int(db)) + " dB", K::neighbour,
                         db, partner});
    for (double mains : {50.0, 60.0}) {
        const std::string hz = std::to_string(int(mains));
        c.push_back({"hum " + hz + " Hz -20 dB", K::hum, 20.0, P::above, mains});
        c.push_back({"buzz " + std::to_string(int(2 * mains)) + " Hz -20 dB", K::buzz, 20.0,
                     P::above, mains});
        c.push_back({"hum " + hz + " Hz -10 dB", K::hum, 10.0, P::above, mains});
    }
    for (double db : {20.0, 10.0}) {
        c.push_back({"pink noise -" + std::to_string(int(db)) + " dB", K::pinkNoise, db});
        c.push_back({"white noise -" + std::to_string(int(db)) + " dB", K::whiteNoise, db});
    }
    c.push_back({"reverberation", K::reverb});
    c.push_back({"second pluck", K::secondPluck});
    return c;
}

int partnerString(RoomCondition::Partner partner, int string) {
    switch (partner) {
    case RoomCondition::Partner::above:
        return string == 5 ? 4 : string + 1;
    case RoomCondition::Partner::below:
        return string == 0 ? 1 : string - 1;
    case RoomCondition::Partner::harmonic: {
        // E2 x 3 = B3, A2 x 3 = E4, E2 x 4 = E4: a twelfth or two octaves.
        constexpr int partners[6] = {4, 5, -1, -1, 0, 0};
        return string >= 0 && string < 6 ? partners[string] : -1;
    }
    }
    return -1;
}

double loudestWindowRms(const std::vector<float>& samples) {
    double loudest = 0.0;
    for (size_t start = 0; start + kWindow <= samples.size(); start += kWindow) {
        double squares = 0.0;
        for (size_t i = start; i < start + kWindow; ++i)
            squares += double(samples[i]) * samples[i];
        loudest = std::max(loudest, std::sqrt(squares / kWindow));
    }
    return loudest;
}

std::uint64_t seedOf(const std::string& text) {
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text)
        hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

std::vector<float> mixCondition(const RoomCondition& condition, const RoomNote& note,
                                const RoomNote* partner) {
    using K = RoomCondition::Kind;
    Random random(seedOf(note.file + "|" + condition.name));
    const std::vector<float>& x = note.samples;
    const size_t n = x.size();
    const double level = loudestWindowRms(x) * dbToGain(-condition.belowDb);
    std::vector<float> extra;
    switch (condition.kind) {
    case K::clean:
        return x;
    case K::neighbour:
        if (!partner)
            return x;
        return add(x, ringingPartner(note, *partner, condition.belowDb, random));
    case K::hum:
        // A transformer's hum: the mains frequency and weaker odd harmonics.
        extra = mainsLines(n, note.rate, condition.mainsHz, {1.0, 0.0, 0.3, 0.0, 0.1}, random);
        break;
    case K::buzz:
        // A rectifier's buzz: twice the mains frequency, with its 2nd and 3rd harmonics.
        extra = mainsLines(n, note.rate, 2.0 * condition.mainsHz, {1.0, 0.5, 0.3}, random);
        break;
    case K::pinkNoise:
        extra = pinkNoise(n, note.rate, random);
        break;
    case K::whiteNoise:
        extra = whiteNoise(n, random);
        break;
    case K::reverb:
        return convolve(x, roomResponse(note.rate, random));
    case K::secondPluck:
        return secondPluck(x, note.rate, random);
    }
    scaleTo(extra, level);
    return add(x, extra);
}
