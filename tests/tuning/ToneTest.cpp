/*
 * Checks the arithmetic under the choice of a string: the distance in steps between two
 * frequencies, the shift of a tone by half steps, and the floors and tops that a list of six tones
 * gets from its neighbours. EXPECT_EQ stands where the result must match to the last bit, a
 * tolerance where the expected number is itself rounded or computed another way.
 */
#include "tests/support/TestNames.h"
#include "tuning/tones/KTTone.h"
#include "tuning/worker/KTFrequency.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

const std::vector<float> kStandard = {82.41f, 110.0f, 146.83f, 196.0f, 246.94f, 329.63f};

struct StepCase {
    float a, b, steps;
};

class StepDistanceTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepDistanceTest, StepsFromSecondUpToFirst) {
    const StepCase& c = GetParam();
    EXPECT_NEAR(KTFrequency::differenceInStepsBetweenFrequency(c.a, c.b), c.steps, 1e-5);
}

// Swapping the two frequencies flips the sign. 466.16 is a rounded value a little under a full
// step above 440, hence 0.99986 and not 1.
INSTANTIATE_TEST_SUITE_P(
    Octaves, StepDistanceTest,
    ::testing::Values(StepCase{440.0f, 220.0f, 12.0f}, StepCase{220.0f, 440.0f, -12.0f},
                      StepCase{466.16f, 440.0f, 0.99986f}, StepCase{440.0f, 440.0f, 0.0f}),
    [](const auto& info) {
        return testNamePart(info.param.a) + "_over_" + testNamePart(info.param.b);
    });

TEST(StepDistance, RoundsThroughFloatQuotientAndDoubleLogarithm) {
    const float a = 329.63f, b = 82.41f;
    // The quotient is rounded to float before the logarithm is taken in double. Dividing in double
    // instead could change the last bit, which EXPECT_EQ does not forgive.
    const float quotient = a / b;
    const float expected = static_cast<float>(std::log10(double(quotient)) / 0.02508583297199754);
    EXPECT_EQ(KTFrequency::differenceInStepsBetweenFrequency(a, b), expected);
}

TEST(StepDistance, ZeroTargetIsNotFinite) {
    // 100 / 0 is infinite and so is its logarithm; 0 / 100 is 0, whose logarithm is minus
    // infinity. Neither throws, so a caller has to test the result with isfinite.
    EXPECT_FALSE(std::isfinite(KTFrequency::differenceInStepsBetweenFrequency(100.0f, 0.0f)));
    EXPECT_FALSE(std::isfinite(KTFrequency::differenceInStepsBetweenFrequency(0.0f, 100.0f)));
}

TEST(Tone, HalfStepsMoveTheFrequency) {
    const KTTone a = KTTone::toneWithFrequency(110.0f);
    EXPECT_EQ(a.frequencyWithHalfSteps(0.0f), 110.0f);
    EXPECT_FLOAT_EQ(a.frequencyWithHalfSteps(12.0f), 220.0f);
    EXPECT_FLOAT_EQ(a.frequencyWithHalfSteps(-12.0f), 55.0f);
    // A single tone has no neighbours, so its range is just its own frequency; floor and top move
    // apart only in a list.
    EXPECT_EQ(a.top(), 110.0f);
    EXPECT_EQ(a.floor(), 110.0f);
}

TEST(Tone, ShiftedToneIsRoundedOnceFromDouble) {
    const float f = 82.41f, s = -1.0f;
    // Power and product stay in double and are rounded to float once, at the end. Rounding the
    // power first could give a different last bit.
    const float expected = static_cast<float>(double(f) * std::pow(1.059463094359293, double(s)));
    const KTTone t = KTTone::toneWithFrequency(f, s);
    EXPECT_EQ(t.frequency(), expected);
    EXPECT_EQ(t.floor(), expected);
    EXPECT_EQ(t.top(), expected);
}

TEST(GuitarTones, OnlySixFrequenciesMakeAList) {
    for (size_t n : {0u, 1u, 5u, 7u}) {
        const std::vector<float> frequencies(n, 110.0f);
        EXPECT_FALSE(KTTone::guitarTonesWithFrequencies(frequencies, 0.0f)) << n;
    }
    const auto tones = KTTone::guitarTonesWithFrequencies(kStandard, 0.0f);
    ASSERT_TRUE(tones);
    ASSERT_EQ(tones->size(), 6u);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ((*tones)[i].frequency(), kStandard[i]);
}

TEST(GuitarTones, KeepsTheGivenOrder) {
    const std::vector<float> unordered = {329.63f, 82.41f, 196.0f, 110.0f, 246.94f, 146.83f};
    const auto tones = KTTone::guitarTonesWithFrequencies(unordered, 0.0f);
    ASSERT_TRUE(tones);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ((*tones)[i].frequency(), unordered[i]);
    // The boundary lies at sqrt(329.63 * 82.41), about 164.8 Hz, well above the 82.41 Hz target.
    // Code that uses a list therefore cannot count on floor <= frequency <= top unless the targets
    // ascend.
    EXPECT_GT((*tones)[1].floor(), (*tones)[1].frequency()) << "no validation: floor above target";
}

TEST(GuitarTones, StandardTuningBoundaries) {
    const auto tones = KTTone::guitarTonesWithFrequencies(kStandard, 0.0f);
    ASSERT_TRUE(tones);
    // The first floor lies 2.5 steps below 82.41; each later one is the geometric mean of two
    // neighbouring targets, such as sqrt(82.41 * 110) = 95.21.
    const float floors[] = {71.33f, 95.21f, 127.09f, 169.64f, 220.00f, 285.30f};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_NEAR((*tones)[i].floor(), floors[i], 0.005) << i;
    EXPECT_NEAR((*tones)[0].top(), 95.21f, 0.005);
}

// One step down takes string 1 from 110 to 103.83 Hz, but the boundary below it only from 95.21 to
// 92.50, half a step. The outermost floor goes the whole step, since it hangs on its own target
// alone: 2.5 steps below 77.78 Hz.
TEST(GuitarTones, DetuneMovesInnerBoundariesByHalfTheSteps) {
    const auto tones = KTTone::guitarTonesWithFrequencies(kStandard, -1.0f);
    ASSERT_TRUE(tones);
    EXPECT_NEAR((*tones)[0].frequency(), 77.78f, 0.005);
    EXPECT_NEAR((*tones)[1].frequency(), 103.83f, 0.005);
    EXPECT_NEAR((*tones)[0].top(), 92.50f, 0.005);
    EXPECT_NEAR((*tones)[1].floor(), 92.50f, 0.005);
    EXPECT_NEAR((*tones)[0].floor(), 67.33f, 0.005);
}

class DetunedListTest : public ::testing::TestWithParam<float> {};

TEST_P(DetunedListTest, RangesTileAndOuterMarginsAreExact) {
    const float s = GetParam();
    const auto tones = KTTone::guitarTonesWithFrequencies(kStandard, s);
    ASSERT_TRUE(tones);
    const KTToneList& t = *tones;
    EXPECT_EQ(t[0].floor(), t[0].frequencyWithHalfSteps(-2.5f));
    EXPECT_EQ(t[5].top(), t[5].frequencyWithHalfSteps(2.5f));
    for (size_t i = 0; i < 5; ++i) {
        // EXPECT_FLOAT_EQ allows four units in the last place, so the two neighbours need not
        // agree on their boundary bit for bit.
        EXPECT_FLOAT_EQ(t[i].top(), t[i + 1].floor()) << i;
        // The shared boundary sits at sqrt(f(i) f(i+1) ratio^s): the targets
        // move by s steps, the boundary between them by s/2 only.
        const double boundary =
            std::sqrt(double(kStandard[i]) * kStandard[i + 1] * std::pow(1.059463094359293, s));
        EXPECT_NEAR(t[i].top(), boundary, 1e-5 * boundary) << i;
    }
}

// testNamePart turns -0.5 into "Minus0_5", as GoogleTest accepts neither a minus nor a dot in a
// name.
INSTANTIATE_TEST_SUITE_P(Detunes, DetunedListTest, ::testing::Values(0.0f, -1.0f, 2.0f, -0.5f),
                         [](const auto& info) { return "Detune" + testNamePart(info.param); });

// Strings 1 and 2 meet exactly at 110 Hz. As a string is taken only above its floor, a pitch of
// exactly 110 Hz goes to string 1.
TEST(GuitarTones, EqualNeighboursShareTheirTargetAsBoundary) {
    const std::vector<float> frequencies = {82.41f, 110.0f, 110.0f, 196.0f, 246.94f, 329.63f};
    const auto tones = KTTone::guitarTonesWithFrequencies(frequencies, 0.0f);
    ASSERT_TRUE(tones);
    EXPECT_EQ((*tones)[1].top(), 110.0f);
    EXPECT_EQ((*tones)[2].floor(), 110.0f);
}

// Goes through the overload that takes a finished list. Exact equality shows that building from
// such a list again, with no detune, adds no rounding drift to targets or limits.
TEST(GuitarTones, RebuildingWithoutDetuneIsIdempotent) {
    const auto once = KTTone::guitarTonesWithFrequencies(kStandard, 0.0f);
    ASSERT_TRUE(once);
    const auto twice = KTTone::guitarTonesWithFrequencies(*once, 0.0f);
    ASSERT_TRUE(twice);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ((*twice)[i].frequency(), (*once)[i].frequency());
        EXPECT_EQ((*twice)[i].floor(), (*once)[i].floor());
        EXPECT_EQ((*twice)[i].top(), (*once)[i].top());
    }
}

} // namespace
