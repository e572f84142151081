// The about box in a real dialog: one window for the whole run, its version
// text set once from the build, and links that open the support mail and
// the home page on the update server.
#include "framework/KTBundle.h"
#include "tests/support/TestDefaults.h"
#include "tests/update/UrlRecorder.h"
#include "ui/update/KTAboutController.h"
#include "update/KTVersionManager.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class AboutBox : public ::testing::Test {
protected:
    void SetUp() override {
        store.defaults().setString("http://127.0.0.1:8123", kKTWebServerKey);
        store.defaults().setString("help@example.org", kKTSupportMailKey);
    }
    QPushButton* link(int tag) {
        for (auto* button :
             KTAboutController::sharedInstance().window()->findChildren<QPushButton*>())
            if (button->property("tag").toInt() == tag)
                return button;
        return nullptr;
    }
    TestDefaults store;
    UrlRecorder desktop;
};

TEST_F(AboutBox, ShowsTheVersionOfTheBuildInOneWindow) {
    KTAboutController& about = KTAboutController::sharedInstance();
    const std::string version =
        KTBundle::mainBundle().objectForInfoDictionaryKey("CFBundleShortVersionString");
    ASSERT_FALSE(version.empty());
    EXPECT_EQ(about.versionField()->text().toStdString(), "Version: " + version);

    // Shown again, it is the same window, and the text is not set again.
    about.showWindow();
    EXPECT_TRUE(about.window()->isVisible());
    about.versionField()->setText("changed");
    about.window()->close();
    KTAboutController::sharedInstance().showWindow();
    EXPECT_EQ(&KTAboutController::sharedInstance(), &about);
    EXPECT_EQ(KTAboutController::sharedInstance().window(), about.window());
    EXPECT_TRUE(about.window()->isVisible());
    EXPECT_EQ(about.versionField()->text(), "changed");
    about.versionField()->setText(QString::fromStdString("Version: " + version));
    about.window()->close();
}

TEST_F(AboutBox, LinksOpenTheSupportMailAndTheHomePage) {
    ASSERT_NE(link(0), nullptr);
    ASSERT_NE(link(1), nullptr);
    link(0)->click();
    link(1)->click();
    EXPECT_EQ(desktop.opened,
              (QStringList{"mailto:help@example.org", "http://127.0.0.1:8123/Fretly"}));
}

TEST_F(AboutBox, OtherTagsDoNothing) {
    QObject noTag;
    QObject otherTag;
    otherTag.setProperty("tag", 2);
    KTAboutController::sharedInstance().doWeb(&noTag);
    KTAboutController::sharedInstance().doWeb(&otherTag);
    KTAboutController::sharedInstance().doWeb(nullptr);
    EXPECT_TRUE(desktop.opened.isEmpty());
}

} // namespace
