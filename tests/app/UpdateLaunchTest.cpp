// The controller's update check at launch against the loopback server, and
// the about command.
#include "app/KTAppController.h"
#include "framework/KTAlertPanel.h"
#include "framework/KTBundle.h"
#include "framework/KTNotificationCenter.h"
#include "prefs/KTPreferencesManager.h"
#include "tests/audio/AudioTestSupport.h"
#include "tests/support/EventLoop.h"
#include "tests/support/FeedServer.h"
#include "ui/update/KTAboutController.h"
#include "update/KTVersionManager.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <atomic>

namespace {

// An input that delivers (silent) windows in real time, so the worker runs.
KTVirtualDevice silentInput() {
    KTVirtualDevice device = KTVirtualInput("in", "Line In", 2, 44100);
    device.render = [](float* out, uint32_t frames, uint32_t channels) {
        // The buffer holds frames times channels samples; the cast makes the product a size_t
        // before it is added to the pointer.
        std::fill(out, out + size_t(frames) * channels, 0.0f);
    };
    device.pacing = KTVirtualPacing::RealTime;
    return device;
}

// Each test sets its feed and preferences first and then calls launch(), since the check under
// test starts with the launch.
class UpdateLaunch : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.running());
        KTMainThread::setQueue(std::make_shared<KTQtMainThreadQueue>());
        KTAudioHardware::install(hardware);
        KTAudioDevice::load();
        hardware->addDevice(silentInput());
        KTPreferencesManager::registerStandardDefaults();
        // Points the check at the loopback server; this must be in place before the controller
        // launches.
        settings.defaults().setString(server.url(), kKTWebServerKey);
        KTAlertPanel::installScript(&alerts);
        // The bundle is shared by the whole process, so its real build is kept for TearDown. With
        // 13 installed, a feed's 14 is newer and its 12 older.
        installedBuild = KTBundle::mainBundle().objectForInfoDictionaryKey("CFBundleVersion");
        KTBundle::mainBundle().setInfoValue("CFBundleVersion", "13");
        KTNotificationCenter::defaultCenter().addObserver(
            this, kKTDownloadVersionDictFinished, [this](const KTNotification&) { ++feeds; });
    }
    void TearDown() override {
        // The observer captures this fixture, so it goes first. The controller follows while the
        // alerts, hardware and queue it may use are still installed.
        KTNotificationCenter::defaultCenter().removeObserver(this);
        controller.reset();
        KTBundle::mainBundle().setInfoValue("CFBundleVersion", installedBuild);
        KTAlertPanel::installScript(nullptr);
        KTAudioHardware::install(nullptr);
        KTMainThread::setQueue(nullptr);
    }
    void launch() {
        controller = std::make_shared<KTAppController>();
        controller->loadMainWindow();
        controller->applicationDidFinishLaunching();
    }

    TestSettings settings{0};
    FeedServer server;
    KTAlertPanel::Script alerts;
    std::atomic<int> feeds{0};
    std::string installedBuild;
    std::shared_ptr<KTVirtualAudioHardware> hardware = std::make_shared<KTVirtualAudioHardware>();
    std::shared_ptr<KTAppController> controller;
};

TEST_F(UpdateLaunch, ANewerBuildIsOfferedWithItsDownloadPage) {
    // The newest build stands in the middle, so taking just the first or the last entry would not
    // find 14.
    server.setFile("/Fretly/AppInfo.xml", FeedServer::feed({"12", "14", "13"}));
    alerts.answers = {KTAlertOtherReturn};
    launch();
    ASSERT_TRUE(processEventsUntil([&] { return !alerts.shown.empty(); })) << "no alert";
    EXPECT_EQ(alerts.shown[0].title, "A new version of Fretly is available!");
    EXPECT_EQ(server.requestsFor("/Fretly/AppInfo.xml"), 1);
    // The scripted answer to the offer must leave later checks switched on.
    EXPECT_TRUE(KTPreferencesManager::sharedInstance().checkForUpdates());
}

TEST_F(UpdateLaunch, TheInstalledBuildBeingCurrentIsNotMentioned) {
    server.setFile("/Fretly/AppInfo.xml", FeedServer::feed({"12", "13"}));
    launch();
    // Without this wait the test would also pass when no feed had arrived.
    ASSERT_TRUE(processEventsUntil([&] { return feeds > 0; }));
    // The comparison follows on the main thread; give it time to speak up.
    processEventsFor(300);
    EXPECT_TRUE(alerts.shown.empty()) << alerts.shown[0].title;
}

TEST_F(UpdateLaunch, NoRequestWhenChecksAreOff) {
    server.setFile("/Fretly/AppInfo.xml", FeedServer::feed({"14"}));
    // The feed offers a newer build, so a check made in spite of the preference would have
    // something to report.
    KTPreferencesManager::sharedInstance().setCheckForUpdates(false);
    launch();
    // There is no event to wait for when nothing should happen, so a fixed time is allowed for a
    // stray request.
    processEventsFor(500);
    // The first log entry is read only if the expectation fails, when there is one.
    EXPECT_TRUE(server.log().empty()) << server.log()[0];
    EXPECT_TRUE(alerts.shown.empty());
}

TEST_F(UpdateLaunch, TheAboutCommandShowsTheAboutBox) {
    // Keeps the update check out of a test that concerns only the menu command.
    KTPreferencesManager::sharedInstance().setCheckForUpdates(false);
    launch();
    auto* about = controller->window()->findChild<QAction*>("aboutMenuItem");
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isEnabled());
    about->trigger();
    EXPECT_TRUE(KTAboutController::sharedInstance().window()->isVisible());
    // The box belongs to a shared controller, so it is closed rather than left open for the next
    // test.
    KTAboutController::sharedInstance().window()->close();
}

} // namespace
