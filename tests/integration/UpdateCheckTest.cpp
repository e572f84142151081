// The update check of the built executable: the window on a real X server
// (the demo input, no sound server needed) against a loopback feed server,
// watched through the server's request log and the process's windows.
#include "FretlyWindowProcess.h"
#include "TestDisplay.h"
#include "tests/support/FeedServer.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kWait = 60s;
const std::string kNewerBuild = std::to_string(std::stoi(FRETLY_BUNDLE_VERSION) + 1);

class UpdateCheck : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("FRETLY_TEST_DISPLAY") && !TestDisplay::xvfbInstalled())
            GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(display.open()) << display.error();
        ASSERT_TRUE(server.running());
        server.setFile("/Fretly/AppInfo.xml",
                       FeedServer::feed({FRETLY_BUNDLE_VERSION, kNewerBuild}));
    }
    void start(const std::string& server, const std::string& checkForUpdates) {
        ASSERT_TRUE(app.start(
            {"--demo", "-logLevel", "9", "-webServer", server, "-checkForUpdates", checkForUpdates},
            {"DISPLAY=" + display.name()}));
    }
    // The process's windows once there are `count`, or what there is when the
    // time runs out.
    std::vector<TestWindow> waitForWindows(size_t count) {
        std::vector<TestWindow> windows;
        for (auto deadline = std::chrono::steady_clock::now() + kWait;
             app.running() && std::chrono::steady_clock::now() < deadline;
             std::this_thread::sleep_for(50ms)) {
            windows = display.windowsOfProcess(app.pid());
            if (windows.size() >= count)
                break;
        }
        return windows;
    }
    bool waitForRequest(const std::string& path) {
        for (auto deadline = std::chrono::steady_clock::now() + kWait;
             std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(50ms))
            if (server.requestsFor(path) > 0)
                return true;
        return false;
    }
    void closeMainWindowAndExit() {
        for (const TestWindow& window : display.windowsOfProcess(app.pid()))
            if (!window.dialog)
                display.close(window);
        const auto status = app.waitForExit(kWait);
        ASSERT_TRUE(status) << "still running after its window was closed\n" << app.logTail();
        EXPECT_EQ(*status, 0) << app.logTail();
    }
    std::string storedSettings() const {
        std::ifstream in(app.folder() + "/config/fretly/fretly.conf");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    TestDisplay display;
    FeedServer server;
    FretlyWindowProcess app;
};

TEST_F(UpdateCheck, ANewerBuildInTheFeedRaisesTheAlertBesideTheWindow) {
    start(server.url(), "YES");
    ASSERT_TRUE(waitForRequest("/Fretly/AppInfo.xml")) << app.logTail();
    const auto windows = waitForWindows(2);
    ASSERT_EQ(windows.size(), 2u) << app.logTail();
    const TestWindow* alert = windows[0].dialog ? &windows[0] : &windows[1];
    ASSERT_TRUE(alert->dialog);

    // Closing the alert is "Remind Me Later": checking stays on.
    display.close(*alert);
    for (auto deadline = std::chrono::steady_clock::now() + kWait;
         display.windowsOfProcess(app.pid()).size() > 1 &&
         std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(50ms);
    ASSERT_EQ(display.windowsOfProcess(app.pid()).size(), 1u);
    closeMainWindowAndExit();
    EXPECT_EQ(storedSettings().find("checkForUpdates"), std::string::npos) << storedSettings();
    EXPECT_EQ(server.requestsFor("/Fretly/AppInfo.xml"), 1);
}

TEST_F(UpdateCheck, NoRequestWhenChecksAreOff) {
    start(server.url(), "NO");
    // The worker starts after the check would have: its first capture means
    // launching has finished.
    ASSERT_TRUE(app.waitForLine(
        [](const std::string& line) { return line.find("Get Freq:") != std::string::npos; }, kWait))
        << app.logTail();
    std::this_thread::sleep_for(500ms);
    closeMainWindowAndExit();
    EXPECT_TRUE(server.log().empty()) << server.log()[0];
}

TEST_F(UpdateCheck, QuittingDuringACheckNeitherWaitsForItNorCrashes) {
    start(server.url() + "/hang", "YES");
    ASSERT_TRUE(waitForRequest("/hang/Fretly/AppInfo.xml")) << app.logTail();
    ASSERT_EQ(waitForWindows(1).size(), 1u) << app.logTail();
    closeMainWindowAndExit();
    // The server saw the connection go with the process, well before the
    // transfer's own time-out (10 s) would have ended it.
    std::string closed;
    for (auto deadline = std::chrono::steady_clock::now() + kWait;
         closed.empty() && std::chrono::steady_clock::now() < deadline;
         std::this_thread::sleep_for(50ms))
        for (const std::string& line : server.log())
            if (line.starts_with("closed "))
                closed = line;
    ASSERT_FALSE(closed.empty());
    const double seconds = std::stod(closed.substr(closed.rfind("after ") + 6));
    EXPECT_LT(seconds, 9.0) << closed;
}

} // namespace
