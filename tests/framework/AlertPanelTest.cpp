/*
 * Alerts are answered here without a user, either by a script that hands out prepared answers in
 * order and records each alert, or by a presenter function when no script is installed. Both are
 * global, so each test removes its own.
 */
#include "framework/KTAlertPanel.h"

#include <gtest/gtest.h>

namespace {

TEST(KTAlertPanel, ScriptAnswersAndRecordsEachAlert) {
    KTAlertPanel::Script script;
    script.answers = {KTAlertAlternateReturn, KTAlertOtherReturn};
    KTAlertPanel::installScript(&script);
    EXPECT_EQ(KTRunCriticalAlertPanel("NoAudioDevice", "NoAudioDeviceMessage", "Quit"), 0);
    EXPECT_EQ(KTRunAlertPanel("Title", "Message", "OK", "Cancel", "Other"), -1);
    // With no answer left the result is 1, the default button.
    EXPECT_EQ(KTRunInformationalAlertPanel("Info", "Text", "OK"), 1); // script ran out
    KTAlertPanel::installScript(nullptr);
    ASSERT_EQ(script.shown.size(), 3u);
    EXPECT_EQ(script.shown[0].style, KTAlertStyle::Critical);
    EXPECT_EQ(script.shown[0].defaultButton, "Quit");
    EXPECT_EQ(script.shown[1].otherButton, "Other");
    EXPECT_EQ(script.shown[2].style, KTAlertStyle::Informational);
}

TEST(KTAlertPanel, PresenterGivesTheAnswerWhenNoScriptIsInstalled) {
    KTAlertPanel::setPresenter([](const KTAlert& a) { return a.alternateButton.empty() ? 1 : 0; });
    EXPECT_EQ(KTRunAlertPanel("T", "M", "OK", "Cancel"), 0);
    EXPECT_EQ(KTRunAlertPanel("T", "M", "OK"), 1);
    KTAlertPanel::setPresenter({});
}

} // namespace
