// fretly --analyze on real guitar recordings: every window is classified
// against the chosen tuning (application, custom or stored), as the tuner
// classifies what it hears.
#include "FretlyProcess.h"
#include "GuitarSamples.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// Serves both as the value given to --tuning and as the text the fallback message must contain, so
// it has to be the tuning's full name, letter for letter.
const QString kStandard = "E A D G B E - Standard";

// A baritone tuning a fourth below standard, kept only in the custom folder.
void writeBaritoneTuning(const QString& folder) {
    // QFile creates no folders, so the path must exist before the file is opened. A failed ASSERT
    // returns from this helper only, which is why it has to be void.
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(folder + "/Baritone B.plist");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Names and Frequencies are parallel arrays from the lowest string up, so index 4 is F#3 at
    // 185.0 Hz, which the CustomTuning case expects. The file is flushed and closed when the QFile
    // goes out of scope.
    file.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>Name</key><string>Baritone B</string>
<key>Names</key><array><string>B1</string><string>E2</string><string>A2</string>
<string>D3</string><string>F#3</string><string>B3</string></array>
<key>Frequencies</key><array><real>61.74</real><real>82.41</real><real>110.0</real>
<real>146.83</real><real>185.0</real><real>246.94</real></array>
</dict></plist>
)");
}

// One recording and the reading expected of it. Strings count from 0 at the lowest; targetHz is
// the pitch of that string in the chosen tuning, not the pitch of the recording.
struct TuningCase {
    const char* name;
    QStringList options; // how the tuning is chosen
    const char* file;
    int string;
    const char* note;
    double targetHz;
};

class AnalyzeTuningTest : public ::testing::TestWithParam<TuningCase> {};

// Runs one recording through --analyze and judges the windows together, since single ones may
// stray.
TEST_P(AnalyzeTuningTest, WindowsAreClassifiedAgainstTheChosenTuning) {
    const TuningCase& c = GetParam();
    const auto sample = guitarSample(c.file);
    ASSERT_TRUE(sample) << "no guitar sample " << c.file << " in " << FRETLY_GUITAR_TESTDATA;
    FretlyProcess fretly;
    // Written before the start and for every case, so the other tunings are also chosen with a
    // custom one present.
    writeBaritoneTuning(fretly.customTuningsPath());
    fretly.start(QStringList{"--analyze", "--json"} + c.options + QStringList{sample->path});
    const FretlyRun run = fretly.finish();
    ASSERT_EQ(run.exitCode, 0) << run.err.join('\n').toStdString();
    // An empty stderr also proves that the tuning name was found, as a fallback would be reported
    // there.
    EXPECT_TRUE(run.err.isEmpty()) << run.err.join('\n').toStdString();

    // The note fades and a window may catch a partial: judge the string that
    // most windows give, and the median deviation of those windows.
    std::map<int, std::vector<double>> stepsByString;
    for (const QJsonObject& window : jsonLines(run.out)) {
        const QStringList keys = window.keys();
        // Comparing whole sets fails on an extra key as well as on a missing one.
        EXPECT_EQ(std::set<QString>(keys.begin(), keys.end()),
                  (std::set<QString>{"file", "window", "time", "frequency", "string", "note",
                                     "steps", "cents", "confidence"}));
        // A missing or non-numeric string becomes -1 and forms a group of its own, instead of
        // passing for string 0.
        const int string = window["string"].toInt(-1);
        if (string == c.string) {
            // Only windows on the expected string have a known note; one that caught a partial may
            // name another string.
            EXPECT_EQ(window["note"].toString(), c.note);
        }
        stepsByString[string].push_back(window["steps"].toDouble());
    }
    ASSERT_FALSE(stepsByString.empty());
    // Finds the string with the largest group. On a tie max_element keeps the first, which in a
    // map is the lowest string number.
    const auto most =
        std::max_element(stepsByString.begin(), stepsByString.end(),
                         [](auto& a, auto& b) { return a.second.size() < b.second.size(); });
    ASSERT_EQ(most->first, c.string);
    // A copy, because nth_element reorders the values and the group is reached through a const
    // iterator.
    std::vector<double> steps = most->second;
    // Only the middle element needs its sorted place. With an even count this is the upper of the
    // two middle values: index 2 of 4.
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    // The expected deviation starts from the measured pitch of the recording, and the tolerance
    // depends on that pitch and the sample rate. For a pitch of 82.41 Hz against D2 at 73.42 Hz it
    // is 12 * log2(82.41 / 73.42), about +2 steps.
    EXPECT_NEAR(steps[steps.size() / 2], stepsBetween(sample->truthHz, c.targetHz),
                halfBinSteps(sample->truthHz, sample->rate));
}

// Several cases share one recording and differ only in the tuning, so a change of note must come
// from the choice: the same file is E2 by default and D2 under Drop D. The last case gives both
// forms and shows --tuning winning over -tuningName. The names become test names, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Samples, AnalyzeTuningTest,
    ::testing::Values(
        TuningCase{"StoredDefaultLowE", {}, "fluidr3_p27_n40_b0_r48000.wav", 0, "E2", 82.41},
        TuningCase{
            "StandardA", {"--tuning", kStandard}, "fluidr3_p24_n45_b0_r48000.wav", 1, "A2", 110.0},
        TuningCase{"StandardHighE", {}, "fluidr3_p24_n64_b0_r48000.wav", 5, "E4", 329.63},
        TuningCase{"QuarterToneSharpG", {}, "fluidr3_p27_n55_b+50_r44100.wav", 3, "G3", 196.0},
        TuningCase{"DropDMakesLowETwoStepsSharp",
                   {"--tuning", "Drop D"},
                   "fluidr3_p27_n40_b0_r48000.wav",
                   0,
                   "D2",
                   73.42},
        TuningCase{"OpenEMakesATwoStepsFlatOfB",
                   {"--tuning", "Open E"},
                   "fluidr3_p24_n45_b0_r48000.wav",
                   1,
                   "B2",
                   123.47},
        TuningCase{"CustomTuning",
                   {"--tuning", "Baritone B"},
                   "fluidr3_p24_n55_b0_r48000.wav",
                   4,
                   "F#3",
                   185.0},
        TuningCase{"StoredTuningName",
                   {"-tuningName", "Drop D"},
                   "fluidr3_p27_n40_b0_r48000.wav",
                   0,
                   "D2",
                   73.42},
        TuningCase{"OptionBeforeStoredTuningName",
                   {"-tuningName", "Drop D", "--tuning", kStandard},
                   "fluidr3_p27_n40_b0_r48000.wav",
                   0,
                   "E2",
                   82.41}),
    [](const auto& info) { return std::string(info.param.name); });

// An unknown name is no error: the run succeeds, and its single message names both the tuning
// asked for and the one used.
TEST(AnalyzeUnknownTuningTest, FallsBackToTheStandardTuningAndSaysSoOnce) {
    const auto sample = guitarSample("fluidr3_p24_n45_b0_r48000.wav");
    ASSERT_TRUE(sample) << "no guitar samples in " << FRETLY_GUITAR_TESTDATA;
    const FretlyRun run = runFretly({"--analyze", "--tuning", "Nashville", sample->path});
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.err.size(), 1);
    EXPECT_TRUE(run.err[0].contains("'Nashville'")) << run.err[0].toStdString();
    EXPECT_TRUE(run.err[0].contains(kStandard)) << run.err[0].toStdString();
    ASSERT_FALSE(run.out.isEmpty());
    // String 1 as A2 shows that the standard tuning was really applied, not just announced.
    EXPECT_TRUE(run.out[1].contains("\tstring 1\tA2\t")) << run.out[1].toStdString();
}

} // namespace

// A custom tuning file that cannot be read is skipped and said on stderr by
// its path, without any log level; the logging rules can silence it.
struct BrokenFileCase {
    const char* name;
    const char* loggingRules; // null: not set
    bool reported;
};

class BrokenTuningFileTest : public ::testing::TestWithParam<BrokenFileCase> {};

// The valid file beside the broken one shows that a bad file does not stop the others from being
// listed.
TEST_P(BrokenTuningFileTest, IsReportedByItsPathAtTheDefaultLogLevel) {
    FretlyProcess fretly;
    writeBaritoneTuning(fretly.customTuningsPath());
    const QString broken = fretly.customTuningsPath() + "/Broken.plist";
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The text ends inside an open dict, so it cannot be parsed as complete XML.
    file.write("<plist><dict><key>Name</key>");
    // Flushes the text to disk before the child process reads it; the QFile itself lives until the
    // test ends.
    file.close();
    if (GetParam().loggingRules)
        fretly.setEnvironment("QT_LOGGING_RULES", GetParam().loggingRules);
    fretly.start({"--list-tunings"});
    const FretlyRun run = fretly.finish();
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.join('\n').contains("Baritone B"));
    // Keeps only the lines about this very path, so other messages on stderr do not change the
    // count.
    const QStringList reports = run.err.filter("Skipped tuning file " + broken + ": ");
    EXPECT_EQ(reports.size(), GetParam().reported ? 1 : 0) << run.err.join('\n').toStdString();
    if (GetParam().reported) {
        // The prefix carries the logging category, the same one that the PrefsOff rule switches
        // off.
        EXPECT_TRUE(reports[0].contains("fretly.prefs: warning: ")) << reports[0].toStdString();
    }
}

// OtherCategoryOff shows that a rule for one category leaves the warnings of another alone.
INSTANTIATE_TEST_SUITE_P(
    Rules, BrokenTuningFileTest,
    ::testing::Values(BrokenFileCase{"Default", nullptr, true},
                      BrokenFileCase{"OtherCategoryOff", "fretly.audio.warning=false", true},
                      BrokenFileCase{"PrefsOff", "fretly.prefs.warning=false", false}),
    [](const auto& info) { return std::string(info.param.name); });
