// fretly --list-devices and --listen on the virtual backend.
#include "AudioTestSupport.h"
#include "cli/KTCommandLine.h"
#include "cli/KTReadingFormat.h"
#include "prefs/KTPreferencesManager.h"

#include <QCoreApplication>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// What a call writes to stdout, through a temporary file on descriptor 1.
template <typename Call> std::pair<int, std::string> captureStdout(Call&& call) {
    // Text already waiting in stdio's buffer has to leave before descriptor 1 is redirected, or it
    // would turn up in the captured output.
    std::fflush(stdout);
    char path[] = "/tmp/fretly-stdout-XXXXXX";
    // mkstemp writes the chosen name over the X's, so path must be a writable array; the same name
    // later reopens and removes the file.
    const int file = mkstemp(path);
    const int saved = dup(1);
    dup2(file, 1);
    const int status = call();
    // Both buffers are emptied while descriptor 1 still points at the file. Flushed after the
    // restore, their text would go to the real stdout and be missing from the result.
    std::cout.flush();
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    close(file);
    std::ifstream in(path);
    std::string out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    unlink(path);
    return {status, out};
}

// The phase sits behind a shared pointer, so it carries on from one block to the next and in
// copies of the function. `rate` must equal the device's rate: made for 48000 but played at 44100,
// the tone would be about 101 Hz.
KTVirtualRender sine110(double rate, double amplitude = 0.5) {
    auto phase = std::make_shared<double>(0);
    return [=](float* out, uint32_t frames, uint32_t channels) {
        for (uint32_t f = 0; f < frames; ++f, *phase += 2 * 3.141592653589793 * 110 / rate)
            for (uint32_t c = 0; c < channels; ++c)
                out[f * channels + c] = float(amplitude * std::sin(*phase));
    };
}

class CommandLineTest : public VirtualHardwareTest {
protected:
    // Level 0 replaces the 9 that TestSettings starts with.
    void SetUp() override {
        VirtualHardwareTest::SetUp();
        settings.setLogLevel(0);
    }
};

// The expected text is built from description() itself, so only the order of the devices and the
// newline after each description are fixed here.
TEST_F(CommandLineTest, ListDevicesPrintsEveryDescriptionSeparatedByABlankLine) {
    add(withDataSources(KTVirtualInput("a", "First", 2), {"Mic", "Line"}));
    add(KTVirtualInput("b", "Second"));
    const auto devices = KTAudioDevice::allInputDevices();
    const auto [status, out] = captureStdout([] { return KTRunListDevicesCommand({}); });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, devices->at(0)->description() + "\n" + devices->at(1)->description() + "\n");
}

TEST_F(CommandLineTest, ListDevicesWithoutInputsFails) {
    EXPECT_EQ(captureStdout([] { return KTRunListDevicesCommand({}); }).first, 1);
}

TEST_F(CommandLineTest, ListenPrintsOneLinePerWindow) {
    // --listen delivers the worker's results through the Qt event loop, as
    // the fretly executable sets it up.
    int argc = 1;
    char name[] = "fretly_audio_cli_tests";
    // Declared before the application, which keeps referring to argc and argv for as long as it
    // lives.
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    // Replaces the pumped queue from SetUp, which nothing would pump while the command blocks this
    // thread.
    KTMainThread::setQueue(std::make_shared<KTQtMainThreadQueue>());
    KTVirtualDevice live = KTVirtualInput("live", "Live", 1, 48000);
    live.render = sine110(48000);
    live.pacing = KTVirtualPacing::RealTime;
    add(KTVirtualInput("other", "Other"));
    add(live);
    const auto [status, out] = captureStdout([] {
        return KTRunListenCommand({"--count", "2", "--device", "live"});
    });
    EXPECT_EQ(status, 0);
    std::istringstream lines(out);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        std::string uid, window, time, unit, frequency;
        std::istringstream fields(line);
        // Extraction splits at white space; time and unit are read only to reach the frequency.
        fields >> uid >> window >> time >> unit >> frequency;
        EXPECT_EQ(uid, "live");
        EXPECT_EQ(window, std::to_string(count++));
        // stod throws on a field that is not a number, so a window without a pitch fails the test
        // too.
        EXPECT_NEAR(std::stod(frequency), 110.0, 3.0) << line;
    }
    // Without this count, empty output would pass, since the loop would check nothing.
    EXPECT_EQ(count, 2);
}

// The preferences window shows the stored minimum amplitude, and --listen
// measures with it: a faint note that the built-in threshold lets through
// has no pitch under the highest one.
TEST_F(CommandLineTest, ListenAppliesTheStoredMinimumAmplitude) {
    int argc = 1;
    char name[] = "fretly_audio_cli_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    KTMainThread::setQueue(std::make_shared<KTQtMainThreadQueue>());
    KTVirtualDevice faint = KTVirtualInput("faint", "Faint", 1, 48000);
    faint.render = sine110(48000, 5e-4);
    faint.pacing = KTVirtualPacing::RealTime;
    add(faint);
    for (const float stored : {kKTDefaultMinAmplitude, kKTMaximumMinAmplitude}) {
        SCOPED_TRACE(stored);
        KTPreferencesManager::sharedInstance().setMinAmplitude(stored);
        const auto [status, out] = captureStdout([] {
            return KTRunListenCommand({"--count", "2", "--device", "faint", "--json"});
        });
        EXPECT_EQ(status, 0);
        // Compares two truths: at the default no window may have a null frequency, at the maximum
        // at least one must.
        EXPECT_EQ(out.find("\"frequency\":null") == std::string::npos,
                  stored == kKTDefaultMinAmplitude)
            << out;
    }
}

// Status 2 stands for a command line that is refused, 1 for a well-formed one naming a device that
// is not there.
TEST_F(CommandLineTest, ListenRefusesBadOptionsAndUnknownDevices) {
    add(KTVirtualInput("mic", "Mic"));
    EXPECT_EQ(captureStdout([] { return KTRunListenCommand({"--count", "0"}); }).first, 2);
    EXPECT_EQ(captureStdout([] {
                  // Far above the 64-bit limit of about 1.8e19, so the number must be refused
                  // rather than wrapped or cut.
                  return KTRunListenCommand({"--count", "99999999999999999999999"});
              }).first,
              2);
    EXPECT_EQ(captureStdout([] { return KTRunListenCommand({"--bogus"}); }).first, 2);
    EXPECT_EQ(captureStdout([] { return KTRunListenCommand({"--estimator", "fast"}); }).first, 2);
    EXPECT_EQ(captureStdout([] { return KTRunListenCommand({"--estimator"}); }).first, 2);
    EXPECT_EQ(captureStdout([] { return KTRunListenCommand({"--device", "usb"}); }).first, 1);
}

struct DeviationCase {
    float steps;
    const char* text;
};

class ReadingDeviationTest : public ::testing::TestWithParam<DeviationCase> {};

// The steps and the cents beside them round alike: no "-0.00 steps" beside
// "+0 cents".
TEST_P(ReadingDeviationTest, StepsAndCentsCarryTheSameSign) {
    const KTReadingPrinter printer(KTReadingFormat::text, "device");
    const std::string line =
        printer.line({"mic", 0, 0.2, 110.0f, 1, "A2", GetParam().steps, std::nullopt});
    // Skips the three characters of the note name and its tab, leaving the two deviation columns.
    EXPECT_EQ(line.substr(line.rfind("A2\t") + 3), GetParam().text);
}

// A step is 100 cents. -0.0049 rounds to zero in both columns and must lose its minus, while
// -0.006 is -0.6 cents and rounds to -0.01 and -1.
INSTANTIATE_TEST_SUITE_P(Deviations, ReadingDeviationTest,
                         ::testing::Values(DeviationCase{-0.001f, "+0.00 steps\t+0 cents"},
                                           DeviationCase{-0.0049f, "+0.00 steps\t+0 cents"},
                                           DeviationCase{0.0f, "+0.00 steps\t+0 cents"},
                                           DeviationCase{-0.006f, "-0.01 steps\t-1 cents"},
                                           DeviationCase{0.07f, "+0.07 steps\t+7 cents"},
                                           DeviationCase{-1.254f, "-1.25 steps\t-125 cents"}));

} // namespace
