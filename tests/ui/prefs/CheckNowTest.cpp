// "Check Now" on the Update pane against the loopback update server.
#include "framework/KTBundle.h"
#include "framework/KTMainThread.h"
#include "framework/KTUserDefaults.h"
#include "tests/support/FeedServer.h"
#include "tests/ui/prefs/PrefsWindowFixture.h"
#include "update/KTVersionManager.h"

#include <QPushButton>

namespace {

constexpr const char* kCouldNotConnect =
    "Could not connect to the update server. "
    "Make sure you can connect to the Internet, then try again.";

class CheckNowTest : public PrefsWindowFixture {
protected:
    void SetUp() override {
        PrefsWindowFixture::SetUp();
        // The queue is in place before a test clicks, because the worker hands its answer to the
        // main thread. It goes away only after the fixture has been torn down.
        KTMainThread::setQueue(std::make_shared<KTQtMainThreadQueue>());
        installedBuild = KTBundle::mainBundle().objectForInfoDictionaryKey("CFBundleVersion");
        // The main bundle is shared by the whole process, so its real build number is kept and put
        // back in TearDown. With 13 installed, a feed that ends at 13 has nothing newer.
        KTBundle::mainBundle().setInfoValue("CFBundleVersion", "13");
    }
    void TearDown() override {
        KTBundle::mainBundle().setInfoValue("CFBundleVersion", installedBuild);
        PrefsWindowFixture::TearDown();
        KTMainThread::setQueue(nullptr);
    }
    void clickCheckNow() {
        KTPreferencesPanelController& panel = open();
        QTest::mouseClick(panel.checkNowButton(), Qt::LeftButton);
    }
    std::string installedBuild;
};

// The check runs on its worker: the click returns at once with the button
// disabled, and the button comes back when the check has answered.
TEST_F(CheckNowTest, SaysSoWhenTheInstalledReleaseIsCurrent) {
    FeedServer server;
    ASSERT_TRUE(server.running());
    server.setFile("/Fretly/AppInfo.xml", FeedServer::feed({"12", "13"}));
    // The address has to be stored before the click, which starts the check.
    store.defaults().setString(server.url(), kKTWebServerKey);
    clickCheckNow();
    QPushButton* button = open().checkNowButton();
    EXPECT_FALSE(button->isEnabled());
    ASSERT_TRUE(processEventsUntil([&] { return !alerts.shown.empty(); }, 20000));
    EXPECT_EQ(alerts.shown[0].title, "Your Version of Fretly is up to date.");
    // The alert may be recorded before the button is enabled again, so this is a second wait and
    // not a plain check.
    EXPECT_TRUE(processEventsUntil([&] { return button->isEnabled(); }));
    EXPECT_EQ(server.requestsFor("/Fretly/AppInfo.xml"), 1);
    EXPECT_EQ(alerts.shown.size(), 1u);
}

TEST_F(CheckNowTest, AnUnreachableServerIsReportedInOneAlert) {
    // The top-level domain "invalid" is reserved and never resolves, so the check fails at the
    // name lookup.
    store.defaults().setString("http://fretly-update.invalid", kKTWebServerKey);
    clickCheckNow();
    EXPECT_TRUE(alerts.shown.empty()) << "the name lookup held up the click";
    ASSERT_TRUE(processEventsUntil([&] { return !alerts.shown.empty(); }, 20000));
    // The condition never holds, so events run for the full 200. A second alert would turn up in
    // that time and break the count below.
    processEventsUntil([] { return false; }, 200);
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].title, "Could not check for updates.");
    EXPECT_EQ(alerts.shown[0].message, kCouldNotConnect);
}

} // namespace
