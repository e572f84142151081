// The preferences window on a running tuner: what the user changes there
// reaches the worker that is measuring.
#include "AppControllerFixture.h"
#include "app/KTAppController.h"
#include "framework/KTLocalizedString.h"
#include "framework/KTNotificationCenter.h"
#include "framework/KTUserDefaults.h"
#include "prefs/KTPreferencesManager.h"
#include "tests/audio/AudioTestSupport.h"
#include "tuning/KTViewUpdate.h"
#include "tuning/worker/KTFrequency.h"
#include "tuning/worker/KTTuningThread.h"
#include "ui/prefs/KTPreferencesPanelController.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <numbers>

namespace {

// A mono input without volume values. The phase sits behind a shared pointer, so the sine goes on
// where the last render call left it.
KTVirtualDevice sineInput(double frequency) {
    KTVirtualDevice device = KTVirtualInput("in", "Line In", 1, 44100);
    auto phase = std::make_shared<double>(0);
    device.render = [=](float* out, uint32_t frames, uint32_t channels) {
        for (uint32_t f = 0; f < frames; ++f, *phase += 2 * std::numbers::pi * frequency / 44100)
            for (uint32_t c = 0; c < channels; ++c)
                out[f * channels + c] = float(0.5 * std::sin(*phase));
    };
    device.pacing = KTVirtualPacing::RealTime;
    return device;
}

// Chooses an entry with a real click in the open list, because a combo box reports a user's choice
// through signals that setCurrentIndex() does not send. If the title is not found, the assertion
// leaves this helper but not the calling test.
void pick(QComboBox* popUp, const QString& title) {
    const int index = popUp->findText(title);
    ASSERT_GE(index, 0) << title.toStdString();
    popUp->showPopup();
    QAbstractItemView* view = popUp->view();
    // visualRect() is given in viewport coordinates, so the click has to go to the viewport and
    // not to the view.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(popUp->model()->index(index, 0)).center());
}

class AppPreferencesTest : public AppControllerFixture {
protected:
    void SetUp() override {
        // The base class has to run first: it installs the hardware and the defaults that the next
        // lines write to. Mode and input then have to be in place before launch().
        AppControllerFixture::SetUp();
        prefs().setIsInAutoMode(true);
        hardware->addDevice(sineInput(110.0)); // the A string, in tune
        launch();
    }
    QAction* preferencesMenuItem() const {
        return controller->window()->findChild<QAction*>("preferencesMenuItem");
    }
    KTPreferencesPanelController& openPreferences() {
        preferencesMenuItem()->trigger();
        return *KTPreferencesPanelController::sharedController();
    }
    // The steps of the next reading the worker delivers for `string`.
    std::optional<float> nextReadingOfString(int string) {
        std::optional<float> steps;
        // The callback writes to a local variable by reference, so it is removed again before
        // returning. If the wait runs out, the result is empty, and callers check it before
        // reading a value.
        KTNotificationCenter::defaultCenter().addObserver(
            this, kKTViewsShouldUpdate, [&](const KTNotification& n) {
                if (n.value<int>("string", -1) == string)
                    steps = n.value<float>("steps", 99);
            });
        processEventsUntil([&] { return steps.has_value(); });
        KTNotificationCenter::defaultCenter().removeObserver(this);
        return steps;
    }
    // Reads the target frequency in Hz from the analysis object of the current worker, so it shows
    // what the worker measures against and not just what is stored.
    float targetOfString(size_t string) const {
        return controller->tuningThread()
            ->frequency()
            ->genuineFrequencies()
            ->at(string)
            .frequency();
    }
};

TEST_F(AppPreferencesTest, TheMenuItemOpensTheOneWindowOfTheRun) {
    QAction* item = preferencesMenuItem();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(item->shortcut(), QKeySequence("Ctrl+,"));
    KTPreferencesPanelController& panel = openPreferences();
    EXPECT_TRUE(panel.window()->isVisible());
    panel.window()->close();
    // The same address means that closing hid the window and kept its controller; the references
    // held by the other cases rely on that.
    EXPECT_EQ(&openPreferences(), &panel);
    EXPECT_TRUE(panel.window()->isVisible());
    // Qt quits when the last window with this attribute closes. Without it, a preferences window
    // left open does not keep the application running after the main window is gone.
    EXPECT_FALSE(panel.window()->testAttribute(Qt::WA_QuitOnClose));
}

TEST_F(AppPreferencesTest, DetuningShiftsTheTargetsOfTheRunningWorker) {
    KTPreferencesPanelController& panel = openPreferences();
    const auto inTune = nextReadingOfString(1);
    ASSERT_TRUE(inTune);
    EXPECT_NEAR(*inTune, 0.0f, 0.1f);
    KTTuningThread* worker = controller->tuningThread().get();
    const std::weak_ptr<KTTuningThread> weakWorker = controller->tuningThread();
    const int loops = worker->loopsStarted();

    pick(panel.detunePopUp(), "1 step down");
    // The running worker takes the new targets over at its next window; the
    // window in progress may still give a reading against the old ones.
    nextReadingOfString(1);
    const auto detuned = nextReadingOfString(1);
    EXPECT_EQ(controller->tuningThread().get(), worker); // the same worker, not restarted
    EXPECT_EQ(worker->loopsStarted(), loops);
    // 110 Hz now stands a step above the lowered A.
    ASSERT_TRUE(detuned);
    EXPECT_NEAR(*detuned, 1.0f, 0.1f);
    // The worker is stopped while its targets are read and started again afterwards. One step down
    // takes A2 from 110 Hz to about 103.83 Hz.
    controller->stopTuningThread();
    EXPECT_NEAR(targetOfString(1), 110.0f * std::pow(2.0f, -1.0f / 12.0f), 0.01f);
    controller->startTuningThread();

    // Another tuning starts undetuned.
    pick(panel.tuningPopUp(), "Drop D");
    EXPECT_TRUE(weakWorker.expired()); // replaced by a worker for the new tuning
    // Drop D puts string 0 on D2, 73.42 Hz. Had the step down been carried over, the target would
    // be about 69.30 Hz.
    EXPECT_NEAR(targetOfString(0), 73.42f, 0.01f);
    EXPECT_EQ(controller->stringMatrix()->button(0)->text(), "D2");
}

// The note names follow the language until the user chooses letters or
// solfège, and a choice renames the strings at once.
TEST_F(AppPreferencesTest, TheNoteNamesChoiceRenamesTheStrings) {
    // The translation holds for the whole process. The destructor puts English back even when an
    // assertion leaves the test early, so later tests find the texts they expect.
    struct English {
        ~English() { KTInstallTranslation("en"); }
    } restore;
    const auto cells = [this] {
        QStringList names;
        for (int tag = 0; tag < 6; ++tag)
            names << controller->stringMatrix()->button(tag)->text();
        return names.join(' ');
    };
    ASSERT_TRUE(KTInstallTranslation("fr"));
    // Called by hand after the new language is installed, so that the strings are named again.
    controller->tuningDidChange();
    EXPECT_EQ(cells(), "Mi2 La2 Ré3 Sol3 Si3 Mi4");
    KTPreferencesPanelController& panel = openPreferences();
    EXPECT_EQ(panel.noteNamesPopUp()->currentText(), "Solfège");
    pick(panel.noteNamesPopUp(), "Lettres");
    EXPECT_EQ(cells(), "E2 A2 D3 G3 B3 E4");
    // The choice affects the note name alone: B3 is a letter again, while the word for string
    // stays French.
    EXPECT_EQ(controller->stringMenuItem(4)->text(), "Corde B3");

    ASSERT_TRUE(KTInstallTranslation("de"));
    controller->tuningDidChange();
    // The letters chosen above still hold, but German writes the note B as H, so the fifth string
    // becomes H3.
    EXPECT_EQ(cells(), "E2 A2 D3 G3 H3 E4") << "German letters";
    // Written straight to the defaults, past the pop-up, so the controller has to notice the
    // stored value itself. The German solfège has Re without the accent that French uses.
    KTUserDefaults::standardUserDefaults().setString("solfege", kKTNoteNamesKey);
    QApplication::processEvents();
    EXPECT_EQ(cells(), "Mi2 La2 Re3 Sol3 Si3 Mi4");
}

TEST_F(AppPreferencesTest, TheReferencePitchAndTheEstimatorReachTheRunningWorker) {
    KTPreferencesPanelController& panel = openPreferences();
    panel.referencePitchStepper()->setValue(432.0);
    QApplication::processEvents();
    // The targets scale with the reference: 110 * 432 / 440 is 108 Hz. The unchanged 110 Hz input
    // is then 12 * log2(440 / 432), about 0.32 steps, sharp, well outside the tolerance of 0.1
    // around zero.
    EXPECT_NEAR(targetOfString(1), 110.0f * 432.0f / 440.0f, 0.01f);
    // 110 Hz now stands above the lowered A.
    const auto sharp = nextReadingOfString(1);
    ASSERT_TRUE(sharp);
    EXPECT_NEAR(*sharp, 12.0f * std::log2(440.0f / 432.0f), 0.1f);

    pick(panel.pitchEstimatorPopUp(), "Classic");
    QApplication::processEvents();
    EXPECT_EQ(controller->tuningThread()->frequency()->pitchEstimator(),
              KTPitchEstimatorKind::classic);
}

TEST_F(AppPreferencesTest, TheThresholdSlidersReachTheRunningWorker) {
    KTPreferencesPanelController& panel = openPreferences();
    KTTuningThread* worker = controller->tuningThread().get();
    // End moves a slider to its maximum, and that end stands for a minimum amplitude of 0, so this
    // slider runs against its value.
    QTest::keyClick(panel.minAmplitudeSlider(), Qt::Key_End);
    EXPECT_EQ(KTPreferencesManager::sharedInstance().minAmplitude(), 0.0f);
    EXPECT_EQ(worker->minAmplitude(), 0.0f);
    // This slider counts in tenths, so 80 means a threshold of 8.0.
    panel.minHarmonicSlider()->setValue(80);
    EXPECT_FLOAT_EQ(worker->minHarmonic(), 8.0f);
    EXPECT_TRUE(worker->isLoopRunning());
    // With both thresholds changed, the worker must still recognise the A string in the sine.
    EXPECT_TRUE(nextReadingOfString(1).has_value());
}

} // namespace
