// The fretly window as a user meets it: the built executable on a real X
// server and a private PulseAudio daemon, watched from outside through its
// level-9 log (each capture's "Get Freq:" and each reading handed to the
// views) and through its windows on the X server.
#include "FretlyWindowProcess.h"
#include "TestDisplay.h"
#include "tests/support/PulseDaemon.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Generous: the sine source hands out its audio in blocks of about 2 s, and
// sanitizer builds start slowly. Nothing here measures speed.
constexpr std::chrono::milliseconds kWait = 60s;
// Half a step (semitone) as a frequency ratio, less one.
const double kHalfStep = std::exp2(0.5 / 12.0) - 1.0;

struct Reading {
    int string = -1;
    double steps = 0.0;
};

// "View update: string 1 steps 0.245" as the controller logs each reading.
std::optional<Reading> viewUpdate(const std::string& line) {
    const auto string = numberAfter(line, "View update: string ");
    const auto steps = numberAfter(line, " steps ");
    if (!string || !steps)
        return std::nullopt;
    return Reading{int(*string), *steps};
}

std::optional<double> capture(const std::string& line) {
    return numberAfter(line, "Get Freq: ");
}

auto captureNear(double hz) {
    return [hz](const std::string& line) {
        const auto f = capture(line);
        return f && std::abs(*f - hz) < hz * kHalfStep;
    };
}

// String A (index 1) within half a step of its tone.
bool stringATuned(const std::string& line) {
    const auto reading = viewUpdate(line);
    return reading && reading->string == 1 && std::abs(reading->steps) < 0.5;
}

auto contains(const std::string& text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

// A fretly window on a real X display.
class FretlyWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("FRETLY_TEST_DISPLAY") && !TestDisplay::xvfbInstalled())
            GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(display.open()) << display.error();
    }

    void start(const std::vector<std::string>& arguments, const std::string& pulseServer) {
        ASSERT_TRUE(
            app.start(arguments, {"DISPLAY=" + display.name(), "PULSE_SERVER=" + pulseServer}));
    }

    // The process's windows once it has mapped any, or none when it ended or
    // the time ran out.
    std::vector<TestWindow> waitForWindows() {
        const auto deadline = std::chrono::steady_clock::now() + kWait;
        while (app.running() && std::chrono::steady_clock::now() < deadline) {
            if (auto windows = display.windowsOfProcess(app.pid()); !windows.empty())
                return windows;
            std::this_thread::sleep_for(50ms);
        }
        return {};
    }

    // Closes the main window as its title bar's close button does: the
    // application must quit, with status 0.
    void quitByClosingTheWindow() {
        const auto windows = waitForWindows();
        ASSERT_EQ(windows.size(), 1u) << app.logTail();
        EXPECT_FALSE(windows[0].dialog);
        EXPECT_EQ(windows[0].title, "Fretly");
        display.close(windows[0]);
        const auto status = app.waitForExit(kWait);
        ASSERT_TRUE(status) << "still running after its window was closed\n" << app.logTail();
        EXPECT_EQ(*status, 0) << app.logTail();
    }

    TestDisplay display;
    FretlyWindowProcess app;
};

class FretlyWindowOnPulseAudio : public FretlyWindow {
protected:
    void SetUp() override {
        FretlyWindow::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(daemon.start()) << daemon.error();
    }
    void start(const std::vector<std::string>& arguments) {
        FretlyWindow::start(arguments, daemon.server());
    }

    PulseDaemon daemon;
};

TEST_F(FretlyWindowOnPulseAudio, ReadsStringAFromA110HzSource) {
    start({"-logLevel", "9", "-deviceUID", "fretly_sine"});
    ASSERT_TRUE(app.waitForLine(stringATuned, kWait)) << app.logTail();

    // A pure tone: every reading the views got is for A, every capture near
    // 110 Hz.
    int captures = 0;
    for (const std::string& line : app.logLines()) {
        if (const auto reading = viewUpdate(line)) {
            EXPECT_EQ(reading->string, 1) << line;
        }
        if (const auto f = capture(line)) {
            ++captures;
            EXPECT_NEAR(*f, 110.0, 110.0 * kHalfStep) << line;
        }
    }
    EXPECT_GE(captures, 1);
    quitByClosingTheWindow();
}

TEST_F(FretlyWindowOnPulseAudio, UnloadingItsSourceSwitchesToTheDefaultSource) {
    std::string module;
    ASSERT_EQ(daemon.pactl({"load-module", "module-sine-source", "source_name=fretly_sine330",
                            "rate=48000", "frequency=330"},
                           &module),
              0);
    ASSERT_EQ(daemon.pactl({"set-default-source", "fretly_sine"}), 0);
    start({"-logLevel", "9", "-deviceUID", "fretly_sine330"});
    ASSERT_TRUE(app.waitForLine(captureNear(330.0), kWait)) << app.logTail();

    const size_t unplugged = app.logLines().size();
    ASSERT_EQ(daemon.pactl({"unload-module", std::to_string(std::stoi(module))}), 0);
    const auto fellBack = app.waitForLine(
        contains("Could not set device, try default system device"), kWait, unplugged);
    ASSERT_TRUE(fellBack) << app.logTail();
    // The pop-up is refilled without the source that went away ...
    ASSERT_TRUE(app.waitForLine(contains("Found device with name: Sine source at 110 Hz"), kWait,
                                *fellBack))
        << app.logTail();
    const auto lines = app.logLines();
    for (size_t i = unplugged; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].find("Found device with name: Sine source at 330 Hz"), std::string::npos)
            << lines[i];
    // ... and the readings go on, from the default source.
    EXPECT_TRUE(app.waitForLine(stringATuned, kWait, *fellBack)) << app.logTail();
    quitByClosingTheWindow();
}

// Where there is nothing to listen to, the window never opens: a critical
// alert says so, and answering it ends the application with a failure status.
enum class SoundServer { None, WithoutInputs };

class FretlyWindowWithoutInput : public FretlyWindowOnPulseAudio,
                                 public ::testing::WithParamInterface<SoundServer> {
protected:
    void SetUp() override {
        if (GetParam() == SoundServer::WithoutInputs) {
            FretlyWindowOnPulseAudio::SetUp();
            if (IsSkipped() || HasFatalFailure())
                return;
            for (const char* module :
                 {"module-null-sink", "module-sine-source", "module-pipe-source"})
                ASSERT_EQ(daemon.pactl({"unload-module", module}), 0) << module;
        } else {
            FretlyWindow::SetUp();
        }
    }
    std::string server() const {
        return GetParam() == SoundServer::None ? "unix:" + app.folder() + "/no-server/native"
                                               : daemon.server();
    }
};

TEST_P(FretlyWindowWithoutInput, ShowsTheAlertThenExitsWithAFailureStatus) {
    FretlyWindow::start({"-logLevel", "9"}, server());
    const auto windows = waitForWindows();
    ASSERT_EQ(windows.size(), 1u) << app.logTail();
    EXPECT_TRUE(windows[0].dialog) << windows[0].title;
    EXPECT_TRUE(app.running()) << "it must wait until the alert is answered";

    display.close(windows[0]);
    const auto status = app.waitForExit(kWait);
    ASSERT_TRUE(status) << "still running after the alert was answered\n" << app.logTail();
    EXPECT_NE(*status, 0);
    EXPECT_LT(*status, 128) << "ended by a signal\n" << app.logTail();
}

INSTANTIATE_TEST_SUITE_P(, FretlyWindowWithoutInput,
                         ::testing::Values(SoundServer::None, SoundServer::WithoutInputs),
                         [](const auto& info) {
                             return info.param == SoundServer::None ? "NoSoundServer"
                                                                    : "NoInputDevice";
                         });

// Tuning in the icon on the demo guitar, whose strings are slightly out of
// tune: the window icon that task bars show follows the readings, and stays
// the normal icon while the mode is off.
class FretlyWindowIcon : public FretlyWindow, public ::testing::WithParamInterface<bool> {
protected:
    // The different icons the window shows within `span` once it shows a
    // reading, looking no further once it has shown `enough`.
    std::set<std::vector<uint32_t>> iconsShownFor(std::chrono::milliseconds span, size_t enough) {
        std::set<std::vector<uint32_t>> icons;
        const auto windows = waitForWindows();
        if (windows.empty() || !app.waitForLine(contains("View update: string"), kWait))
            return icons;
        const auto end = std::chrono::steady_clock::now() + span;
        while (icons.size() < enough && std::chrono::steady_clock::now() < end) {
            icons.insert(display.windowIcon(windows[0]));
            std::this_thread::sleep_for(50ms);
        }
        return icons;
    }
};

// Tuning in the icon starts off at every launch, whatever was stored: the
// readings leave the window's icon as it is.
TEST_P(FretlyWindowIcon, StaysStillAtLaunchWhateverWasStored) {
    const bool stored = GetParam();
    FretlyWindow::start({"--demo", "-logLevel", "9", "-isDockTuningEnabled", stored ? "YES" : "NO"},
                        "unix:" + app.folder() + "/no-server/native");
    const auto icons = iconsShownFor(4s, 2);
    ASSERT_FALSE(icons.empty()) << app.logTail();
    EXPECT_FALSE(icons.begin()->empty()) << "the window has no icon";
    EXPECT_EQ(icons.size(), 1u);
    quitByClosingTheWindow();
}

INSTANTIATE_TEST_SUITE_P(, FretlyWindowIcon, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "StoredOn" : "StoredOff"; });

} // namespace
