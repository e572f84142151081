/*
 * Feeds KTFourier windows with chosen powers on chosen bins, so that the expected pitch can be
 * worked out by hand, and then tones, constants and impulses. The search cases run on both FFTW
 * and KTfft, which have to give the same pitch. Construction derives the band of bins from the
 * sampling rate and throws when that fails, while a wrong buffer length is only logged. The log
 * tests depend on the order of calls, since take() hands over the lines caught so far and leaves
 * the capture empty.
 */
#include "LogCapture.h"
#include "TestSignals.h"
#include "analysis/KTFourier.h"
#include "framework/KTException.h"
#include "tests/support/TestNames.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <thread>

namespace {

using testsignal::BinPower;
using testsignal::kN;
using testsignal::Partial;

// What frequencyFromBuffer answers for silence or a wrong length. The band starts near 50 Hz, so a
// found pitch cannot be mistaken for it.
constexpr float kNoPitch = 1.0f;
// Compared whole with the logged line, so it must match the logger's text letter for letter.
// amplitudesFromBuffer logs the same text.
const std::string kWrongLength =
    "- (float) frequencyFromBuffer: inLegth does not equal fourierArrayLength";

std::string transformName(const ::testing::TestParamInfo<KTFourierTransform>& info) {
    return info.param == KTFourierTransform::platform ? "fftw" : "KTfft";
}

// --- Peak search, on both transforms -------------------------------------

struct PeakCase {
    const char* name;
    std::vector<BinPower> bins;
    float expectedHz; // at 44100 Hz
};

class FourierPeakTest : public ::testing::TestWithParam<std::tuple<KTFourierTransform, PeakCase>> {
};

TEST_P(FourierPeakTest, FindsTheFundamentalPair) {
    const auto& [transform, c] = GetParam();
    KTFourier fourier(44100.0f, transform);
    const std::vector<float> window = testsignal::powersOnBins(c.bins);
    // A bin is about 5.38 Hz wide at this rate, so a tolerance of 0.001 Hz also pins the 0.12 bin
    // that is added to the centre.
    EXPECT_NEAR(fourier.frequencyFromBuffer(window.data(), kN), c.expectedHz, 1e-3);
}

// The centre is weighted by power: 300 on bin 20 and 100 on bin 21 give (20 * 300 + 21 * 100) /
// 400 = 20.25, and 44100 * 20.37 / 8192 = 109.658 Hz. In the weak octave case, power 3 passes the
// gate of 2 but stays below the harmonic threshold of 5, so the search goes on and bin 40 wins
// with 44100 * 40.12 / 8192 = 215.978 Hz.
const PeakCase kPeakCases[] = {
    // 44100 * 20.12 / 8192: the pair 19, 20 with its centre on bin 20.
    {"OnlyBin20", {{20, 100}}, 108.312f},
    {"OctaveAboveStopsTheSearch", {{20, 100}, {40, 400}}, 108.312f},
    {"StrongerPeakBelowTheOctaveWins", {{20, 100}, {36, 400}}, 194.445f},
    {"WeakOctaveIsNoHarmonic", {{20, 3}, {40, 4.5}}, 215.978f},
    {"CentreOfGravityOfThePair", {{20, 300}, {21, 100}}, 109.658f},
    {"EqualPairCentresBetweenBins", {{20, 100}, {21, 100}}, 111.004f},
    {"PowerBelowTheGateCountsAsZero", {{20, 1.9}}, kNoPitch},
    {"PowerOutsideTheBandIsIgnored", {{8, 1e6}, {93, 1e6}, {400, 1e6}}, kNoPitch},
    {"BandNeighboursDoNotPullTheCentre", {{8, 1e6}, {20, 100}, {93, 1e6}}, 108.312f},
    {"Silence", {}, kNoPitch},
};

// Combine runs every case on both transforms, so the test name needs the transform as well as the
// case name to stay unique.
INSTANTIATE_TEST_SUITE_P(Cases, FourierPeakTest,
                         ::testing::Combine(::testing::Values(KTFourierTransform::platform,
                                                              KTFourierTransform::fallback),
                                            ::testing::ValuesIn(kPeakCases)),
                         [](const auto& info) {
                             return std::string(std::get<1>(info.param).name) + "_" +
                                    (std::get<0>(info.param) == KTFourierTransform::platform
                                         ? "fftw"
                                         : "KTfft");
                         });

// --- Filters and construction ---------------------------------------------

struct FilterCase {
    float rate;
    int low, high;
};

class FourierFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FourierFilterTest, BandRunsFrom50To500HzAndIsTheSpectrumList) {
    const auto [rate, low, high] = GetParam();
    KTFourier fourier(rate);
    EXPECT_EQ(fourier.lowFilter(), low);
    EXPECT_EQ(fourier.highFilter(), high);
    const std::vector<float> window = testsignal::powersOnBins({{unsigned(low), 100}});
    const auto list = fourier.amplitudesFromBuffer(window.data(), kN);
    ASSERT_TRUE(list);
    // Both ends of the band are included: bins 9 to 92 make 84 entries, and entry 0 is the bin
    // lowFilter().
    ASSERT_EQ(list->size(), size_t(high - low + 1));
    EXPECT_NEAR(list->front(), 100.0f, 1e-2);
    // Compared exactly, so rounding residue that the transform leaves in the other bins must not
    // show up in the list.
    for (size_t i = 1; i < list->size(); ++i)
        ASSERT_EQ((*list)[i], 0.0f) << "bin " << low + int(i);
}

// Band edges are rounded down: at 44100 Hz, 50 * 8192 / 44100 = 9.29 gives 9 and 500 * 8192 /
// 44100 = 92.88 gives 92.
INSTANTIATE_TEST_SUITE_P(Rates, FourierFilterTest,
                         ::testing::Values(FilterCase{44100, 9, 92}, FilterCase{48000, 8, 85},
                                           FilterCase{96000, 4, 42}),
                         [](const auto& info) { return "Rate" + testNamePart(info.param.rate); });

struct BadRateCase {
    float rate;
    const char* description;
};

class FourierBadRateTest : public ::testing::TestWithParam<BadRateCase> {};

TEST_P(FourierBadRateTest, ConstructionFailsWithTheFixedDescription) {
    try {
        KTFourier fourier(GetParam().rate);
        // Reached only when the constructor does not throw. An exception of another type is not
        // caught below and fails the test through gtest.
        FAIL() << "no failure at rate " << GetParam().rate;
    } catch (const KTInternalInconsistencyException& e) {
        EXPECT_EQ(e.description(), GetParam().description);
        EXPECT_FALSE(e.method().empty());
        EXPECT_FALSE(e.file().empty());
    }
}

// At 500 Hz the upper edge would be bin 8192, just past the last one, and at 50 Hz the lower edge
// is. The low edge is reported first, since at 50 Hz both are out of range. At -1e9 the low edge
// is about -0.0004, which would truncate to bin 0, so looking for negative bins alone would not
// catch it.
INSTANTIATE_TEST_SUITE_P(
    Rates, FourierBadRateTest,
    ::testing::Values(BadRateCase{400, "highFilter wrong"}, BadRateCase{500, "highFilter wrong"},
                      BadRateCase{0, "lowFilter wrong"}, BadRateCase{50, "lowFilter wrong"},
                      BadRateCase{-44100, "lowFilter wrong"}, BadRateCase{-1e9f, "lowFilter wrong"},
                      BadRateCase{std::numeric_limits<float>::quiet_NaN(), "lowFilter wrong"}),
    [](const auto& info) { return "Rate" + testNamePart(info.param.rate); });

TEST(FourierTest, RateJustAbove500HzIsAccepted) {
    KTFourier fourier(500.5f);
    // The upper edge, 500 * 8192 / 500.5 = 8183.8, still lies below 8192.
    EXPECT_EQ(fourier.lowFilter(), 818);
    EXPECT_EQ(fourier.highFilter(), 8183);
}

TEST(FourierTest, NewRateConvertsBinsButKeepsTheFilters) {
    KTFourier fourier(44100.0f);
    fourier.setSamplingRate(48000.0f);
    EXPECT_EQ(fourier.samplingRate(), 48000.0f);
    // An estimator constructed at 48000 Hz would have 8 and 85. The setter changes only how a bin
    // is converted to Hz, here 117.89 Hz for the same window.
    EXPECT_EQ(fourier.lowFilter(), 9);
    EXPECT_EQ(fourier.highFilter(), 92);
    const std::vector<float> window = testsignal::powersOnBins({{20, 100}});
    EXPECT_NEAR(fourier.frequencyFromBuffer(window.data(), kN), 48000 * 20.12 / 8192, 1e-3);
}

// --- Thresholds and logging -----------------------------------------------

TEST(FourierTest, ThresholdSettersLogAndTakeEffect) {
    LogCapture log(1);
    KTFourier fourier(44100.0f);
    EXPECT_EQ(fourier.minAmplitude(), 2.0f);
    EXPECT_EQ(fourier.minHarmonic(), 5.0f);
    const std::vector<float> octave = testsignal::powersOnBins({{20, 100}, {40, 400}});

    // Bin 20 with its power of 100 is now too weak for its octave to end the search, so the
    // stronger bin 40 is taken.
    fourier.setMinHarmonic(500.0f);
    EXPECT_NEAR(fourier.frequencyFromBuffer(octave.data(), kN), 215.978f, 1e-3);
    // Both powers, 100 and 400, now fall under the gate, which leaves nothing to find.
    fourier.setMinAmplitude(450.0f);
    EXPECT_EQ(fourier.frequencyFromBuffer(octave.data(), kN), kNoPitch);
    EXPECT_EQ(fourier.minHarmonic(), 500.0f);
    EXPECT_EQ(fourier.minAmplitude(), 450.0f);
    // The list is exact, so neither construction nor the searches may log anything at level 1.
    EXPECT_EQ(log.take(), (std::vector<std::string>{"setMinHarmonic: 500.000000",
                                                    "setMinAmplitude: 450.000000"}));
}

TEST(FourierTest, PitchIsLoggedAtLevel9WithoutTheCorrection) {
    LogCapture log(9);
    KTFourier fourier(44100.0f);
    const std::vector<float> window = testsignal::powersOnBins({{20, 100}});
    fourier.frequencyFromBuffer(window.data(), kN);
    // The logged value is 44100 * 20 / 8192 = 107.666 Hz, while the returned one includes the 0.12
    // bin and is 108.312 Hz.
    EXPECT_EQ(log.take(), std::vector<std::string>{"samplingRate: 44100.000000; centerFreq: "
                                                   "20.000000; fourierArrayLength: 8192; Freq: "
                                                   "107.666016"});
    log.setLevel(8);
    fourier.frequencyFromBuffer(window.data(), kN);
    EXPECT_TRUE(log.take().empty());
}

class FourierLengthTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(FourierLengthTest, WrongLengthIsLoggedAndGivesNoResult) {
    LogCapture log(1);
    KTFourier fourier(44100.0f);
    // One sample longer than the window, so the data covers even the largest length passed in.
    const std::vector<float> window(kN + 1, 0.5f);
    EXPECT_EQ(fourier.frequencyFromBuffer(window.data(), GetParam()), kNoPitch);
    EXPECT_EQ(log.take(), std::vector<std::string>{kWrongLength});

    EXPECT_FALSE(fourier.amplitudesFromBuffer(window.data(), GetParam()));
    EXPECT_TRUE(log.take().empty()) << "the spectrum logs only from level 2";
    log.setLevel(2);
    EXPECT_FALSE(fourier.amplitudesFromBuffer(window.data(), GetParam()));
    EXPECT_EQ(log.take(), std::vector<std::string>{kWrongLength});
}

INSTANTIATE_TEST_SUITE_P(Lengths, FourierLengthTest, ::testing::Values(kN - 1, kN + 1, 0u),
                         [](const auto& info) { return "Length" + std::to_string(info.param); });

// --- Real tones and the two transforms --------------------------------------

class FourierTransformTest : public ::testing::TestWithParam<KTFourierTransform> {};

TEST_P(FourierTransformTest, ToneWithStrongOctaveGivesItsFundamental) {
    KTFourier fourier(48000.0f, GetParam());
    // A low E whose second harmonic is stronger than the fundamental.
    const std::vector<float> window =
        testsignal::tone({{82.41, 0.1}, {164.82, 0.3}, {247.23, 0.1}}, 48000);
    // The tolerance is half a bin, about 2.9 Hz, so an answer at the octave, 164.82 Hz, fails
    // clearly.
    EXPECT_NEAR(fourier.frequencyFromBuffer(window.data(), kN), 82.41, 48000.0 / kN / 2);
}

TEST_P(FourierTransformTest, ConstantAndImpulseInput) {
    KTFourier fourier(44100.0f, GetParam());
    // A constant lives in bin 0 only; a small impulse spreads a power of 1
    // (below the gate) over every bin.
    std::vector<float> window(kN, 0.3f);
    EXPECT_EQ(fourier.frequencyFromBuffer(window.data(), kN), kNoPitch);
    window.assign(kN, 0.0f);
    window[0] = 1.0f;
    EXPECT_EQ(fourier.frequencyFromBuffer(window.data(), kN), kNoPitch);
    // A strong impulse puts the same power into every bin: the pair 8, 9
    // holds one band bin, the pair 9, 10 two, and later pairs are no stronger.
    window[0] = 10.0f;
    // Equal powers on bins 9 and 10 put the centre at 9.5, and the added 0.12 gives 9.62, about
    // 51.8 Hz.
    EXPECT_NEAR(fourier.frequencyFromBuffer(window.data(), kN), 44100 * 9.62 / 8192, 1e-3);
}

// hasAltivec() is expected to be true exactly when the platform transform, FFTW, is in use.
TEST_P(FourierTransformTest, ReportsWhichTransformItUses) {
    EXPECT_EQ(KTFourier(44100.0f, GetParam()).hasAltivec(),
              GetParam() == KTFourierTransform::platform);
}

INSTANTIATE_TEST_SUITE_P(Transforms, FourierTransformTest,
                         ::testing::Values(KTFourierTransform::platform,
                                           KTFourierTransform::fallback),
                         transformName);

TEST(FourierTest, FftwAndKTfftAgreeWithinFloatRounding) {
    KTFourier fftw(44100.0f), own(44100.0f, KTFourierTransform::fallback);
    std::mt19937 generator(7);
    std::normal_distribution<float> noise(0.0f, 0.01f);
    std::vector<std::vector<float>> windows = {
        testsignal::tone({{110.0, 0.2}, {220.0, 0.3}, {330.0, 0.1}}, 44100),
        testsignal::tone({{196.3, 0.5}}, 44100),
    };
    // The third window is the first one with noise added. push_back may take an element of the
    // same vector, even when the vector has to grow.
    windows.push_back(windows[0]);
    for (float& x : windows.back())
        x += noise(generator);
    for (const std::vector<float>& window : windows) {
        const auto a = fftw.amplitudesFromBuffer(window.data(), kN);
        const auto b = own.amplitudesFromBuffer(window.data(), kN);
        ASSERT_TRUE(a && b);
        ASSERT_EQ(a->size(), b->size());
        // Float rounding in a transform follows the largest values, not the bin at hand, so the
        // tolerance is relative to the strongest bin.
        const float peak = *std::max_element(a->begin(), a->end());
        for (size_t i = 0; i < a->size(); ++i)
            EXPECT_NEAR((*a)[i], (*b)[i], 1e-5f * peak) << "bin " << 9 + i;
        EXPECT_NEAR(fftw.frequencyFromBuffer(window.data(), kN),
                    own.frequencyFromBuffer(window.data(), kN), 1e-3);
    }
}

TEST(FourierTest, EstimatorsAreMadeAndUsedOnSeveralThreadsAtOnce) {
    // FFTW's planner is shared by the process; each reader's thread may make
    // its estimator while another one does.
    const std::vector<float> window = testsignal::powersOnBins({{20, 100}});
    std::vector<float> results(8);
    std::vector<std::thread> threads;
    // `i` is captured by value because the loop goes on changing it while the thread runs. Each
    // thread writes only its own element of `results`, which is never resized, so no lock is
    // needed.
    for (size_t i = 0; i < results.size(); ++i)
        threads.emplace_back([&, i] {
            for (int round = 0; round < 20; ++round) {
                KTFourier fourier(44100.0f);
                // Answering 0 when FFTW is not in use makes the check below fail instead of
                // passing on the other transform.
                results[i] =
                    fourier.hasAltivec() ? fourier.frequencyFromBuffer(window.data(), kN) : 0.0f;
            }
        });
    // Joining comes before the results are read, and destroying a thread that is still joinable
    // would end the process.
    for (std::thread& t : threads)
        t.join();
    for (float f : results)
        EXPECT_NEAR(f, 108.312f, 1e-3);
}

} // namespace
