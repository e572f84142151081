// "Check Now" on the Update pane against the loopback update server.
#include "framework/KTBundle.h"
#include "framework/KTMainThread.h"
#include "framework/KTUserDefaults.h"
#include "tests/support/FeedServer.h"
#include "tests/ui/prefs/PrefsWindowFixture.h"
#include "update/KTVersionManager.h"

#include <QPushButton>

namespace {

class CheckNowTest : public PrefsWindowFixture {
protected:
    void SetUp() override {
        PrefsWindowFixture::SetUp();
        KTMainThread::setQueue(std::make_shared<KTQtMainThreadQueue>());
        installedBuild = KTBundle::mainBundle().objectForInfoDictionaryKey("CFBundleVersion");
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

TEST_F(CheckNowTest, SaysSoWhenTheInstalledReleaseIsCurrent) {
    FeedServer server;
    ASSERT_TRUE(server.running());
    server.setFile("/Fretly/AppInfo.xml", FeedServer::feed({"12", "13"}));
    store.defaults().setString(server.url(), kKTWebServerKey);
    clickCheckNow();
    ASSERT_TRUE(processEventsUntil([&] { return !alerts.shown.empty(); }, 20000));
    EXPECT_EQ(alerts.shown[0].title, "Your Version of Fretly is up to date.");
    EXPECT_EQ(server.requestsFor("/Fretly/AppInfo.xml"), 1);
}

TEST_F(CheckNowTest, AnUnreachableServerIsReported) {
    store.defaults().setString("http://fretly-update.invalid", kKTWebServerKey);
    clickCheckNow();
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].style, KTAlertStyle::Critical);
    EXPECT_EQ(alerts.shown[0].title, "Could not connect to the update server.");
    EXPECT_EQ(alerts.shown[0].message,
              "Make sure you can connect to the Internet, then try again.");
}

} // namespace
