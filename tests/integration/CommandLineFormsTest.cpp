// The command line as a user types it: options in any order, tuning names
// in any case or in part, a file input that ends, and every refusal in one
// "fretly: ..." line with a status that says it failed.
#include "FretlyProcess.h"
#include "GuitarSamples.h"
#include "tests/support/TestNames.h"

#include <gtest/gtest.h>

namespace {

const QString kSample = "fluidr3_p24_n45_b0_r48000.wav"; // the A string, 2.1 s at 48 kHz

// Returns an empty path when the sample is absent, so the caller must check it before use.
QString samplePath() {
    const auto sample = guitarSample(kSample);
    return sample ? sample->path : QString();
}

// The parameter is the whole command line, so each case is one ordering.
class OptionOrderTest : public ::testing::TestWithParam<QStringList> {};

// Each order must give the same result: no message, and one reading that starts with the same two
// fields.
TEST_P(OptionOrderTest, TheModeMayStandAnywhere) {
    const FretlyRun run = runFretly(GetParam());
    ASSERT_EQ(run.exitCode, 0) << run.err.join('\n').toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.join('\n').toStdString();
    // Follows from --count 1, and guards the access to the first line below.
    ASSERT_EQ(run.out.size(), 1);
    EXPECT_TRUE(run.out[0].startsWith("fretly-demo-guitar\t0\t")) << run.out[0].toStdString();
}

// The orders also mix in a single-dash preference and a tuning name in part. testNamePart turns
// the joined arguments into a test name, as googletest does not accept spaces and dashes there.
INSTANTIATE_TEST_SUITE_P(
    Orders, OptionOrderTest,
    ::testing::Values(QStringList{"--demo", "--listen", "--count", "1"},
                      QStringList{"--count", "1", "--listen", "--demo"},
                      QStringList{"-logLevel", "0", "--demo", "--count", "1", "--listen"},
                      QStringList{"--tuning", "standard", "--demo", "--listen", "--count", "1"}),
    [](const auto& info) { return testNamePart(info.param.join(' ').toStdString()); });

struct TuningNameCase {
    const char* name;
    const char* given;
    const char* lowString; // the note of string 0 in the tuning chosen
    bool saysSo;           // the fallback to the standard tuning, in one line
};

class TuningNameTest : public ::testing::TestWithParam<TuningNameCase> {};

// In manual mode every reading is measured against string 0, whose note
// names the tuning that was chosen.
TEST_P(TuningNameTest, AUniquePartOfANameInAnyCaseChoosesTheTuning) {
    const TuningNameCase& c = GetParam();
    const FretlyRun run = runFretly({"--listen", "--demo", "--json", "--count", "1",
                                     "-isInAutoMode", "NO", "--tuning", c.given});
    ASSERT_EQ(run.exitCode, 0) << run.err.join('\n').toStdString();
    // Checked for silence too: "standard" gives E2 whether it is matched or the fallback steps in,
    // and only the missing message tells the two apart.
    ASSERT_EQ(run.err.size(), c.saysSo ? 1 : 0) << run.err.join('\n').toStdString();
    if (c.saysSo) {
        // The message must repeat the name as typed and give the full name of the tuning used
        // instead.
        EXPECT_TRUE(run.err[0].startsWith("fretly: ") && run.err[0].contains(c.given) &&
                    run.err[0].contains("using 'E A D G B E - Standard'"))
            << run.err[0].toStdString();
    }
    ASSERT_EQ(run.out.size(), 1);
    EXPECT_EQ(jsonLines(run.out)[0]["note"].toString(), c.lowString);
}

// A part that fits several names, such as "open", is treated like one that fits none: the standard
// tuning is used and the user is told, rather than one of the matches being picked.
INSTANTIATE_TEST_SUITE_P(Names, TuningNameTest,
                         ::testing::Values(
                             // Also a part of "Double drop D": the whole name in another case wins.
                             TuningNameCase{"OtherCase", "drop d", "D2", false},
                             TuningNameCase{"PartOfTheName", "standard", "E2", false},
                             TuningNameCase{"PartInOtherCase", "dadgad", "D2", false},
                             TuningNameCase{"PartOfALongerName", "double", "D2", false},
                             TuningNameCase{"SeveralMatchFallsBack", "open", "E2", true},
                             TuningNameCase{"NoneMatchesFallsBack", "Nashville", "E2", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileInputTest, ListeningToAFileEndsAtItsEndUnlessItLoops) {
    const QString path = samplePath();
    // Stops here when the sample is missing, before an empty path reaches the command line.
    ASSERT_FALSE(path.isEmpty());
    // 2.1 s at 48 kHz: 12 windows of 8192 frames, the last one partly silence.
    const FretlyRun once = runFretly({"--listen", "--input-file", path});
    ASSERT_EQ(once.exitCode, 0) << once.err.join('\n').toStdString();
    EXPECT_TRUE(once.err.isEmpty()) << once.err.join('\n').toStdString();
    // One line either way is allowed because the length is rounded: 2.1 s * 48000 = 100800 frames,
    // or 12.3 windows of 8192.
    EXPECT_GE(once.out.size(), 11);
    EXPECT_LE(once.out.size(), 13);

    // 16 lines are more than the 13 that a single pass may give, so they can only come from
    // starting the file again. The count is what ends this run.
    const FretlyRun looped =
        runFretly({"--listen", "--input-file", path, "--loop", "--count", "16"});
    ASSERT_EQ(looped.exitCode, 0) << looped.err.join('\n').toStdString();
    EXPECT_EQ(looped.out.size(), 16);
}

// The status tells the kinds apart: 2 for a command line that makes no sense, 1 for a run that
// could not do its work, 0 for a mere warning.
struct RefusalCase {
    const char* name;
    QStringList arguments;
    int exitCode;
    const char* mentions;
};

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, OneFretlyLineAndAFailingStatus) {
    const RefusalCase& c = GetParam();
    FretlyProcess fretly;
    // Points PulseAudio clients at a socket path that nothing in this test creates, so a sound
    // server running on the machine cannot change the result of ListDevicesWithoutServer.
    fretly.setEnvironment("PULSE_SERVER", "unix:" + fretly.customTuningsPath() + "/none");
    fretly.start(c.arguments);
    const FretlyRun run = fretly.finish();
    EXPECT_EQ(run.exitCode, c.exitCode);
    // A failed run must leave stdout empty, so that a pipe gets no partial result. The case with
    // status 0 goes on and may print its reading.
    if (c.exitCode != 0) {
        EXPECT_TRUE(run.out.isEmpty()) << run.out.join('\n').toStdString();
    }
    // Exactly one line, so usage text or a second message fails the test; it also guards the
    // accesses below.
    ASSERT_EQ(run.err.size(), 1) << run.err.join('\n').toStdString();
    EXPECT_TRUE(run.err[0].startsWith("fretly: ")) << run.err[0].toStdString();
    EXPECT_TRUE(run.err[0].contains(c.mentions)) << run.err[0].toStdString();
}

// The texts are fragments of the message, each holding the part that tells the user what was
// wrong. Most come from the argument rules; the last two need a run that gets past them.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusalTest,
    ::testing::Values(
        RefusalCase{"UnknownOption", {"--frobnicate"}, 2, "unknown option '--frobnicate'"},
        RefusalCase{"OptionWithoutItsMode", {"--count", "3"}, 2, "'--count' goes with --listen"},
        RefusalCase{"TwoModes", {"--list-tunings", "--listen"}, 2, "two modes"},
        RefusalCase{"ListenOptionForAnalyze",
                    {"--analyze", "--count", "2", "a.wav"},
                    2,
                    "--analyze takes no option '--count'"},
        RefusalCase{"ListenWithoutValue", {"--listen", "--demo", "--count"}, 2, "--count needs"},
        RefusalCase{"StrayArgument", {"--listen", "--demo", "E2"}, 2, "no argument 'E2'"},
        RefusalCase{"ListDevicesWithoutServer", {"--list-devices"}, 1, "no sound server answers"},
        // A refused preference is a warning: the run goes on with 440 Hz.
        RefusalCase{"ReferencePitch",
                    {"--listen", "--demo", "--count", "1", "-referencePitch", "500"},
                    0,
                    "refused referencePitch '500'"}),
    [](const auto& info) { return std::string(info.param.name); });

// One state of the DISPLAY variable and the fragment that the message must then contain.
struct NoDisplayCase {
    const char* name;
    const char* display; // nullptr: no DISPLAY at all
    const char* mentions;
};

class NoDisplayTest : public ::testing::TestWithParam<NoDisplayCase> {};

// Starting without --listen asks for the window, which cannot open here; the program must end with
// a message instead of aborting.
TEST_P(NoDisplayTest, TheWindowSaysSoAndPointsToTheTerminalTuner) {
    FretlyProcess fretly;
    // An inherited platform such as offscreen would let the window open without any display.
    fretly.unsetEnvironment("QT_QPA_PLATFORM");
    // With this set, Qt could reach a Wayland session and never need DISPLAY.
    fretly.unsetEnvironment("WAYLAND_DISPLAY");
    // The environment starts as a copy of the test's own, so a null case must remove DISPLAY;
    // leaving it alone would pass on the desktop's display.
    if (GetParam().display)
        fretly.setEnvironment("DISPLAY", GetParam().display);
    else
        fretly.unsetEnvironment("DISPLAY");
    fretly.start({"--demo"});
    // If a window did open, the program would keep running; the wait then ends after 30 s, and
    // finish kills the process and returns -1 as the exit code.
    const FretlyRun run = fretly.finish(30000);
    // An abort inside Qt would not pass here, since finish gives -1 for a process that crashed.
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.err.size(), 1) << run.err.join('\n').toStdString();
    EXPECT_TRUE(run.err[0].startsWith("fretly: cannot open the tuner window: "))
        << run.err[0].toStdString();
    // The reason differs by case: no display set, or the quoted name of the one that did not
    // answer.
    EXPECT_TRUE(run.err[0].contains(GetParam().mentions)) << run.err[0].toStdString();
    EXPECT_TRUE(run.err[0].contains("fretly --listen")) << run.err[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Displays, NoDisplayTest,
                         ::testing::Values(NoDisplayCase{"Unset", nullptr, "no display is set"},
                                           // A display number no X server serves.
                                           NoDisplayCase{"NotAnswering", ":4711", "':4711'"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
