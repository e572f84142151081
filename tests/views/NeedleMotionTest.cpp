#include "views/KTNeedleMotion.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr double kTick = 0.026; // the meter's timer

struct Response {
    double secondsToWithin3Cents = -1.0;
    double overshootCents = 0.0;
    bool monotonic = true;
};

// The needle at rest on `from` gets a reading of `to` at t = 0 and is
// looked at on every tick for two seconds, as the meter's timer would.
Response stepResponse(KTNeedleDamping damping, float fromCents, float toCents) {
    KTNeedleMotion motion(damping);
    motion.jumpTo(fromCents / 100.0f);
    motion.setTarget(toCents / 100.0f, 0.0);
    Response response;
    const double direction = toCents > fromCents ? 1.0 : -1.0;
    double last = fromCents;
    for (int tick = 1; tick * kTick <= 2.0; ++tick) {
        const double t = tick * kTick;
        const double cents = motion.advance(t) * 100.0;
        if (response.secondsToWithin3Cents < 0.0 && std::fabs(cents - toCents) <= 3.0)
            response.secondsToWithin3Cents = t;
        response.overshootCents = std::max(response.overshootCents, (cents - toCents) * direction);
        if ((cents - last) * direction < -1e-9)
            response.monotonic = false;
        last = cents;
    }
    return response;
}

struct StepCase {
    KTNeedleDamping damping;
    float from, to; // cents
};

class StepResponse : public ::testing::TestWithParam<StepCase> {};

// Normal and fast: within 3 cents of a new reading within 150 ms, from a
// few cents away to across the whole semitone scale, without overshoot.
TEST_P(StepResponse, SettlesWithin150MsWithoutOvershoot) {
    const auto [damping, from, to] = GetParam();
    const Response r = stepResponse(damping, from, to);
    ASSERT_GE(r.secondsToWithin3Cents, 0.0);
    EXPECT_LE(r.secondsToWithin3Cents, 0.150);
    EXPECT_LE(r.overshootCents, 1.0);
    EXPECT_TRUE(r.monotonic);
}

INSTANTIATE_TEST_SUITE_P(Dampings, StepResponse,
                         ::testing::Values(StepCase{KTNeedleDamping::normal, 0, 10},
                                           StepCase{KTNeedleDamping::normal, 12, -30},
                                           StepCase{KTNeedleDamping::normal, -320, 320},
                                           StepCase{KTNeedleDamping::fast, 0, 10},
                                           StepCase{KTNeedleDamping::fast, -320, 320}),
                         [](const auto& info) {
                             return std::string(info.param.damping == KTNeedleDamping::fast
                                                    ? "Fast"
                                                    : "Normal") +
                                    std::to_string(info.index);
                         });

TEST(NeedleMotion, SmoothGlidesAsItAlwaysHas) {
    const Response r = stepResponse(KTNeedleDamping::smooth, 0, 100);
    // 8% of the remaining way per tick: 97 cents take 43 ticks.
    EXPECT_NEAR(r.secondsToWithin3Cents, 43 * kTick, 1e-9);
    EXPECT_LE(r.overshootCents, 0.0);
}

// A reading while an ease is under way starts the next one from where the
// needle is: no jump back, no overshoot of either target.
TEST(NeedleMotion, ANewReadingMidwayEasesOnFromWhereTheNeedleIs) {
    KTNeedleMotion motion(KTNeedleDamping::normal);
    motion.jumpTo(0.0f);
    motion.setTarget(0.40f, 0.0);
    const float midway = motion.advance(0.026);
    ASSERT_GT(midway, 0.0f);
    ASSERT_LT(midway, 0.40f);
    motion.setTarget(0.20f, 0.03);
    float position = motion.advance(0.031);
    EXPECT_GE(position, midway) << "no jump back";
    for (double t = 0.052; t < 0.3; t += kTick) {
        const float next = motion.advance(t);
        EXPECT_GE(next, 0.20f - 0.0001f);
        EXPECT_LE(next, std::max(position, midway) + 1e-6f);
        position = next;
    }
    EXPECT_EQ(position, 0.20f);
    EXPECT_TRUE(motion.isAtRest());
}

} // namespace
