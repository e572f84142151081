// The precise estimator on recorded notes with the sounds of a room mixed in:
// another open string ringing, mains buzz and noise; and on hum alone.
#include "TestSignals.h"
#include "analysis/KTPreciseFourier.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <sndfile.h>
#include <string>

namespace {

using testsignal::kN;
using testsignal::kTwoPi;

constexpr float kNoPitch = KTPitchEstimator::kNoPitch;
constexpr std::array<double, 6> kOpenStrings = {82.4069,  110.0,    146.8324,
                                                195.9977, 246.9417, 329.6276};

int nearestString(double f) {
    int best = 0;
    for (int s = 1; s < 6; ++s)
        if (std::abs(std::log2(f / kOpenStrings[s])) < std::abs(std::log2(f / kOpenStrings[best])))
            best = s;
    return best;
}

std::vector<float> readNote(const std::string& name, int& rate) {
    SF_INFO info{};
    SNDFILE* file =
        sf_open((std::string(FRETLY_TEST_DATA_DIR) + "/" + name).c_str(), SFM_READ, &info);
    if (!file)
        return {};
    std::vector<float> frames(size_t(info.frames) * info.channels);
    sf_readf_float(file, frames.data(), info.frames);
    sf_close(file);
    std::vector<float> first(size_t(info.frames));
    for (size_t i = 0; i < first.size(); ++i)
        first[i] = frames[i * info.channels];
    rate = info.samplerate;
    return first;
}

double rms(const float* x, size_t n) {
    double squares = 0.0;
    for (size_t i = 0; i < n; ++i)
        squares += double(x[i]) * x[i];
    return std::sqrt(squares / double(n));
}

// Repository notes (FluidR3, in tune) and the open string beside each.
struct NoteCase {
    const char* file;
    int string;
    const char* neighbour;
};
const NoteCase kNotes[] = {
    {"fluidr3_p27_n40_b0_r48000.wav", 0, "fluidr3_p24_n45_b0_r48000.wav"},
    {"fluidr3_p24_n45_b0_r48000.wav", 1, "fluidr3_p24_n50_b0_r44100.wav"},
    {"fluidr3_p24_n50_b0_r44100.wav", 2, "fluidr3_p24_n55_b0_r48000.wav"},
    {"fluidr3_p24_n55_b0_r48000.wav", 3, "fluidr3_p24_n59_b0_r44100.wav"},
    {"fluidr3_p24_n59_b0_r44100.wav", 4, "fluidr3_p24_n64_b0_r48000.wav"},
    {"fluidr3_p24_n64_b0_r48000.wav", 5, "fluidr3_p24_n59_b0_r44100.wav"},
};

enum class Condition { neighbour, buzz, noise, pinkNoise };
struct ConditionCase {
    const char* name;
    Condition condition;
    double belowDb;
    // The largest share of a note's windows that may have no pitch.
    double noPitchShare = 0.1;
};
const ConditionCase kConditions[] = {
    {"NeighbourAt15Db", Condition::neighbour, 15.0},
    {"Buzz100HzAt20Db", Condition::buzz, 20.0},
    {"WhiteNoiseAt20Db", Condition::noise, 20.0},
    // Most of pink noise's power lies under the low partials, and the last
    // windows of a note lie 10 to 20 dB under the noise.
    {"PinkNoiseAt10Db", Condition::pinkNoise, 10.0, 0.3},
};

// Gaussian noise falling 3 dB an octave (Paul Kellett's filter), at unit RMS.
std::vector<double> pinkNoise(size_t n, std::mt19937& generator) {
    std::normal_distribution<double> white;
    std::array<double, 6> b{};
    std::vector<double> y(n);
    double squares = 0.0;
    for (double& v : y) {
        const double w = white(generator);
        b[0] = 0.99886 * b[0] + w * 0.0555179;
        b[1] = 0.99332 * b[1] + w * 0.0750759;
        b[2] = 0.96900 * b[2] + w * 0.1538520;
        b[3] = 0.86650 * b[3] + w * 0.3104856;
        b[4] = 0.55000 * b[4] + w * 0.5329522;
        b[5] = -0.7616 * b[5] - w * 0.0168980;
        v = b[0] + b[1] + b[2] + b[3] + b[4] + b[5] + w * 0.5362;
        squares += v * v;
    }
    for (double& v : y)
        v /= std::sqrt(squares / double(n));
    return y;
}

// The note with the condition mixed in. The neighbour rings `belowDb` under
// the note in every window (resampled to the note's rate); buzz (100 Hz with
// its 2nd and 3rd harmonics) and noise lie `belowDb` under the loudest window.
std::vector<float> mix(const ConditionCase& c, const NoteCase& note, std::vector<float> x,
                       int rate) {
    double loudest = 0.0;
    for (size_t w = 0; w + kN <= x.size(); w += kN)
        loudest = std::max(loudest, rms(x.data() + w, kN));
    const double level = loudest * std::pow(10.0, -c.belowDb / 20.0);
    std::mt19937 generator(7);
    std::normal_distribution<double> white;
    if (c.condition == Condition::neighbour) {
        int otherRate = 0;
        const std::vector<float> other = readNote(note.neighbour, otherRate);
        std::vector<float> y(x.size());
        for (size_t i = 0; i < y.size(); ++i) {
            const double at = 0.2 * otherRate + double(i) * otherRate / rate;
            const size_t j = size_t(at);
            if (j + 1 < other.size())
                y[i] = float((1 - (at - j)) * other[j] + (at - j) * other[j + 1]);
        }
        for (size_t w = 0; w + kN <= x.size(); w += kN) {
            const double gain = std::pow(10.0, -c.belowDb / 20.0) * rms(x.data() + w, kN) /
                                std::max(rms(y.data() + w, kN), 1e-9);
            for (size_t i = w; i < w + kN; ++i)
                x[i] += float(gain * y[i]);
        }
        return x;
    }
    if (c.condition == Condition::pinkNoise) {
        const std::vector<double> noise = pinkNoise(x.size(), generator);
        for (size_t i = 0; i < x.size(); ++i)
            x[i] += float(level * noise[i]);
        return x;
    }
    for (size_t i = 0; i < x.size(); ++i) {
        const double t = double(i) / rate;
        const double buzz = (std::sin(kTwoPi * 100 * t) + 0.5 * std::sin(kTwoPi * 200 * t + 1) +
                             0.3 * std::sin(kTwoPi * 300 * t + 2)) /
                            std::sqrt((1 + 0.25 + 0.09) / 2);
        x[i] += float(level * (c.condition == Condition::buzz ? buzz : white(generator)));
    }
    return x;
}

class RoomConditionTest : public ::testing::TestWithParam<ConditionCase> {};

// Every window within 30 dB of the note's loudest, read in order by one
// estimator as the tuner reads them: never an octave off, and on the right
// string but for one window at most per note (the low E here has its
// fundamental 33 dB under its partials, and its last loud window goes to the
// A string ringing beside it); a few windows may have no pitch.
TEST_P(RoomConditionTest, NotesKeepTheirString) {
    for (const NoteCase& note : kNotes) {
        SCOPED_TRACE(note.file);
        int rate = 0;
        const std::vector<float> clean = readNote(note.file, rate);
        ASSERT_FALSE(clean.empty());
        double loudest = 0.0;
        for (size_t w = 0; w + kN <= clean.size(); w += kN)
            loudest = std::max(loudest, rms(clean.data() + w, kN));
        const std::vector<float> x = mix(GetParam(), note, clean, rate);
        KTPreciseFourier fourier{float(rate)};
        int counted = 0, noPitch = 0, wrongString = 0;
        for (size_t w = 0; w + kN <= x.size(); w += kN) {
            const float f = fourier.frequencyFromBuffer(x.data() + w, kN);
            if (rms(clean.data() + w, kN) < loudest * std::pow(10.0, -30.0 / 20.0))
                continue;
            ++counted;
            if (f == kNoPitch) {
                ++noPitch;
                EXPECT_FALSE(fourier.confidence());
                continue;
            }
            ASSERT_TRUE(fourier.confidence());
            EXPECT_GE(*fourier.confidence(), KTPreciseFourier::kConfidenceFloor);
            const double cents = 1200.0 * std::log2(f / kOpenStrings[size_t(note.string)]);
            const double octaves = std::round(cents / 1200.0);
            EXPECT_FALSE(octaves != 0.0 && std::abs(cents - 1200.0 * octaves) <= 100.0)
                << f << " Hz, an octave off, in window " << w / kN;
            wrongString += nearestString(f) != note.string;
        }
        EXPECT_LE(wrongString, 1);
        EXPECT_LE(noPitch, int(GetParam().noPitchShare * counted)) << noPitch << " of " << counted;
    }
}

INSTANTIATE_TEST_SUITE_P(Conditions, RoomConditionTest, ::testing::ValuesIn(kConditions),
                         [](const auto& info) { return std::string(info.param.name); });

// Mains hum (the mains frequency with weaker odd harmonics) and rectifier
// buzz (twice it, with its 2nd and 3rd harmonics) alone, loud or soft: no
// window has a pitch, neither in a run of windows nor the first one alone.
TEST(RoomConditionTest, HumAndBuzzAloneHaveNoPitch) {
    for (double rate : {44100.0, 48000.0})
        for (double mains : {50.0, 60.0})
            for (bool buzz : {false, true})
                for (double amplitude : {0.3, 0.003}) {
                    SCOPED_TRACE(testing::Message() << mains << " Hz mains, buzz " << buzz << ", "
                                                    << amplitude << " at " << rate << " Hz");
                    const double f = buzz ? 2 * mains : mains;
                    std::vector<testsignal::Partial> lines =
                        buzz ? std::vector<testsignal::Partial>{{f, amplitude},
                                                                {2 * f, 0.5 * amplitude, 1.0},
                                                                {3 * f, 0.3 * amplitude, 2.0}}
                             : std::vector<testsignal::Partial>{{f, amplitude},
                                                                {3 * f, 0.3 * amplitude, 1.0},
                                                                {5 * f, 0.1 * amplitude, 2.0}};
                    KTPreciseFourier fourier{float(rate)};
                    for (int w = 0; w < 10; ++w) {
                        // Phases move on from window to window as in a real run.
                        for (auto& line : lines)
                            line.phase += kTwoPi * line.frequency * kN / rate;
                        const auto window = testsignal::tone(lines, rate);
                        EXPECT_EQ(fourier.frequencyFromBuffer(window.data(), kN), kNoPitch)
                            << "window " << w;
                    }
                }
}

// The overtone check asks the note's partials to stand that many dB out of
// the noise floor around them: a note in noise passes the default and fails
// a demand the noise does not leave room for.
TEST(RoomConditionTest, OvertoneCheckAsksForAClearerNote) {
    std::mt19937 generator(3);
    std::normal_distribution<double> white(0.0, 0.05);
    auto window = testsignal::tone({{110.0, 0.1}, {220.0, 0.05, 1.0}, {330.0, 0.03, 2.0}}, 44100);
    for (float& x : window)
        x += float(white(generator));
    KTPreciseFourier fourier(44100.0f);
    EXPECT_NEAR(fourier.frequencyFromBuffer(window.data(), kN), 110.0, 0.1);
    fourier.setMinHarmonic(60.0f);
    EXPECT_EQ(fourier.frequencyFromBuffer(window.data(), kN), kNoPitch);
    EXPECT_FALSE(fourier.confidence());
    fourier.setMinHarmonic(0.0f);
    EXPECT_NEAR(fourier.frequencyFromBuffer(window.data(), kN), 110.0, 0.1);
}

} // namespace
