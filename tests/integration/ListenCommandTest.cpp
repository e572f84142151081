// fretly --listen as a user runs it in a terminal: the tuning worker on the
// demo input, on a recording played as the input device and on a real
// PulseAudio daemon, in automatic and manual mode; stopping by signal; and
// the one-line answers when there is nothing to listen to.
#include "FretlyProcess.h"
#include "GuitarSamples.h"
#include "tests/support/PulseDaemon.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>
#include <cmath>
#include <csignal>
#include <gtest/gtest.h>
#include <set>

namespace {

// Limits each single wait, not a whole test: waitForLines() may use it once per arrival of output,
// and finish() gets it afresh.
constexpr int kListenTimeoutMs = 30000;
// The demo starts on the low E string, played 7 cents sharp, at 44.1 kHz.
const double kDemoLowEHz = 82.41 * std::pow(2.0, 7.0 / 1200.0);
constexpr int kDemoRate = 44100;

// Waits until fretly has printed `count` lines; they stay unread.
bool waitForLines(FretlyProcess& fretly, int count) {
    QProcess& process = fretly.process();
    // peek leaves the bytes in the buffer, so finish() can still return them. The count is checked
    // before each wait, because waitForReadyRead also returns false once the process has ended,
    // even if enough lines had already arrived.
    while (process.bytesAvailable() == 0 || process.peek(1 << 20).count('\n') < count)
        if (!process.waitForReadyRead(kListenTimeoutMs))
            return false;
    return true;
}

// One run of fretly and what each of its readings must say. `string` counts from 0, and `targetHz`
// is the pitch of the string that the reading is measured against, not the pitch being played.
struct ListenCase {
    const char* name;
    const char* file; // played as the input device; nullptr: the demo
    QStringList options;
    int string;
    const char* note;
    double targetHz;
};

class ListenReadingsTest : public ::testing::TestWithParam<ListenCase> {};

// Runs fretly for three readings and checks each against the pitch known to be played. The
// expected deviation is computed from that pitch and the case's target, so the same checks serve
// notes that are in tune and notes that are steps away.
TEST_P(ListenReadingsTest, EachResultIsOneClassifiedReading) {
    const ListenCase& c = GetParam();
    QStringList input{"--demo"};
    double playedHz = kDemoLowEHz;
    int rate = kDemoRate;
    if (c.file) {
        const auto sample = guitarSample(c.file);
        ASSERT_TRUE(sample) << "no guitar sample " << c.file << " in " << FRETLY_GUITAR_TESTDATA;
        input = {"--input-file", sample->path};
        playedHz = sample->truthHz;
        rate = sample->rate;
    }
    FretlyProcess fretly;
    // The count makes the run end by itself, so exit status 0 is expected here, unlike in the
    // tests that stop it by signal.
    fretly.start(QStringList{"--listen", "--json", "--count", "3"} + input + c.options);
    const FretlyRun run = fretly.finish(kListenTimeoutMs);
    ASSERT_EQ(run.exitCode, 0) << run.err.join('\n').toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.join('\n').toStdString();

    const std::vector<QJsonObject> readings = jsonLines(run.out);
    // Stops the test on a wrong count, because the loop below indexes both `readings` and
    // `run.out` up to 2.
    ASSERT_EQ(readings.size(), 3u);
    double previousTime = 0;
    for (int i = 0; i < 3; ++i) {
        const QJsonObject& r = readings[i];
        SCOPED_TRACE(run.out[i].toStdString());
        const QStringList keys = r.keys();
        // Compares the whole set of names, so an extra field fails as well as a missing one.
        EXPECT_EQ(std::set<QString>(keys.begin(), keys.end()),
                  (std::set<QString>{"device", "window", "time", "frequency", "string", "note",
                                     "steps", "cents", "confidence"}));
        // The classic estimator does not weigh its readings.
        if (c.options.contains("classic")) {
            // isNull is false for an absent key, so the field must be there and hold a JSON null.
            EXPECT_TRUE(r["confidence"].isNull());
        } else {
            EXPECT_GE(r["confidence"].toDouble(), 0.35);
            EXPECT_LE(r["confidence"].toDouble(), 1.0);
        }
        EXPECT_FALSE(r["device"].toString().isEmpty());
        EXPECT_EQ(r["window"].toInt(), i);
        // Strictly later than the reading before; for the first one this means greater than 0.
        EXPECT_GT(r["time"].toDouble(), previousTime);
        previousTime = r["time"].toDouble();
        // String 0 is a valid answer, so the default of -1 keeps a null or a non-number from
        // passing as it.
        EXPECT_EQ(r["string"].toInt(-1), c.string);
        EXPECT_EQ(r["note"].toString(), c.note);
        // In the Drop D case the demo's 82.74 Hz lies about 2.07 steps above the 73.42 Hz target,
        // and the reading may differ from that by the 0.55 steps of half a bin.
        EXPECT_NEAR(r["steps"].toDouble(), stepsBetween(playedHz, c.targetHz),
                    halfBinSteps(playedHz, rate));
        EXPECT_NEAR(r["frequency"].toDouble(), playedHz, 0.5 * rate / 8192.0);
    }
}

// The automatic cases expect the string nearest to the note played. The manual ones hold a string
// that the note is far from: 110 Hz against D3 at 146.83 Hz is 5 steps flat. The stored tuning
// moves string 1 up to B2, which makes the same note about 2 steps flat.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ListenReadingsTest,
    ::testing::Values(
        ListenCase{"DemoAutomatic", nullptr, {}, 0, "E2", 82.41},
        ListenCase{"DemoManualDefaultsToStringZero",
                   nullptr,
                   {"-isInAutoMode", "NO", "--tuning", "Drop D"},
                   0,
                   "D2",
                   73.42},
        ListenCase{"FileAutomatic", "fluidr3_p24_n45_b0_r48000.wav", {}, 1, "A2", 110.0},
        // The demo guitar: on a recorded note the classic estimator reads an
        // octave high in some windows, and which windows a real-time input
        // yields depends on the machine's load.
        ListenCase{"DemoClassicEstimator", nullptr, {"--estimator", "classic"}, 0, "E2", 82.41},
        ListenCase{"FileManualString",
                   "fluidr3_p24_n45_b0_r48000.wav",
                   {"-isInAutoMode", "NO", "--string", "2"},
                   2,
                   "D3",
                   146.83},
        ListenCase{"FileStoredTuning",
                   "fluidr3_p24_n45_b0_r48000.wav",
                   {"-tuningName", "Open E"},
                   1,
                   "B2",
                   123.47}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ListenTextTest, LinesShowTheDeviceTheReadingAndTheSignedDeviation) {
    const FretlyRun run = runFretly({"--listen", "--demo", "--count", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.err.join('\n').toStdString();
    ASSERT_EQ(run.out.size(), 2);
    // Tab-separated fields, with the reading's index captured. The demo is 7 cents sharp, which is
    // 0.07 steps, so both deviations must carry a plus sign and the steps must stay below one.
    const QRegularExpression line(
        "^fretly-demo-guitar\\t(\\d)\\t\\d+\\.\\d{3} s\\t8\\d\\.\\d{2} Hz\\tstring 0\\tE2\\t"
        "\\+0\\.\\d{2} steps\\t\\+\\d+ cents$");
    for (int i = 0; i < 2; ++i) {
        const QRegularExpressionMatch m = line.match(run.out[i]);
        ASSERT_TRUE(m.hasMatch()) << run.out[i].toStdString();
        EXPECT_EQ(m.captured(1).toInt(), i);
    }
}

TEST(ListenTextTest, VerboseLinesEndInTheConfidence) {
    const FretlyRun run = runFretly({"--listen", "--demo", "--count", "2", "--verbose"});
    ASSERT_EQ(run.exitCode, 0) << run.err.join('\n').toStdString();
    ASSERT_EQ(run.out.size(), 2);
    // Confidence has two decimals and may not exceed 1.00. The anchor at the end makes it the last
    // field of the line.
    const QRegularExpression line("\\tstring 0\\tE2\\t.*\\tconfidence (0\\.\\d\\d|1\\.00)$");
    for (const QString& text : run.out) {
        const QRegularExpressionMatch m = line.match(text);
        ASSERT_TRUE(m.hasMatch()) << text.toStdString();
        EXPECT_GE(m.captured(1).toDouble(), 0.35);
    }
}

class ListenStopTest : public ::testing::TestWithParam<int> {};

// There is no --count here, so only the signal can end the run.
TEST_P(ListenStopTest, ASignalEndsTheRunWithOneLineAndTheSignalsStatus) {
    FretlyProcess fretly;
    fretly.start({"--listen", "--demo", "--json"});
    // Two printed readings show that the worker is running before the signal goes out.
    ASSERT_TRUE(waitForLines(fretly, 2));
    ::kill(static_cast<pid_t>(fretly.process().processId()), GetParam());
    const FretlyRun run = fretly.finish(kListenTimeoutMs);
    // 130 for SIGINT and 143 for SIGTERM. FretlyRun keeps -1 for a process that crashed, so these
    // values mean that fretly handled the signal and exited by itself.
    EXPECT_EQ(run.exitCode, 128 + GetParam());
    ASSERT_EQ(run.err.size(), 1) << run.err.join('\n').toStdString();
    EXPECT_TRUE(run.err[0].startsWith("fretly: stopped by SIG")) << run.err[0].toStdString();
    // More readings may have been printed before the signal took effect, hence at least two.
    // jsonLines() fails the test on a line cut off in the middle.
    EXPECT_GE(jsonLines(run.out).size(), 2u) << "every line printed is whole";
}

// A PulseAudio pipe source that nobody writes to sends nothing at all: the
// run ends after the silence limit, and a signal ends it at once.
TEST(ListenSilentTest, ASilentSourceEndsTheRunAndASignalEndsItAtOnce) {
    // Declared before the fretly processes, so it outlives them: locals are destroyed in reverse
    // order.
    PulseDaemon daemon;
    ASSERT_TRUE(daemon.start()) << daemon.error();
    {
        FretlyProcess fretly;
        fretly.start({"--listen", "--device", "fretly_pipe"});
        // The silence limit named in the message is 10 s, which leaves 20 s for starting up and
        // ending.
        const FretlyRun run = fretly.finish(30000);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.isEmpty());
        // The audio layer's warning names the device, the last line the end.
        ASSERT_EQ(run.err.size(), 2) << run.err.join('\n').toStdString();
        EXPECT_TRUE(run.err[0].contains("fretly.audio: warning: No full window from the input "
                                        "device"))
            << run.err[0].toStdString();
        EXPECT_TRUE(run.err[1].contains("no reading from the input device for 10 s"))
            << run.err[1].toStdString();
    }
    FretlyProcess fretly;
    fretly.start({"--listen", "--device", "fretly_pipe"});
    // Without this the PID passed to kill could still be 0, which would signal the test's own
    // process group.
    ASSERT_TRUE(fretly.process().waitForStarted());
    QThread::msleep(2000); // well inside a wait for a window
    ::kill(static_cast<pid_t>(fretly.process().processId()), SIGTERM);
    const FretlyRun run = fretly.finish(kListenTimeoutMs);
    EXPECT_EQ(run.exitCode, 128 + SIGTERM);
    // One line only: the signal must come before the silence warning that the first run printed.
    ASSERT_EQ(run.err.size(), 1) << run.err.join('\n').toStdString();
    EXPECT_EQ(run.err[0], "fretly: stopped by SIGTERM");
}

// strsignal gives the test names, such as Interrupt and Terminated, which suit gtest because they
// are single words.
INSTANTIATE_TEST_SUITE_P(Signals, ListenStopTest, ::testing::Values(SIGINT, SIGTERM),
                         [](const auto& info) { return std::string(strsignal(info.param)); });

// Options that must make fretly give up, with the exit status and a part of the one line it
// prints. The cases use status 2 for a wrong command line and 1 for an input that cannot be
// opened.
struct FailureCase {
    const char* name;
    QStringList arguments;
    int exitCode;
    const char* mentions;
};

class ListenFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ListenFailureTest, OneLineAndANonZeroStatusWithoutWaiting) {
    FretlyProcess fretly;
    // A sound server that is not there.
    fretly.setEnvironment("PULSE_SERVER", "unix:" + fretly.customTuningsPath() + "/none");
    // The count of 1 lets a run that wrongly accepts its options end after one reading, so the
    // test fails on the status instead of waiting for the time-out.
    fretly.start(QStringList{"--listen", "--count", "1"} + GetParam().arguments);
    const FretlyRun run = fretly.finish(kListenTimeoutMs);
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    EXPECT_TRUE(run.out.isEmpty());
    // The size is asserted before err[0] is read; on failure all the lines are shown.
    ASSERT_EQ(run.err.size(), 1) << run.err.join('\n').toStdString();
    EXPECT_TRUE(run.err[0].contains(GetParam().mentions)) << run.err[0].toStdString();
}

// The cases with --demo need no sound server, so their errors must come from the device name or
// the string number and not from the dead PULSE_SERVER.
INSTANTIATE_TEST_SUITE_P(
    Failures, ListenFailureTest,
    ::testing::Values(FailureCase{"NoSoundServer", {}, 1, "no sound server answers"},
                      FailureCase{"UnknownDevice",
                                  {"--demo", "--device", "usb-mic"},
                                  1,
                                  "no input device with UID 'usb-mic'"},
                      FailureCase{"UnreadableInputFile",
                                  {"--input-file", "/nonexistent.wav"},
                                  1,
                                  "cannot play '/nonexistent.wav'"},
                      FailureCase{"StringOutOfRange", {"--demo", "--string", "6"}, 2, "0 to 5"},
                      FailureCase{"StringWithoutNumber", {"--demo", "--string"}, 2, "--string"}),
    [](const auto& info) { return std::string(info.param.name); });

// On a private PulseAudio daemon: a 196 Hz sine source reads as the G
// string, and unloading it ends the run with one line instead of a hang.
TEST(ListenPulseTest, ReadsARealSourceAndEndsWhenItGoesAway) {
    PulseDaemon daemon;
    ASSERT_TRUE(daemon.start()) << daemon.error();
    std::string module;
    // pactl prints the index of the new module, which is needed later to unload this one.
    ASSERT_EQ(daemon.pactl({"load-module", "module-sine-source", "source_name=fretly_g",
                            "rate=44100", "frequency=196"},
                           &module),
              0);
    // Strips the trailing newline, so "23\n" becomes "23". If nothing but newlines came back, npos
    // + 1 is 0 and the whole text is erased.
    module.erase(module.find_last_not_of('\n') + 1);

    FretlyProcess fretly; // inherits PULSE_SERVER from the daemon
    fretly.start({"--listen", "--json", "--device", "fretly_g"});
    // The source must have delivered readings before it is unloaded; otherwise the run would test
    // a missing device instead of one that goes away.
    ASSERT_TRUE(waitForLines(fretly, 2));
    ASSERT_EQ(daemon.pactl({"unload-module", module}), 0);
    const FretlyRun run = fretly.finish(kListenTimeoutMs);
    // The run has no --count, so it can end only through the loss of its source, which counts as a
    // failure.
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.err.size(), 1) << run.err.join('\n').toStdString();
    EXPECT_TRUE(run.err[0].contains("went away")) << run.err[0].toStdString();
    const std::vector<QJsonObject> readings = jsonLines(run.out);
    ASSERT_GE(readings.size(), 2u);
    for (const QJsonObject& r : readings) {
        EXPECT_EQ(r["device"].toString(), "fretly_g");
        EXPECT_EQ(r["string"].toInt(), 3);
        EXPECT_EQ(r["note"].toString(), "G3");
        // 196 Hz is G3 itself, so the deviation is 0 within half a bin, here about 0.24 steps.
        EXPECT_NEAR(r["steps"].toDouble(), 0.0, halfBinSteps(196.0, 44100));
    }
}

} // namespace

// A main of its own, so that a QCoreApplication exists for the Qt classes while the tests run.
// InitGoogleTest takes its own flags out of argv.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
