/*
 * Drives the preferences window with clicks, keys and pop-up choices, then compares the controls,
 * the stored preferences and the calls recorded by the delegate. What a test stores before open()
 * shows how the controls are filled at opening; what it stores afterwards shows whether they
 * follow the store. Opening applies the selected tuning and so makes one delegate call itself,
 * which is why several tests clear the recorded calls first. Tests that count notifications start
 * counting after open(), so that writes made by the opening stay out.
 */
#include "framework/KTLocalizedString.h"
#include "framework/KTNotificationCenter.h"
#include "framework/KTUserDefaults.h"
#include "tests/support/TestNames.h"
#include "tests/ui/prefs/PrefsWindowFixture.h"
#include "ui/prefs/KTColorWell.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>

namespace {

// In English this is both the title shown and the name stored, so it serves for comparing either.
const QString kStandard = "E A D G B E - Standard";

class PreferencesPanelTest : public PrefsWindowFixture {
protected:
    // Takes the names from the library in its own order, which is also the order expected in the
    // pop-up. The tests then hold for whatever tunings the application brings along.
    std::vector<std::string> applicationTitles() {
        std::vector<std::string> names;
        for (const auto& [name, tuning] : library().applicationTuningDescriptions())
            names.push_back(name);
        return names;
    }
    static void clickToolbarItem(KTPreferencesPanelController& panel,
                                 KTPreferencesPanelController::Pane pane) {
        // The toolbar makes its own button for each action, and the click has to go to that
        // button. It is null if the action is not in the toolbar; the assertion then leaves only
        // this helper, and the calling test goes on.
        QWidget* button = panel.toolbar()->widgetForAction(panel.toolbarItem(pane));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        // Lets the pane switch finish before the caller looks at the window.
        QApplication::processEvents();
    }
};

// Counts the defaults-changed notifications, which carry the display
// preferences to the needle meter.
struct DefaultsChanges {
    // The object registers under its own address and the callback writes to its counter. It must
    // therefore stay where it was built, and it counts only from that point on.
    DefaultsChanges() {
        KTNotificationCenter::defaultCenter().addObserver(this, kUserDefaultsDidChangeNotification,
                                                          [this](const KTNotification&) { ++n; });
    }
    // Without this the center would keep a callback into a dead local variable, and a later test
    // that changes a preference would run it.
    ~DefaultsChanges() { KTNotificationCenter::defaultCenter().removeObserver(this); }
    int n = 0;
};

TEST_F(PreferencesPanelTest, FirstOpeningSelectsTheStandardTuningOnTheGeneralPane) {
    KTPreferencesPanelController& panel = open();
    std::vector<std::string> expected = applicationTitles();
    // With no custom tunings there is a single separator, between the application tunings and the
    // commands.
    expected.insert(expected.end(), {"-", "Add...", "Edit...", "Delete"});
    EXPECT_EQ(titles(panel.tuningPopUp()), expected);
    EXPECT_EQ(panel.tuningPopUp()->currentText(), kStandard);
    EXPECT_TRUE(isItemEnabled(panel.tuningPopUp(), "Add..."));
    EXPECT_FALSE(isItemEnabled(panel.tuningPopUp(), "Edit..."));
    EXPECT_FALSE(isItemEnabled(panel.tuningPopUp(), "Delete"));
    EXPECT_EQ(panel.shownView(), panel.views()[KTPreferencesPanelController::General]);
    EXPECT_TRUE(panel.toolbarItem(KTPreferencesPanelController::General)->isChecked());
    EXPECT_TRUE(panel.window()->isVisible());
    // The opening applies the selected tuning.
    EXPECT_EQ(prefs().tuningName(), kStandard.toStdString());
    EXPECT_EQ(delegate->count("tuningDidChange"), 1u);
    // The controls show the registered defaults.
    EXPECT_EQ(panel.needleColorWell()->color(), QColor(Qt::red));
    EXPECT_EQ(panel.backgroundColorWell()->color(), QColor(Qt::white));
    // The items carry ten times the thickness as an integer, so 20 stands for 2.0.
    EXPECT_EQ(panel.needleThicknessPopUp()->currentData().toInt(), 20);
    EXPECT_FALSE(panel.drawExtendedButton()->isChecked());
    EXPECT_FALSE(panel.extendedPrecisionStepper()->isEnabled());
    // The precision is shown even while the extended view is off and the stepper disabled.
    EXPECT_DOUBLE_EQ(panel.extendedPrecisionStepper()->value(), 0.06);
    EXPECT_TRUE(panel.checkUpdatesButton()->isChecked());
    EXPECT_EQ(panel.detunePopUp()->currentData().toInt(), 0);
}

TEST_F(PreferencesPanelTest, ACustomTuningIsListedApartAndCanBeEditedOrDeleted) {
    // The file is added before open(), so the list is built with it.
    ASSERT_TRUE(library().addCustomTuning(sixStrings("My Drop D")));
    KTPreferencesPanelController& panel = open();
    std::vector<std::string> expected = applicationTitles();
    expected.insert(expected.end(), {"-", "My Drop D", "-", "Add...", "Edit...", "Delete"});
    EXPECT_EQ(titles(panel.tuningPopUp()), expected);

    pick(panel.tuningPopUp(), "My Drop D");
    EXPECT_EQ(prefs().tuningName(), "My Drop D");
    EXPECT_EQ(panel.currentTuning(), "My Drop D");
    // One call came from the opening and the second from this choice.
    EXPECT_EQ(delegate->count("tuningDidChange"), 2u);
    EXPECT_TRUE(isItemEnabled(panel.tuningPopUp(), "Edit..."));
    EXPECT_TRUE(isItemEnabled(panel.tuningPopUp(), "Delete"));

    pick(panel.tuningPopUp(), "Open G");
    EXPECT_EQ(prefs().tuningName(), "Open G");
    EXPECT_FALSE(isItemEnabled(panel.tuningPopUp(), "Edit..."));
    EXPECT_FALSE(isItemEnabled(panel.tuningPopUp(), "Delete"));
    // A disabled item cannot be chosen.
    pick(panel.tuningPopUp(), "Delete");
    EXPECT_TRUE(alerts.shown.empty());
    // The file is still there, so the disabled command neither asked nor deleted.
    EXPECT_EQ(customFiles(), std::vector<std::string>{"My Drop D.plist"});
}

// The user's own file stays reachable when it takes an application
// tuning's name: it is listed once, in the application tunings' place, and
// can be edited and deleted.
TEST_F(PreferencesPanelTest, ACustomTuningNamedLikeAnApplicationTuningIsListedOnce) {
    ASSERT_TRUE(library().addCustomTuning(sixStrings("Open G")));
    // Stored before the opening, so that the pop-up has to find this name in its list by itself.
    prefs().setTuningName("Open G");
    KTPreferencesPanelController& panel = open();
    const auto shown = titles(panel.tuningPopUp());
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "Open G"), 1);
    // The application part loses its "Open G" (-1), the custom part adds a separator and the
    // tuning (+2), and a separator with the three commands follows (+4). That makes 5 more than
    // the application tunings.
    EXPECT_EQ(shown.size(), applicationTitles().size() + 5);
    EXPECT_EQ(panel.tuningPopUp()->currentText(), "Open G");
    EXPECT_TRUE(isItemEnabled(panel.tuningPopUp(), "Delete"));
}

// Application tunings are shown in the user's language and stored by name;
// the user's own tunings are shown as they are named.
TEST_F(PreferencesPanelTest, ApplicationTuningsAreShownLocalized) {
    // The translation holds for the whole process. The destructor restores English even when a
    // failed assertion leaves the test early; otherwise later tests would compare English titles
    // with German ones.
    struct English {
        ~English() { KTInstallTranslation("en"); }
    } restore;
    ASSERT_TRUE(KTInstallTranslation("de"));
    // The name begins with the words of an application tuning that has a translation. It must
    // still appear unchanged, so only a whole name may be translated, and only for application
    // tunings.
    ASSERT_TRUE(library().addCustomTuning(sixStrings("Half step down, mine")));
    KTPreferencesPanelController& panel = open();
    const auto shown = titles(panel.tuningPopUp());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Half step down, mine"), shown.end());
    // The comparison is with whole titles, so the custom tuning does not count as a match here.
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "Half step down"), shown.end());
    EXPECT_EQ(shown.back(), "Löschen");
    pick(panel.tuningPopUp(), "Einen Halbton tiefer");
    // The German title was chosen but the English name is stored, so the stored tuning stays valid
    // when the language changes.
    EXPECT_EQ(prefs().tuningName(), "Half step down");
    EXPECT_EQ(panel.toolbarItem(KTPreferencesPanelController::General)->text(), "Allgemein");
}

// Pairs the button pressed in the alert with whether the tuning should be gone afterwards.
struct DeleteCase {
    int answer;
    bool removed;
};
class DeleteTest : public PreferencesPanelTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteTest, DeleteAsksAndOnOKRemovesTheFileAndSelectsTheStandardTuning) {
    ASSERT_TRUE(library().addCustomTuning(sixStrings("Baritone")));
    prefs().setTuningName("Baritone");
    KTPreferencesPanelController& panel = open();
    ASSERT_EQ(panel.tuningPopUp()->currentText(), "Baritone");

    // The answer is laid out before the choice, because the alert has been shown and answered by
    // the time pick() returns.
    alerts.answers = {GetParam().answer};
    pick(panel.tuningPopUp(), "Delete");
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].title, "Delete Tuning");
    EXPECT_EQ(alerts.shown[0].message, "Are you sure you want to delete the selected tuning?");
    EXPECT_EQ(alerts.shown[0].defaultButton, "OK");
    EXPECT_EQ(alerts.shown[0].alternateButton, "Cancel");
    // After OK the standard tuning takes over in both the pop-up and the store. After Cancel both
    // still name "Baritone".
    const std::string selected = GetParam().removed ? kStandard.toStdString() : "Baritone";
    EXPECT_EQ(customFiles().empty(), GetParam().removed);
    EXPECT_EQ(panel.tuningPopUp()->currentText().toStdString(), selected);
    EXPECT_EQ(prefs().tuningName(), selected);
    // Delete stays enabled only while a custom tuning is selected, so after OK it is disabled
    // again along with the move to the standard tuning.
    EXPECT_EQ(isItemEnabled(panel.tuningPopUp(), "Delete"), !GetParam().removed);
}
INSTANTIATE_TEST_SUITE_P(Answers, DeleteTest,
                         ::testing::Values(DeleteCase{KTAlertDefaultReturn, true},
                                           DeleteCase{KTAlertAlternateReturn, false}),
                         [](const auto& info) {
                             return std::string(info.param.removed ? "OK" : "Cancel");
                         });

TEST_F(PreferencesPanelTest, AStoredTuningWithoutAFileFallsBackToTheStandardTuning) {
    prefs().setTuningName("Gone");
    KTPreferencesPanelController& panel = open();
    EXPECT_EQ(panel.tuningPopUp()->currentText(), kStandard);
    // The fallback is also written to the store, so the missing name does not come back at the
    // next opening.
    EXPECT_EQ(prefs().tuningName(), kStandard.toStdString());
}

TEST_F(PreferencesPanelTest, TheMinimumAmplitudeSliderRunsTheOtherWay) {
    KTPreferencesPanelController& panel = open();
    QSlider* slider = panel.minAmplitudeSlider();
    // Position and amplitude run in opposite directions: the amplitude is 10 minus a tenth of the
    // position. Position 80 is 2.0, and 95 is 10 - 9.5 = 0.5.
    ASSERT_EQ(slider->maximum(), 100); // tenths: a maximum of 10
    EXPECT_EQ(slider->value(), 80);    // 10 - 2.0
    slider->setValue(95);
    EXPECT_FLOAT_EQ(prefs().minAmplitude(), 0.5f);
    ASSERT_EQ(delegate->calls.back().operation, "minAmplitude");
    EXPECT_FLOAT_EQ(delegate->calls.back().value, 0.5f);
    // At its maximum every tone passes.
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(slider->value(), slider->maximum());
    // Compared exactly, unlike the values above: the end of the slider has to give a true zero,
    // not a small rounding remainder.
    EXPECT_EQ(prefs().minAmplitude(), 0.0f);
    EXPECT_EQ(delegate->calls.back().value, 0.0f);

    // The harmonic slider is not reversed: position 72 is simply 7.2.
    panel.minHarmonicSlider()->setValue(72);
    EXPECT_FLOAT_EQ(prefs().minHarmonic(), 7.2f);
    EXPECT_EQ(delegate->calls.back().operation, "minHarmonic");
}

TEST_F(PreferencesPanelTest, RevertResetsTheThresholdsAndNothingElse) {
    prefs().setMinAmplitude(0.5f);
    prefs().setMinHarmonic(9.0f);
    // These three differ from their defaults of 2.0, off and on. A revert that reached too far
    // would therefore change them and be noticed below.
    prefs().setNeedleThickness(4.0f);
    prefs().setShowExtendedView(true);
    prefs().setCheckForUpdates(false);
    KTPreferencesPanelController& panel = open();
    EXPECT_EQ(panel.minAmplitudeSlider()->value(), 95);
    EXPECT_EQ(panel.minHarmonicSlider()->value(), 90);
    // Drops the call made by the opening, so that only those of the revert are counted.
    delegate->calls.clear();

    QTest::mouseClick(panel.revertButton(), Qt::LeftButton);
    // The defaults are 2.0 and 5.0. The reversed amplitude slider shows the first as 80, the
    // harmonic slider the second as 50.
    EXPECT_EQ(panel.minAmplitudeSlider()->value(), 80);
    EXPECT_EQ(panel.minHarmonicSlider()->value(), 50);
    EXPECT_EQ(prefs().minAmplitude(), 2.0f);
    EXPECT_EQ(prefs().minHarmonic(), 5.0f);
    // Each threshold is sent once, the amplitude first. Moving the sliders back must not send the
    // values a second time.
    ASSERT_EQ(delegate->calls.size(), 2u);
    EXPECT_EQ(delegate->calls[0].operation, "minAmplitude");
    EXPECT_EQ(delegate->calls[0].value, 2.0f);
    EXPECT_EQ(delegate->calls[1].operation, "minHarmonic");
    EXPECT_EQ(delegate->calls[1].value, 5.0f);
    EXPECT_EQ(prefs().needleThickness(), 4.0f);
    EXPECT_TRUE(prefs().showExtendedView());
    EXPECT_FALSE(prefs().checkForUpdates());
    EXPECT_EQ(prefs().tuningName(), kStandard.toStdString());
}

struct ThicknessCase {
    float stored;
    int selectedTag; // -1: no item selected; beyond the pop-up's range: the default's
};
class ThicknessTest : public PreferencesPanelTest,
                      public ::testing::WithParamInterface<ThicknessCase> {};

// The stored value is multiplied by ten and cut off, not rounded. 1.0999 gives 10.999 and selects
// item 10; 2.9999 gives 29, for which there is no item, so nothing is selected. 7.0 gives 70,
// which lies beyond the list, and the default item 20 is selected.
TEST_P(ThicknessTest, TheStoredThicknessSelectsTheItemOfItsTruncatedTenfold) {
    prefs().setNeedleThickness(GetParam().stored);
    KTPreferencesPanelController& panel = open();
    QComboBox* popUp = panel.needleThicknessPopUp();
    // With no item selected the data would read as 0, so the index is asked first and -1 reported
    // for that case.
    EXPECT_EQ(popUp->currentIndex() < 0 ? -1 : popUp->currentData().toInt(),
              GetParam().selectedTag);
}
INSTANTIATE_TEST_SUITE_P(Stored, ThicknessTest,
                         ::testing::Values(ThicknessCase{2.0f, 20}, ThicknessCase{0.5f, 5},
                                           ThicknessCase{1.0999f, 10}, ThicknessCase{2.9999f, -1},
                                           ThicknessCase{7.0f, 20}),
                         [](const auto& info) { return testNamePart(info.param.stored); });

TEST_F(PreferencesPanelTest, EveryThicknessWrittenFindsItsOwnItemAgain) {
    KTPreferencesPanelController& panel = open();
    QComboBox* popUp = panel.needleThicknessPopUp();
    // Built after the opening, so each notification counted comes from a choice in the loop.
    DefaultsChanges changes;
    for (int i = 0; i < popUp->count(); ++i) {
        pick(popUp, popUp->itemText(i));
        const int tag = popUp->itemData(i).toInt();
        EXPECT_EQ(prefs().needleThickness(), float(tag) / 10.0f);
        // The opening finds an item by cutting off the tenfold value. A float a little below the
        // true tenth could come out one too low, and the item would be lost at the next opening;
        // this rules it out for each entry in the list.
        EXPECT_EQ(int(prefs().needleThickness() * 10.0f), tag);
    }
    // One notification for each choice: none is dropped, and none is sent twice.
    EXPECT_EQ(changes.n, popUp->count());
}

TEST_F(PreferencesPanelTest, TheExtendedViewSwitchEnablesItsPrecision) {
    KTPreferencesPanelController& panel = open();
    DefaultsChanges changes;
    QTest::mouseClick(panel.drawExtendedButton(), Qt::LeftButton);
    EXPECT_TRUE(prefs().showExtendedView());
    EXPECT_TRUE(panel.extendedPrecisionStepper()->isEnabled());
    // Enabling the stepper must not write its value too, or there would be a second notification.
    EXPECT_EQ(changes.n, 1);

    // One step is 0.01, from the default 0.06 to 0.07.
    panel.extendedPrecisionStepper()->stepUp();
    EXPECT_FLOAT_EQ(prefs().extendedPrecision(), 0.07f);
    EXPECT_EQ(changes.n, 2);

    QTest::mouseClick(panel.drawExtendedButton(), Qt::LeftButton);
    EXPECT_FALSE(prefs().showExtendedView());
    EXPECT_FALSE(panel.extendedPrecisionStepper()->isEnabled());
}

TEST_F(PreferencesPanelTest, AColorWellEditsItsColorLiveThroughTheColorPanel) {
    KTPreferencesPanelController& panel = open();
    QTest::mouseClick(panel.needleColorWell(), Qt::LeftButton);
    // There is one color panel for both wells. It is fetched after the click that brings it up.
    QColorDialog* colors = panel.colorPanel();
    ASSERT_NE(colors, nullptr);
    EXPECT_TRUE(colors->isVisible());
    EXPECT_TRUE(panel.needleColorWell()->isActive());
    EXPECT_EQ(colors->currentColor(), QColor(Qt::red));

    DefaultsChanges changes;
    // The color is stored while the panel is still open, with no OK needed.
    colors->setCurrentColor(QColor(20, 90, 200));
    EXPECT_EQ(prefs().needleColor(), QColor(20, 90, 200));
    EXPECT_EQ(panel.needleColorWell()->color(), QColor(20, 90, 200));
    EXPECT_EQ(prefs().backgroundColor(), QColor(Qt::white));
    // Only a lower bound, since the test does not depend on how many notifications one color
    // change causes.
    EXPECT_GE(changes.n, 1);

    // The other well takes the panel over.
    QTest::mouseClick(panel.backgroundColorWell(), Qt::LeftButton);
    EXPECT_FALSE(panel.needleColorWell()->isActive());
    // The panel has to load the new well's color when it changes hands.
    EXPECT_EQ(colors->currentColor(), QColor(Qt::white));
    colors->setCurrentColor(QColor(250, 240, 200));
    EXPECT_EQ(prefs().backgroundColor(), QColor(250, 240, 200));
    // Had the needle well stayed connected, it would have taken over white or the new background
    // color.
    EXPECT_EQ(prefs().needleColor(), QColor(20, 90, 200));

    // Closing the window lets the wells go and hides the panel.
    panel.window()->close();
    EXPECT_FALSE(colors->isVisible());
    EXPECT_FALSE(panel.backgroundColorWell()->isActive());
}

TEST_F(PreferencesPanelTest, DetuningGoesToTheDelegateAndIsNotStored) {
    KTPreferencesPanelController& panel = open();
    // Leaves out the tuning applied at opening, so the first recorded call is the first detuning.
    delegate->calls.clear();
    DefaultsChanges changes;
    pick(panel.detunePopUp(), "1 step down");
    ASSERT_EQ(delegate->calls.size(), 1u);
    EXPECT_EQ(delegate->calls[0].operation, "detune");
    // The value is the number of steps, negative for down: "1 step down" is -1 and "3 steps up" is
    // 3.
    EXPECT_EQ(delegate->calls[0].value, -1.0f);
    pick(panel.detunePopUp(), "3 steps up");
    EXPECT_EQ(delegate->calls.back().value, 3.0f);
    // The notification count proves that neither choice reached the store.
    EXPECT_EQ(changes.n, 0);

    // A new tuning starts undetuned, and the pop-up says so.
    pick(panel.tuningPopUp(), "Open D");
    EXPECT_EQ(panel.detunePopUp()->currentData().toInt(), 0);
    // The tuning change is the last call, so setting the pop-up back to 0 sends no detuning after
    // it.
    EXPECT_EQ(delegate->calls.back().operation, "tuningDidChange");
}

TEST_F(PreferencesPanelTest, ReferencePitchAndEstimatorAreStored) {
    prefs().setReferencePitch(442.0f);
    KTPreferencesPanelController& panel = open();
    EXPECT_DOUBLE_EQ(panel.referencePitchStepper()->value(), 442.0);
    EXPECT_EQ(panel.pitchEstimatorPopUp()->currentText(), "Precise");
    DefaultsChanges changes;
    panel.referencePitchStepper()->stepDown();
    EXPECT_EQ(prefs().referencePitch(), 441.0f);
    // The stepper keeps to the range the store accepts.
    panel.referencePitchStepper()->setValue(400.0);
    // A value of 400 is below the range and becomes its lower limit, 415, in the store as well.
    EXPECT_EQ(prefs().referencePitch(), 415.0f);
    pick(panel.pitchEstimatorPopUp(), "Classic");
    EXPECT_EQ(prefs().pitchEstimator(), KTPitchEstimatorKind::classic);
    // One each for the step down, the limited value and the estimator.
    EXPECT_EQ(changes.n, 3);
    // Nothing of this goes to the delegate: the application follows the store.
    EXPECT_EQ(delegate->count("detune") + delegate->count("minAmplitude"), 0u);
}

// The needle's scale and response are stored at once, and the pop-ups
// follow a change made elsewhere (the Window menu's fine scale) while the
// window is open, without writing it back.
TEST_F(PreferencesPanelTest, NeedleScaleAndResponseAreStoredAndFollowTheMenu) {
    // Differs from the default so that the opening has to read it from the store.
    prefs().setNeedleDamping(KTNeedleDamping::smooth);
    KTPreferencesPanelController& panel = open();
    EXPECT_EQ(panel.needleScalePopUp()->currentText(), QString::fromUtf8("Semitones (±3)"));
    EXPECT_EQ(panel.needleDampingPopUp()->currentText(), "Smooth");
    EXPECT_EQ(panel.needleDampingPopUp()->count(), 3);

    DefaultsChanges changes;
    pick(panel.needleScalePopUp(), QString::fromUtf8("Fine (±50 cents)"));
    EXPECT_EQ(prefs().needleScale(), KTNeedleScale::cents);
    pick(panel.needleDampingPopUp(), "Fast");
    EXPECT_EQ(prefs().needleDamping(), KTNeedleDamping::fast);
    // Each of the two choices writes once.
    EXPECT_EQ(changes.n, 2);

    // From here on the store is changed directly, and the open pop-ups have to follow.
    prefs().setNeedleScale(KTNeedleScale::semitones);
    prefs().setNeedleDamping(KTNeedleDamping::normal);
    EXPECT_EQ(panel.needleScalePopUp()->currentText(), QString::fromUtf8("Semitones (±3)"));
    EXPECT_EQ(panel.needleDampingPopUp()->currentText(), "Normal");
    EXPECT_EQ(changes.n, 4) << "showing a stored value writes nothing";
}

TEST_F(PreferencesPanelTest, TheWheelChangesNeitherTuningNorDetuning) {
    KTPreferencesPanelController& panel = open();
    // Clears the call made by the opening, so that the list must be empty at the end.
    delegate->calls.clear();
    // A plain combo box moves its selection under the wheel even when closed, so scrolling past it
    // could change the tuning unnoticed.
    for (QComboBox* popUp : {panel.tuningPopUp(), panel.detunePopUp()}) {
        const int index = popUp->currentIndex();
        const QPointF centre = QRectF(popUp->rect()).center();
        // An angle of -120 is one wheel notch down, which would normally move to the next item.
        QWheelEvent notch(centre, popUp->mapToGlobal(centre), {}, {0, -120}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // Sent straight to the pop-up and handled before the call returns, so the index can be
        // compared at once.
        QApplication::sendEvent(popUp, &notch);
        EXPECT_EQ(popUp->currentIndex(), index);
    }
    EXPECT_TRUE(delegate->calls.empty());
}

// The window has one size for all panes, that of the largest: switching
// neither moves nor resizes it, wherever it stands.
TEST_F(PreferencesPanelTest, SwitchingPanesKeepsThePlaceAndTheSize) {
    KTPreferencesPanelController& panel = open();
    QMainWindow* window = panel.window();
    const QRect screen = window->screen()->availableGeometry();
    // One place in the open and one at the left edge of the screen, where a window that grew or
    // was centred again would have to shift.
    for (const QPoint& place : {QPoint(300, 200), QPoint(screen.left(), screen.top() + 100)}) {
        window->move(place);
        // The window system may carry out a move later, so the geometry is taken only once the
        // window has arrived.
        ASSERT_TRUE(processEventsUntil([&] { return window->pos() == place; }));
        const QRect before = window->geometry();
        // General is shown at the start and comes last, so each click changes the pane, in the
        // second round too.
        for (auto pane :
             {KTPreferencesPanelController::Update, KTPreferencesPanelController::Advanced,
              KTPreferencesPanelController::General}) {
            clickToolbarItem(panel, pane);
            EXPECT_EQ(panel.shownView(), panel.views()[pane]);
            EXPECT_TRUE(panel.toolbarItem(pane)->isChecked());
            EXPECT_EQ(window->geometry(), before);
            // Keeping one size would be no use if a pane were cut off, so each must get at least
            // its minimum.
            const QSize need = panel.views()[pane]->minimumSizeHint();
            EXPECT_GE(panel.shownView()->width(), need.width());
            EXPECT_GE(panel.shownView()->height(), need.height());
        }
    }
}

// Opened from the tuner window it stands centred over it; a tuner window near
// the screen's edge does not push it over the edge.
TEST_F(PreferencesPanelTest, OpensWhollyOnTheScreen) {
    QWidget tuner;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The tuner is 300 by 200, and its top left corner lies 150 and 100 before the screen's right
    // and bottom edges. Its centre is thus at the corner of the screen, and a window centred there
    // without correction would stick out on both sides.
    tuner.setGeometry(screen.right() - 150, screen.bottom() - 100, 300, 200);
    tuner.show();
    tuner.activateWindow();
    // The tuner has to be the active window before open(), or the window would not be opened from
    // it.
    ASSERT_TRUE(processEventsUntil([&] { return QApplication::activeWindow() == &tuner; }));
    QMainWindow* window = open().window();
    ASSERT_TRUE(processEventsUntil([&] { return window->isVisible(); }));
    QApplication::processEvents();
    // The frame includes the title bar and borders, so these must be on the screen too.
    EXPECT_TRUE(screen.contains(window->frameGeometry()))
        << window->frameGeometry().x() << "," << window->frameGeometry().y();
}

// The Close button, Escape and Ctrl+W hide the window, as they close a dialog.
TEST_F(PreferencesPanelTest, CloseEscapeAndCtrlWHideTheWindow) {
    KTPreferencesPanelController& panel = open();
    QMainWindow* window = panel.window();
    // The last way sends Ctrl+W to the tuning pop-up and not to the window, so the shortcut has to
    // work with the focus in a control.
    const std::vector<std::function<void()>> ways{
        [&] { QTest::mouseClick(panel.closeButton(), Qt::LeftButton); },
        [&] { QTest::keyClick(window, Qt::Key_Escape); },
        [&] { QTest::keyClick(panel.tuningPopUp(), Qt::Key_W, Qt::ControlModifier); }};
    for (size_t way = 0; way < ways.size(); ++way) {
        // The way before has hidden the window, so each round shows it again.
        open();
        // Keyboard shortcuts need an active window, and activation may come some time after
        // showing.
        ASSERT_TRUE(processEventsUntil([&] { return window->isActiveWindow(); })) << way;
        ways[way]();
        EXPECT_TRUE(processEventsUntil([&] { return !window->isVisible(); })) << way;
    }
}

// The controls follow the store: changed while the window is hidden, or
// while it is open, they show the stored value without sending anything.
TEST_F(PreferencesPanelTest, TheControlsShowWhatIsStoredWhenShownAndWhenItChanges) {
    KTPreferencesPanelController& panel = open();
    clickToolbarItem(panel, KTPreferencesPanelController::Update);
    QTest::mouseClick(panel.checkUpdatesButton(), Qt::LeftButton);
    EXPECT_FALSE(prefs().checkForUpdates());
    panel.window()->close();

    // Changed while the window is hidden ...
    prefs().setCheckForUpdates(true);
    // Opening again shows the same controller, so the references taken earlier stay valid.
    EXPECT_EQ(&open(), &panel);
    EXPECT_TRUE(panel.checkUpdatesButton()->isChecked());
    // The pane shown before closing is kept; General comes up only at the first opening.
    EXPECT_EQ(panel.shownView(), panel.views()[KTPreferencesPanelController::Update]);
    // ... and while it is open ("Disable" in the new-version alert).
    prefs().setCheckForUpdates(false);
    EXPECT_FALSE(panel.checkUpdatesButton()->isChecked());
    prefs().setShowExtendedView(true);
    prefs().setExtendedPrecision(0.3f);
    prefs().setNeedleThickness(4.0f);
    prefs().setMinHarmonic(7.0f);
    prefs().setTuningName("Drop D");
    EXPECT_TRUE(panel.drawExtendedButton()->isChecked());
    EXPECT_TRUE(panel.extendedPrecisionStepper()->isEnabled());
    // The store holds a float, and 0.3 as a float is not quite 0.3 as a double, hence the
    // tolerance.
    EXPECT_NEAR(panel.extendedPrecisionStepper()->value(), 0.3, 1e-6);
    EXPECT_EQ(panel.needleThicknessPopUp()->currentData().toInt(), 40);
    EXPECT_NEAR(panel.minHarmonicSlider()->value(), 70, 0);
    // The item's data holds the stored name, whereas its text depends on the language.
    EXPECT_EQ(panel.tuningPopUp()->currentData().toString(), "Drop D");
    EXPECT_EQ(panel.currentTuning(), "Drop D");
    // Reading the store sent nothing: the list was applied once, at opening.
    EXPECT_EQ(delegate->count("tuningDidChange"), 1u);
    // The only call is the one from the opening, so a tuning or threshold that arrives through the
    // store is shown but not passed on.
    EXPECT_EQ(delegate->calls.size(), 1u);
}

TEST_F(PreferencesPanelTest, TheToolbarNamesItsPanes) {
    KTPreferencesPanelController& panel = open();
    const std::vector<std::pair<QString, QString>> expected{
        {"General", "Set General Preferences"},
        {"Advanced", "Set Advanced Preferences"},
        {"Update", "Set Update Preferences"}};
    // The number is cast to a pane, so the expected texts must stand in the order of the
    // enumeration: General, Advanced, Update.
    for (int tag = 0; tag < 3; ++tag) {
        QAction* item = panel.toolbarItem(KTPreferencesPanelController::Pane(tag));
        EXPECT_EQ(item->text(), expected[size_t(tag)].first);
        EXPECT_EQ(item->toolTip(), expected[size_t(tag)].second);
        EXPECT_FALSE(item->icon().isNull());
    }
    // The main window's context menu offers this action for hiding the toolbar. Invisible, it
    // cannot be used to take away the buttons that switch panes.
    EXPECT_FALSE(panel.toolbar()->toggleViewAction()->isVisible());
    EXPECT_FALSE(panel.toolbar()->isMovable());
}

} // namespace
