/*
 * Checks how KTAlertPresenter turns a KTAlert into a message box, and a click or key press back
 * into an answer. present() blocks in the box's own event loop, so a test first schedules what
 * shall happen and then makes the call: timers set beforehand fire inside that loop, read the box
 * and answer it. The last test closes the window under the box to check who frees it.
 */
#include "views/KTAlertPresenter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct Shown {
    QString text;
    QString informativeText;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Answers the next message box by clicking the button titled `title`, or by
// pressing Escape when `title` is empty, and records what the box showed.
void answerNextBox(const QString& title, Shown& shown) {
    // Should the box not be answered, it is closed instead of hanging the test.
    QTimer::singleShot(5000, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    // Runs once the box's event loop has started. It writes to the caller's shown, which must
    // therefore live until the box has been answered.
    QTimer::singleShot(0, [title, &shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown.text = box->text();
        shown.informativeText = box->informativeText();
        shown.icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            shown.buttons << button->text();
        if (title.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        for (QAbstractButton* button : box->buttons())
            if (button->text() == title)
                button->click();
    });
}

struct AnswerCase {
    const char* name;
    KTAlert alert;
    QString click; // empty: Escape
    int expected;
    int buttonCount;
};

class AlertAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(AlertAnswers, MapTheButtonPressedToTheAnswer) {
    const AnswerCase& c = GetParam();
    Shown shown;
    answerNextBox(c.click, shown);
    // The call returns after the timer's work is done, so shown is filled in by the time the next
    // lines read it.
    EXPECT_EQ(KTAlertPresenter::present(c.alert), c.expected);
    EXPECT_EQ(shown.text.toStdString(), c.alert.title);
    EXPECT_EQ(shown.informativeText.toStdString(), c.alert.message);
    EXPECT_EQ(shown.buttons.size(), c.buttonCount);
}

// Names no escapeReturn of its own, and Escape then counts as the alternate button; escapeIsOther
// overrides that.
const KTAlert threeButtons{
    KTAlertStyle::Warning, "Save tuning?", "It has changes.", "Save", "Cancel", "Don't Save"};
const KTAlert escapeIsOther{KTAlertStyle::Informational,
                            "A new version of Fretly is available!",
                            "Please click Download to get the new version of Fretly.",
                            "Download...",
                            "Disable",
                            "Remind Me Later",
                            KTAlertOtherReturn};
// An empty default title becomes "OK" and the other empty titles add no button, so one button
// remains and Escape has to give the default answer.
const KTAlert okOnly{KTAlertStyle::Critical, "No input device", "Fretly needs one.", "", "", ""};

INSTANTIATE_TEST_SUITE_P(
    Buttons, AlertAnswers,
    ::testing::Values(AnswerCase{"Default", threeButtons, "Save", KTAlertDefaultReturn, 3},
                      AnswerCase{"Alternate", threeButtons, "Cancel", KTAlertAlternateReturn, 3},
                      AnswerCase{"Other", threeButtons, "Don't Save", KTAlertOtherReturn, 3},
                      AnswerCase{"EscapeIsAlternate", threeButtons, "", KTAlertAlternateReturn, 3},
                      AnswerCase{"EscapeAsTheAlertSays", escapeIsOther, "", KTAlertOtherReturn, 3},
                      AnswerCase{"EmptyDefaultIsOK", okOnly, "OK", KTAlertDefaultReturn, 1},
                      AnswerCase{"EscapeWithoutAlternate", okOnly, "", KTAlertDefaultReturn, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AlertPresenter, InstalledPresenterShowsTheAlertPanelsWithTheirStyle) {
    KTAlertPresenter::install();
    Shown shown;
    answerNextBox("OK", shown);
    EXPECT_EQ(KTRunCriticalAlertPanel("Title", "Message", ""), KTAlertDefaultReturn);
    EXPECT_EQ(shown.icon, QMessageBox::Critical);
    answerNextBox("OK", shown);
    KTRunInformationalAlertPanel("Title", "Message", "");
    EXPECT_EQ(shown.icon, QMessageBox::Information);
    // The presenter is process-wide; an empty one undoes install() for the tests that follow.
    KTAlertPanel::setPresenter({});
}

// The startup update alert over the full-screen window, which then closes:
// the window deletes the box it owns, and the presenter must not free it a
// second time (AddressSanitizer reports the double free).
TEST(AlertPresenter, AnAlertWhoseWindowClosesUnderItIsFreedOnce) {
    QPointer<QMainWindow> window = new QMainWindow;
    // With this attribute close() deletes the window, and the QPointer then reads null, which is
    // how the test sees that the window is gone.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->activateWindow();
    QWidget* parent = nullptr;
    QTimer::singleShot(5000, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    QTimer::singleShot(0, [&] {
        if (QWidget* box = QApplication::activeModalWidget())
            parent = box->parentWidget();
        if (window)
            window->close();
    });
    const KTAlert alert{KTAlertStyle::Informational,
                        "A new version of Fretly is available!",
                        "Please click Download to get the new version of Fretly.",
                        "Download...",
                        "Disable",
                        "Remind Me Later",
                        KTAlertOtherReturn};
    // Losing its window counts as dismissing the box, so the alert's escapeReturn comes back.
    EXPECT_EQ(KTAlertPresenter::present(alert), KTAlertOtherReturn);
    EXPECT_TRUE(window.isNull()) << "the window outlived the alert, so it never closed under it";
    // A parent shows that the box had an owner; without one, closing the window would not have
    // deleted the box and the test would prove nothing.
    EXPECT_NE(parent, nullptr);
    // Does nothing when the window is already gone, as deleting null is allowed.
    delete window.data();
}

} // namespace
