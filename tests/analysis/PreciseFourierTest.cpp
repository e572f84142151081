// The precise estimator on windows whose pitch is known: tones at the open
// strings and off them, with the octave stronger than the fundamental or
// the fundamental missing, noise, silence, and the classic estimator's gate.
#include "LogCapture.h"
#include "TestSignals.h"
#include "analysis/KTFourier.h"
#include "analysis/KTPreciseFourier.h"
#include "framework/KTException.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <thread>

namespace {

using testsignal::kN;
using testsignal::kTwoPi;
using testsignal::Partial;

constexpr float kNoPitch = KTPitchEstimator::kNoPitch;
constexpr std::array<double, 6> kOpenStrings = {82.4069,  110.0,    146.8324,
                                                195.9977, 246.9417, 329.6276};
constexpr std::array<double, 5> kDetunings = {0.0, 7.0, -7.0, 23.0, -23.0}; // cents
// Each tone is tried at several starting phases of its partials.
constexpr int kPhases = 4;

double cents(double frequency, double reference) {
    return 1200.0 * std::log2(frequency / reference);
}

// The partials of one test tone at fundamental f.
using Shape = std::vector<Partial> (*)(double f, double phase);

struct ShapeCase {
    const char* name;
    Shape partials;
    // The gate looks at 50 to 500 Hz only: a top E without its fundamental
    // has nothing there but leakage, which may not pass it.
    size_t strings;
};

const ShapeCase kShapes[] = {
    {"Pure",
     [](double f, double p) {
         return std::vector<Partial>{{f, 0.5, p}};
     },
     6},
    {"OctaveTwiceAsStrong",
     [](double f, double p) {
         return std::vector<Partial>{{f, 0.2, p}, {2 * f, 0.4, 2.3 * p + 1}};
     },
     6},
    {"MissingFundamental",
     [](double f, double p) {
         return std::vector<Partial>{
             {2 * f, 0.3, p}, {3 * f, 0.2, 1.7 * p + 2}, {4 * f, 0.15, 0.6 * p + 4}};
     },
     5},
};

class PreciseToneTest : public ::testing::TestWithParam<std::tuple<ShapeCase, double>> {};

TEST_P(PreciseToneTest, EveryWindowIsWithinOneCent) {
    const auto& [shape, rate] = GetParam();
    KTPreciseFourier fourier{float(rate)};
    for (size_t s = 0; s < shape.strings; ++s)
        for (double detune : kDetunings)
            for (int phase = 0; phase < kPhases; ++phase) {
                const double f = kOpenStrings[s] * std::exp2(detune / 1200.0);
                SCOPED_TRACE(testing::Message() << f << " Hz, phase " << phase);
                const auto window = testsignal::tone(shape.partials(f, 1.3 * phase), rate);
                EXPECT_NEAR(cents(fourier.frequencyFromBuffer(window.data(), kN), f), 0.0, 1.0);
            }
}

INSTANTIATE_TEST_SUITE_P(Tones, PreciseToneTest,
                         ::testing::Combine(::testing::ValuesIn(kShapes),
                                            ::testing::Values(44100.0, 48000.0)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::to_string(int(std::get<1>(info.param)));
                         });

std::vector<float> withWhiteNoise(std::vector<float> window, double snrDb, unsigned seed) {
    double power = 0.0;
    for (float x : window)
        power += double(x) * x / kN;
    std::mt19937 generator(seed);
    std::normal_distribution<double> noise(0.0, std::sqrt(power * std::pow(10.0, -snrDb / 10)));
    for (float& x : window)
        x += float(noise(generator));
    return window;
}

TEST(PreciseFourierTest, ToneInWhiteNoiseAt20DbIsWithinOneCent) {
    KTPreciseFourier fourier(48000.0f);
    for (size_t s = 0; s < kOpenStrings.size(); ++s)
        for (unsigned seed = 1; seed <= 5; ++seed) {
            const double f = kOpenStrings[s];
            SCOPED_TRACE(testing::Message() << f << " Hz, seed " << seed);
            const auto window = withWhiteNoise(testsignal::tone({{f, 0.5, 0.7 * seed}}, 48000),
                                               20.0, unsigned(10 * s + seed));
            EXPECT_NEAR(cents(fourier.frequencyFromBuffer(window.data(), kN), f), 0.0, 1.0);
        }
}

// Mains hum (a period of several of the note's cycles then correlates better
// than the note's own) does not take the reading to a subharmonic.
TEST(PreciseFourierTest, MainsHumLeavesThePitchOfANoteWithAWeakFundamental) {
    for (double hum : {50.0, 60.0}) {
        KTPreciseFourier fourier(44100.0f);
        for (double f : kOpenStrings) {
            SCOPED_TRACE(testing::Message() << f << " Hz with " << hum << " Hz hum");
            const auto window = testsignal::tone(
                {{f, 0.15}, {2 * f, 0.5, 1.0}, {3 * f, 0.3, 2.0}, {4 * f, 0.2, 3.0}, {hum, 0.25}},
                44100);
            EXPECT_NEAR(cents(fourier.frequencyFromBuffer(window.data(), kN), f), 0.0, 1.0);
        }
    }
}

// The even partials alone would make the octave above look periodic; odd
// ones 20 dB below them still place the note an octave lower.
TEST(PreciseFourierTest, WeakOddPartialsKeepTheLowerOctave) {
    KTPreciseFourier fourier(48000.0f);
    for (double f : kOpenStrings) {
        SCOPED_TRACE(testing::Message() << f << " Hz");
        const auto window = testsignal::tone({{f, 0.05},
                                              {2 * f, 0.5, 1.0},
                                              {3 * f, 0.05, 2.0},
                                              {4 * f, 0.3, 3.0},
                                              {5 * f, 0.05, 1.0},
                                              {6 * f, 0.2, 2.0}},
                                             48000);
        EXPECT_NEAR(cents(fourier.frequencyFromBuffer(window.data(), kN), f), 0.0, 1.0);
    }
}

// Another string ringing a fourth or a fifth away puts partials on the odd
// partials of the octave below the note (B3's second on E3's third, under
// an E4), but it has partials of its own that the octave below leaves out:
// the note keeps its octave, window after window. The same peaks from the
// note's own odd partials (nothing else there) take it down.
TEST(PreciseFourierTest, AnotherStringRingingIsNoOctaveBelow) {
    struct Case {
        double note, neighbour;
    };
    for (const Case c : {Case{329.6276, 246.9417}, Case{246.9417, 329.6276},
                         Case{195.9977, 146.8324}, Case{110.0, 146.8324}}) {
        SCOPED_TRACE(testing::Message() << c.note << " Hz with " << c.neighbour << " Hz");
        KTPreciseFourier fourier(44100.0f);
        for (int w = 0; w < 4; ++w) {
            const double level = std::pow(10.0, -w / 20.0);
            std::vector<Partial> partials;
            for (int h = 1; h <= 6; ++h) {
                partials.push_back({h * c.note, level * 0.4 / h, 0.9 * h + w});
                partials.push_back({h * c.neighbour, level * 0.07 / h, 1.7 * h});
            }
            // A room's noise, 40 dB under the note, sets the floor the
            // partials are judged against.
            const auto window =
                withWhiteNoise(testsignal::tone(partials, 44100), 40.0, unsigned(w + 1));
            EXPECT_NEAR(cents(fourier.frequencyFromBuffer(window.data(), kN), c.note), 0.0, 1.0)
                << "window " << w;
        }
    }
}

// A real string's partials lie above the harmonic series (here by the
// stretch of a steel string, B = 1e-4); the player tunes the fundamental,
// and the reading stays on it rather than on the partials' average.
TEST(PreciseFourierTest, StretchedPartialsReadAsTheFundamental) {
    KTPreciseFourier fourier(44100.0f);
    for (double f : kOpenStrings) {
        SCOPED_TRACE(testing::Message() << f << " Hz");
        std::vector<Partial> partials;
        for (int h = 1; h <= 8; ++h)
            partials.push_back({h * f * std::sqrt(1.0 + 1e-4 * h * h), 0.3 / h, 0.9 * h});
        const auto window = testsignal::tone(partials, 44100);
        EXPECT_NEAR(cents(fourier.frequencyFromBuffer(window.data(), kN), partials[0].frequency),
                    0.0, 0.5);
    }
}

// --- No pitch -------------------------------------------------------------

enum class Colour { white, pink, brown };

// Noise windows of one colour at an RMS of `dbfs`, from a fixed seed.
class NoiseSource {
public:
    NoiseSource(Colour colour, unsigned seed) : colour_(colour), generator_(seed) {}
    std::vector<float> window(double dbfs) {
        std::vector<double> x(kN);
        double power = 0.0;
        for (double& v : x) {
            v = next();
            power += v * v / kN;
        }
        const double scale = std::pow(10.0, dbfs / 20) / std::sqrt(power);
        std::vector<float> out(kN);
        for (unsigned n = 0; n < kN; ++n)
            out[n] = float(x[n] * scale);
        return out;
    }

private:
    double next() {
        const double w = white_(generator_);
        switch (colour_) {
        case Colour::white:
            return w;
        case Colour::pink: // Paul Kellett's filter
            b_[0] = 0.99886 * b_[0] + w * 0.0555179;
            b_[1] = 0.99332 * b_[1] + w * 0.0750759;
            b_[2] = 0.96900 * b_[2] + w * 0.1538520;
            b_[3] = 0.86650 * b_[3] + w * 0.3104856;
            b_[4] = 0.55000 * b_[4] + w * 0.5329522;
            b_[5] = -0.7616 * b_[5] - w * 0.0168980;
            return b_[0] + b_[1] + b_[2] + b_[3] + b_[4] + b_[5] + w * 0.5362;
        case Colour::brown:
            b_[0] = 0.998 * b_[0] + w;
            return b_[0];
        }
        return w;
    }
    Colour colour_;
    std::mt19937 generator_;
    std::normal_distribution<double> white_;
    std::array<double, 6> b_{};
};

struct NoiseCase {
    const char* name;
    Colour colour;
};

class PreciseNoiseTest : public ::testing::TestWithParam<NoiseCase> {};

TEST_P(PreciseNoiseTest, HasNoPitchAtAnyLevel) {
    KTPreciseFourier fourier(48000.0f);
    NoiseSource source(GetParam().colour, 3);
    for (double dbfs : {-60.0, -30.0, -6.0})
        for (int w = 0; w < 100; ++w) {
            const auto window = source.window(dbfs);
            ASSERT_EQ(fourier.frequencyFromBuffer(window.data(), kN), kNoPitch)
                << dbfs << " dBFS, window " << w;
            ASSERT_FALSE(fourier.confidence());
        }
}

INSTANTIATE_TEST_SUITE_P(Colours, PreciseNoiseTest,
                         ::testing::Values(NoiseCase{"white", Colour::white},
                                           NoiseCase{"pink", Colour::pink},
                                           NoiseCase{"brown", Colour::brown}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PreciseFourierTest, SilenceDitherAndAConstantHaveNoPitch) {
    KTPreciseFourier fourier(44100.0f);
    std::vector<float> window(kN, 0.0f);
    EXPECT_EQ(fourier.frequencyFromBuffer(window.data(), kN), kNoPitch);
    window.assign(kN, 0.3f);
    EXPECT_EQ(fourier.frequencyFromBuffer(window.data(), kN), kNoPitch);
    std::mt19937 generator(5);
    std::uniform_real_distribution<float> lsb(-1.0f / 32768, 1.0f / 32768);
    for (int w = 0; w < 20; ++w) {
        for (float& x : window)
            x = lsb(generator) + lsb(generator);
        EXPECT_EQ(fourier.frequencyFromBuffer(window.data(), kN), kNoPitch);
    }
}

// --- The classic estimator's gate -----------------------------------------

TEST(PreciseFourierTest, GatesExactlyTheWindowsTheClassicEstimatorGates) {
    KTPreciseFourier precise(44100.0f);
    KTFourier classic(44100.0f);
    // From well below to just above the level at which a 110 Hz tone's
    // strongest bin reaches the minimum amplitude of 2.
    int pitched = 0;
    for (double amplitude = 2e-4; amplitude < 8e-4; amplitude *= 1.05) {
        SCOPED_TRACE(amplitude);
        const auto window = testsignal::tone({{110.0, amplitude}}, 44100);
        const float p = precise.frequencyFromBuffer(window.data(), kN);
        const bool classicHasPitch = classic.frequencyFromBuffer(window.data(), kN) != kNoPitch;
        EXPECT_EQ(p != kNoPitch, classicHasPitch);
        if (classicHasPitch) {
            EXPECT_NEAR(cents(p, 110.0), 0.0, 1.0);
            ++pitched;
        }
    }
    EXPECT_GT(pitched, 3);
}

TEST(PreciseFourierTest, MinimumAmplitudeKeepsItsMeaning) {
    LogCapture log(1);
    KTPreciseFourier fourier(44100.0f);
    EXPECT_EQ(fourier.minAmplitude(), 2.0f);
    EXPECT_EQ(fourier.minHarmonic(), 5.0f);
    const auto window = testsignal::tone({{146.83, 0.01}}, 44100);
    // The strongest bin holds about (0.01 * 8192 / 2)^2 = 1678.
    EXPECT_NEAR(fourier.frequencyFromBuffer(window.data(), kN), 146.83, 0.1);
    fourier.setMinAmplitude(2000.0f);
    EXPECT_EQ(fourier.frequencyFromBuffer(window.data(), kN), kNoPitch);
    fourier.setMinHarmonic(7.0f);
    EXPECT_EQ(fourier.minHarmonic(), 7.0f);
    EXPECT_EQ(log.take(), (std::vector<std::string>{"setMinAmplitude: 2000.000000",
                                                    "setMinHarmonic: 7.000000"}));
}

// --- The interface it shares with the classic estimator ---------------------

TEST(PreciseFourierTest, SpectrumListIsTheClassicOne) {
    KTPreciseFourier precise(48000.0f);
    KTFourier classic(48000.0f);
    const auto window = withWhiteNoise(
        testsignal::tone({{110.0, 0.2}, {220.0, 0.3, 1.0}, {330.0, 0.1, 2.0}}, 48000), 30.0, 9);
    const auto a = precise.amplitudesFromBuffer(window.data(), kN);
    const auto b = classic.amplitudesFromBuffer(window.data(), kN);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->size(), b->size());
    const float peak = *std::max_element(b->begin(), b->end());
    for (size_t i = 0; i < a->size(); ++i)
        EXPECT_NEAR((*a)[i], (*b)[i], 1e-5f * peak) << "bin " << classic.lowFilter() + int(i);
    EXPECT_EQ(precise.lowFilter(), classic.lowFilter());
    EXPECT_EQ(precise.highFilter(), classic.highFilter());
}

TEST(PreciseFourierTest, WrongLengthIsLoggedAndGivesNoResult) {
    LogCapture log(2);
    KTPreciseFourier fourier(44100.0f);
    const std::vector<float> window(kN + 1, 0.5f);
    const std::string wrongLength =
        "- (float) frequencyFromBuffer: inLegth does not equal fourierArrayLength";
    for (unsigned length : {kN - 1, kN + 1, 0u}) {
        EXPECT_EQ(fourier.frequencyFromBuffer(window.data(), length), kNoPitch);
        EXPECT_FALSE(fourier.amplitudesFromBuffer(window.data(), length));
        EXPECT_EQ(log.take(), (std::vector<std::string>{wrongLength, wrongLength}));
    }
}

TEST(PreciseFourierTest, RefusesTheRatesTheClassicEstimatorRefuses) {
    for (const auto& [rate, description] :
         {std::pair{400.0f, "highFilter wrong"}, std::pair{0.0f, "lowFilter wrong"}}) {
        try {
            KTPreciseFourier fourier(rate);
            ADD_FAILURE() << "no failure at rate " << rate;
        } catch (const KTInternalInconsistencyException& e) {
            EXPECT_EQ(e.description(), description);
        }
    }
}

TEST(PreciseFourierTest, NewRateMeasuresAtThatRate) {
    KTPreciseFourier fourier(44100.0f);
    fourier.setSamplingRate(48000.0f);
    const auto window = testsignal::tone({{196.0, 0.4}}, 48000);
    EXPECT_NEAR(cents(fourier.frequencyFromBuffer(window.data(), kN), 196.0), 0.0, 1.0);
}

TEST(PreciseFourierTest, BothKindsAreMadeOnSeveralThreadsAtOnce) {
    // Both plan on FFTW's one single-precision planner.
    const auto window = testsignal::tone({{110.0, 0.5}}, 44100);
    std::vector<float> precise(6), classic(6);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < precise.size(); ++i)
        threads.emplace_back([&, i] {
            for (int round = 0; round < 10; ++round) {
                precise[i] = KTPreciseFourier(44100.0f).frequencyFromBuffer(window.data(), kN);
                classic[i] = KTFourier(44100.0f).frequencyFromBuffer(window.data(), kN);
            }
        });
    for (std::thread& t : threads)
        t.join();
    const float expected = KTFourier(44100.0f).frequencyFromBuffer(window.data(), kN);
    for (size_t i = 0; i < precise.size(); ++i) {
        EXPECT_NEAR(cents(precise[i], 110.0), 0.0, 1.0);
        EXPECT_EQ(classic[i], expected);
    }
}

TEST(PitchEstimatorTest, KindsByNameMakeTheirEstimator) {
    for (KTPitchEstimatorKind kind :
         {KTPitchEstimatorKind::precise, KTPitchEstimatorKind::classic}) {
        EXPECT_EQ(KTPitchEstimatorKindNamed(KTPitchEstimatorName(kind)), kind);
        EXPECT_EQ(KTMakePitchEstimator(kind, 44100.0f)->kind(), kind);
    }
    EXPECT_STREQ(KTPitchEstimatorName(KTPitchEstimatorKind::precise), "precise");
    EXPECT_FALSE(KTPitchEstimatorKindNamed("Precise"));
    EXPECT_FALSE(KTPitchEstimatorKindNamed(""));
}

} // namespace
