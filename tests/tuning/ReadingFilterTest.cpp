/*
 * Checks how single pitch readings become what the tuner shows, how a pluck is found in a sample
 * window, and how notes are named. The filter tests feed readings to one KTReadingFilter and
 * compare what each take() returns. The filter carries its string and its progress towards green
 * from call to call, so the order of the calls within a test is part of the test. The window and
 * note name tests keep no such state.
 */
#include "tuning/tones/KTNoteNames.h"
#include "tuning/tones/KTReadingFilter.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace {

using Reading = KTReadingFilter::Reading;

Reading steady(int target, float cents) {
    // Takes cents and stores steps, a hundred cents to the step. Whole cents are exact floats, so
    // the quotient rounds to the same value as the literal: 10 cents give exactly 0.10f, and the
    // tests can compare with EXPECT_EQ.
    return {true, false, target, cents / 100.0f};
}
Reading attack(int target, float cents) {
    return {true, true, target, cents / 100.0f};
}
const Reading kSilence{};

// A pluck of string 0 ten cents sharp whose attack window reads string 3
// at +11 cents (and one whose attack reads in tune): neither shows green,
// and the string moves only once a steady reading confirms it.
TEST(ReadingFilter, AnAttackWindowNeitherTurnsGreenNorChangesTheString) {
    KTReadingFilter filter(2);
    auto d = filter.take(attack(3, 11.0f));
    EXPECT_EQ(d.target, 2);
    EXPECT_FALSE(d.steps) << "not shown against the old string";
    EXPECT_FALSE(d.inTune);
    d = filter.take(steady(0, 10.0f));
    EXPECT_EQ(d.target, 0) << "within 35 cents: beyond doubt";
    EXPECT_EQ(d.steps, 0.10f);
    EXPECT_FALSE(d.inTune);

    // A new pluck whose attack reads two semitones above the shown string
    // (an A2 after an E4 read as E4 +198 cents): not shown until the next
    // reading names the string.
    d = filter.take(attack(0, 198.0f));
    EXPECT_EQ(d.target, 0);
    EXPECT_FALSE(d.steps);
    d = filter.take(steady(3, 3.0f));
    EXPECT_EQ(d.target, 3);
    EXPECT_EQ(d.steps, 0.03f);
    // Puts the filter back on string 0, so that the next attack names the string already shown.
    // Without this it would still stand on string 3.
    filter.reset(0);

    d = filter.take(attack(0, 1.0f));
    EXPECT_EQ(d.target, 0);
    EXPECT_EQ(d.steps, 0.01f) << "an attack within 35 cents of the string it names shows";
    EXPECT_FALSE(d.inTune) << "the attack of the same string, in tune";
    d = filter.take(steady(0, 1.0f));
    EXPECT_FALSE(d.inTune) << "one steady reading is not enough";
    // The second steady reading in a row, at 2 cents, turns green; the following one at 3 cents
    // ends it at once, with no second reading needed.
    d = filter.take(steady(0, -2.0f));
    EXPECT_TRUE(d.inTune);
    d = filter.take(steady(0, 3.0f));
    EXPECT_FALSE(d.inTune);
}

// Both -45 and 48 cents lie outside the 35 that settle a string at once. String 2 is named once,
// then string 3 takes its place as the candidate, and the reading at 47 cents confirms string 3.
TEST(ReadingFilter, ADoubtfulReadingNeedsASecondOneToMoveTheString) {
    KTReadingFilter filter(1);
    auto d = filter.take(steady(2, -45.0f));
    EXPECT_EQ(d.target, 1);
    EXPECT_FALSE(d.steps);
    d = filter.take(steady(3, 48.0f));
    EXPECT_EQ(d.target, 1) << "the two readings disagree";
    d = filter.take(steady(3, 47.0f));
    EXPECT_EQ(d.target, 3);
    EXPECT_EQ(d.steps, 0.47f);
    // A silence keeps the string.
    d = filter.take(kSilence);
    EXPECT_EQ(d.target, 3);
    EXPECT_FALSE(d.steps);
    EXPECT_EQ(filter.target(), 3);
}

TEST(ReadingFilter, AStringChosenByHandIsKeptAndStillNeedsTwoReadingsForGreen) {
    KTReadingFilter filter(4);
    auto d = filter.take(steady(4, 0.0f), false);
    EXPECT_FALSE(d.inTune);
    d = filter.take(steady(4, 1.0f), false);
    EXPECT_TRUE(d.inTune);
    // The returned value is not looked at; the call matters for what it does to the filter, which
    // has to collect two steady readings anew.
    d = filter.take(kSilence, false);
    d = filter.take(steady(4, 0.0f), false);
    EXPECT_FALSE(d.inTune) << "a silence starts over";
    d = filter.take(attack(4, -40.0f), false);
    EXPECT_EQ(d.steps, -0.40f) << "every attack shows on a string chosen by hand";
}

// A 110 Hz sine that decays from startSeconds on, with zeros before it. The window spans 8192 /
// 44100, about 0.186 seconds. A negative start means the string was already sounding: at -0.2 the
// envelope enters the window at 0.5 * exp(-0.6), about 0.27, and only falls from there.
std::vector<float> pluck(double startSeconds, double amplitude = 0.5) {
    constexpr double rate = 44100.0;
    std::vector<float> window(8192);
    for (size_t i = 0; i < window.size(); ++i) {
        const double t = double(i) / rate - startSeconds;
        window[i] = t < 0.0 ? 0.0f
                            : float(amplitude * std::exp(-t * 3.0) *
                                    std::sin(2.0 * std::numbers::pi * 110.0 * t));
    }
    return window;
}

TEST(WindowOnset, APluckInTheWindowIsAnOnsetAFadingStringIsNot) {
    EXPECT_TRUE(KTWindowHasOnset(pluck(0.05).data(), 8192));
    // Only the last 0.026 seconds hold sound, fewer than three periods of 110 Hz.
    EXPECT_TRUE(KTWindowHasOnset(pluck(0.16).data(), 8192)) << "late in the window";
    EXPECT_FALSE(KTWindowHasOnset(pluck(-0.2).data(), 8192)) << "ringing since before";
    EXPECT_FALSE(KTWindowHasOnset(pluck(-0.2, 0.0005).data(), 8192)) << "noise";
    std::vector<float> silence(8192, 0.0f);
    EXPECT_FALSE(KTWindowHasOnset(silence.data(), silence.size()));
}

struct TransposeCase {
    const char* name;
    int semitones;
    const char* shown;
};

class TransposedName : public ::testing::TestWithParam<TransposeCase> {};

TEST_P(TransposedName, FollowsTheDetune) {
    EXPECT_EQ(KTTransposedNoteName(GetParam().name, GetParam().semitones), GetParam().shown);
}

// C3 down and B3 up cross the octave number, which changes at C. A shift of 0 keeps the sharp sign
// as written, and a name without an octave comes back unchanged. The cases are named by index
// because "C#2" or an empty string is no valid test name.
INSTANTIATE_TEST_SUITE_P(
    Names, TransposedName,
    ::testing::Values(TransposeCase{"D2", -1, "C#2"}, TransposeCase{"E2", -1, "D#2"},
                      TransposeCase{"C3", -1, "B2"}, TransposeCase{"B3", 1, "C4"},
                      TransposeCase{"Eb2", 2, "F2"}, TransposeCase{"G\u266F3", 0, "G\u266F3"},
                      TransposeCase{"E4", -12, "E3"}, TransposeCase{"E", 1, "E"},
                      TransposeCase{"", 3, ""}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

struct NearestCase {
    float hz;
    float reference;
    const char* name;
    // long, because std::lround returns long and both sides of EXPECT_EQ then have one type.
    long cents;
};

class NearestNote : public ::testing::TestWithParam<NearestCase> {};

TEST_P(NearestNote, IsTheEqualTemperedNoteAtTheReferencePitch) {
    const auto note = KTNearestNoteForFrequency(GetParam().hz, GetParam().reference);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->name, GetParam().name);
    EXPECT_EQ(std::lround(note->steps * 100.0f), GetParam().cents);
}

// With A4 at 442 Hz, 440 Hz reads 1200 * log2(440 / 442), about -7.9, so -8 cents. 85 and 95 Hz
// lie close to the halfway point between two notes, where a slip in rounding would name the
// neighbour.
INSTANTIATE_TEST_SUITE_P(
    Notes, NearestNote,
    ::testing::Values(NearestCase{440.0f, 440.0f, "A4", 0}, NearestCase{442.0f, 442.0f, "A4", 0},
                      NearestCase{440.0f, 442.0f, "A4", -8}, NearestCase{27.5f, 440.0f, "A0", 0},
                      NearestCase{4186.0f, 440.0f, "C8", 0}, NearestCase{69.3f, 440.0f, "C#2", 0},
                      NearestCase{85.0f, 440.0f, "F2", -46}, NearestCase{95.0f, 440.0f, "F#2", 46}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// 27 Hz is only some 32 cents below A0 and 4300 Hz less than half a step above C8, yet neither
// gets the name of the end note. NaN fails every ordered comparison, so a range check has to be
// written in a way that turns it down.
TEST(NearestNote, NoneOutsideTheNamedRange) {
    EXPECT_FALSE(KTNearestNoteForFrequency(27.0f, 440.0f));
    EXPECT_FALSE(KTNearestNoteForFrequency(4300.0f, 440.0f));
    EXPECT_FALSE(KTNearestNoteForFrequency(1.0f, 440.0f));
    EXPECT_FALSE(KTNearestNoteForFrequency(std::nanf(""), 440.0f));
}

} // namespace
