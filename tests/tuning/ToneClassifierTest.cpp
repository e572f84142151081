/*
 * Checks which of six strings a frequency is assigned to and how many steps it lies from a
 * string's target. Each test builds its tones with KTTone::guitarTonesWithFrequencies, then asks
 * autoNote for the string, or autoDifference and differenceForGuitarNote for the distance.
 */
#include "tuning/tones/KTToneClassifier.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

const std::vector<float> kStandard = {82.41f, 110.0f, 146.83f, 196.0f, 246.94f, 329.63f};

KTToneList standardTones() {
    // Dereferenced unchecked: kStandard has the six entries that a list needs.
    return *KTTone::guitarTonesWithFrequencies(kStandard, 0.0f);
}

struct NoteCase {
    const char* what;
    float frequency;
    int note;
};

class AutoNoteTest : public ::testing::TestWithParam<NoteCase> {};

TEST_P(AutoNoteTest, CascadeFromTheTopOverFloors) {
    EXPECT_EQ(KTToneClassifier::autoNote(standardTones(), GetParam().frequency), GetParam().note);
}

// Read from the list itself, so the boundary cases hit the floor to the last bit. Both are set up
// before main and need kStandard, which must stay declared above them.
const float kFloor1 = standardTones()[1].floor();
const float kFloor5 = standardTones()[5].floor();

// A string is taken only when the pitch is strictly above its floor: the floor itself belongs to
// the string below, the next float up to the string. Whatever passes no floor, NaN included, ends
// at string 0.
INSTANTIATE_TEST_SUITE_P(
    Standard, AutoNoteTest,
    ::testing::Values(NoteCase{"A_string", 100.0f, 1}, NoteCase{"equal_to_floor_1", kFloor1, 0},
                      NoteCase{"just_above_floor_1", std::nextafter(kFloor1, 1000.0f), 1},
                      NoteCase{"equal_to_floor_5", kFloor5, 4},
                      NoteCase{"far_above_every_top", 500.0f, 5},
                      NoteCase{"no_pitch_value", 1.0f, 0}, NoteCase{"zero", 0.0f, 0},
                      NoteCase{"nan", std::numeric_limits<float>::quiet_NaN(), 0},
                      NoteCase{"below_floor_0", 60.0f, 0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(ToneClassifier, DescendingListPicksFirstFloorFromTheTop) {
    const std::vector<float> descending = {329.63f, 246.94f, 196.0f, 146.83f, 110.0f, 82.41f};
    const auto tones = KTTone::guitarTonesWithFrequencies(descending, 0.0f);
    // Tone 5 (82.41 Hz) has the lowest floor, so it takes nearly everything.
    EXPECT_EQ(KTToneClassifier::autoNote(tones, 300.0f), 5);
}

TEST(ToneClassifier, DifferencesAreStepsFromTheStringsTarget) {
    const KTToneList tones = standardTones();
    const float sharpD = static_cast<float>(146.83 * 1.059463094359293);
    EXPECT_NEAR(KTToneClassifier::differenceForGuitarNote(tones, sharpD, 2), 1.0f, 1e-5);
    // 12 * log2(1 / 82.41) is about -76.4 steps.
    EXPECT_NEAR(KTToneClassifier::differenceForGuitarNote(tones, 1.0f, 0), -76.3f, 0.1);
    EXPECT_LT(KTToneClassifier::autoDifference(tones, 100.0f, 1), 0.0f) << "flat";
    EXPECT_GT(KTToneClassifier::autoDifference(tones, 115.0f, 1), 0.0f) << "sharp";
}

TEST(ToneClassifier, AutoDifferenceStaysOnTheGivenString) {
    const KTToneList tones = standardTones();
    // 100 Hz is string 1 by range, but the last choice was string 3.
    EXPECT_EQ(KTToneClassifier::autoDifference(tones, 100.0f, 3),
              KTToneClassifier::differenceForGuitarNote(tones, 100.0f, 3));
}

TEST(ToneClassifier, WithoutTonesEveryToneReadsAsZero) {
    const std::optional<KTToneList> none =
        KTTone::guitarTonesWithFrequencies(std::vector<float>{110.0f}, 0.0f);
    ASSERT_FALSE(none);
    // A missing tone counts as floor 0 and target 0: 0.5 is above the first floor tried, while 0
    // and -3 pass none. A distance from target 0 divides by zero, so it is not finite.
    EXPECT_EQ(KTToneClassifier::autoNote(none, 0.5f), 5);
    EXPECT_EQ(KTToneClassifier::autoNote(none, 0.0f), 0);
    EXPECT_EQ(KTToneClassifier::autoNote(none, -3.0f), 0);
    EXPECT_FALSE(std::isfinite(KTToneClassifier::autoDifference(none, 110.0f, 0)));
    EXPECT_FALSE(std::isfinite(KTToneClassifier::differenceForGuitarNote(none, 110.0f, 4)));
}

} // namespace
