// The main window's readout on the running worker, the choice of estimator
// and the reference pitch, as a player meets them.
#include "AppControllerFixture.h"
#include "framework/KTUserDefaults.h"
#include "tuning/worker/KTFrequency.h"
#include "tuning/worker/KTTuningThread.h"
#include "views/KTFrequencyView.h"
#include "views/KTReadoutView.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QMainWindow>
#include <map>

namespace {

class ReadoutTest : public AppControllerFixture {
protected:
    bool waitForPitch() {
        return processEventsUntil(
            [&] { return controller->readoutView()->state() != KTReadoutView::State::noPitch; });
    }
    // Waits for `count` more readings of the running worker.
    bool waitForReadings(size_t count) {
        ViewUpdates updates;
        return processEventsUntil([&] { return updates.notes.size() >= count; });
    }
};

TEST_F(ReadoutTest, ShowsTheReadingTheNeedleAndTheStatusBarShow) {
    hardware->addDevice(liveInput("in", "Line In", 110.0 * std::exp2(5.0 / 1200)));
    launch();
    KTReadoutView* readout = controller->readoutView();
    ASSERT_TRUE(waitForPitch());
    controller->stopTuningThread();
    EXPECT_EQ(readout->noteText(), "A2");
    EXPECT_EQ(readout->centsText(), "+5 cents");
    EXPECT_EQ(readout->frequencyText(), "110.3 Hz");
    EXPECT_EQ(readout->state(), KTReadoutView::State::sharp);
    EXPECT_NEAR(controller->frequencyView()->steps(), 0.05f, 0.001f);
    EXPECT_EQ(controller->readingReadout(), "String A2: +5 cents");
    EXPECT_TRUE(readout->referenceText().isEmpty());
}

// The worker takes up the choice at its next window (KTTuningThreadTest);
// here: the choice reaches the running worker without a restart.
TEST_F(ReadoutTest, TheEstimatorComesFromThePreferenceAndChangesWhileTuning) {
    hardware->addDevice(liveInput("in", "Line In"));
    KTUserDefaults::standardUserDefaults().setArgumentDomain({"-pitchEstimator", "classic"});
    launch();
    const std::shared_ptr<KTTuningThread> worker = controller->tuningThread();
    EXPECT_EQ(worker->frequency()->pitchEstimator(), KTPitchEstimatorKind::classic);
    const int loops = worker->loopsStarted();

    prefs().setPitchEstimator(KTPitchEstimatorKind::precise);
    EXPECT_EQ(worker->frequency()->pitchEstimator(), KTPitchEstimatorKind::precise);
    EXPECT_EQ(controller->tuningThread(), worker);
    EXPECT_EQ(worker->loopsStarted(), loops);
    EXPECT_TRUE(worker->isLoopRunning());
}

TEST_F(ReadoutTest, TheReferencePitchMovesTheTargetsAndIsShown) {
    hardware->addDevice(liveInput("in", "Line In", 110.5));
    KTUserDefaults::standardUserDefaults().setArgumentDomain({"-referencePitch", "442"});
    launch();
    KTReadoutView* readout = controller->readoutView();
    EXPECT_EQ(readout->referenceText(), "A4 = 442 Hz");
    // Green once two readings agree.
    EXPECT_TRUE(processEventsUntil([&] {
        return readout->state() == KTReadoutView::State::inTune;
    })) << "110.5 Hz is A2 at 442";
    controller->stopTuningThread();
    EXPECT_EQ(readout->noteText(), "A2");

    prefs().setReferencePitch(440.0f);
    EXPECT_TRUE(readout->referenceText().isEmpty());
    const auto& tones = controller->tuningThread()->frequency()->genuineFrequencies();
    ASSERT_TRUE(tones);
    EXPECT_FLOAT_EQ((*tones)[1].frequency(), 110.0f);
    controller->startTuningThread();
    ASSERT_TRUE(waitForReadings(2));
    controller->stopTuningThread();
    EXPECT_EQ(readout->centsText(), "+8 cents") << "110.5 Hz against A2 at 440";
}

// "Any note": a tone outside the tuning is named by the nearest note, in the
// readout and in the status bar, and no string button is lit for it.
TEST_F(ReadoutTest, AnyNoteNamesTheNearestNoteOutsideTheTuning) {
    hardware->addDevice(liveInput("in", "Line In", 311.13 * std::exp2(-7.0 / 1200)));
    launch();
    controller->setIsInChromaticMode(true);
    KTReadoutView* readout = controller->readoutView();
    ASSERT_TRUE(processEventsUntil([&] { return readout->noteText() == "D#4"; }));
    controller->stopTuningThread();
    EXPECT_EQ(readout->centsText(), QString::fromUtf8("\u22127 cents"));
    EXPECT_EQ(controller->readingReadout(), QString::fromUtf8("Note D#4: \u22127 cents"));
    for (int string = 0; string < 6; ++string)
        EXPECT_FALSE(controller->stringMatrix()->button(string)->isChecked()) << string;
}

// The window's rows at the smallest and the default size, and larger: the
// tuning's full name is readable in its pop-up, every string button lies
// whole inside the window, and the readout takes a share of the height.
TEST_F(ReadoutTest, EveryControlIsWholeAndTheReadoutGrowsWithTheWindow) {
    hardware->addDevice(liveInput("in", "Line In"));
    launch();
    controller->stopTuningThread();
    QMainWindow* window = controller->window();
    window->show();
    int longest = 0;
    QComboBox* tuning = controller->tuningPopUp();
    for (int i = 0; i < tuning->count(); ++i)
        longest = std::max(longest, tuning->fontMetrics().horizontalAdvance(tuning->itemText(i)));
    std::map<int, int> readoutHeights;
    for (const QSize size : {window->minimumSize(), QSize(560, 600), QSize(900, 900)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        window->resize(size);
        QCoreApplication::processEvents();
        ASSERT_EQ(window->size(), size);
        EXPECT_GE(tuning->width(), longest + 32) << "the name and the pop-up's arrow";
        const QRect inside = window->rect();
        for (int string = 0; string < 6; ++string) {
            QAbstractButton* button = controller->stringMatrix()->button(string);
            const QRect frame(button->mapTo(window, QPoint(0, 0)), button->size());
            EXPECT_TRUE(inside.contains(frame)) << "button " << string;
            EXPECT_GE(button->width(), button->minimumSizeHint().width()) << "button " << string;
        }
        readoutHeights[size.height()] = controller->readoutView()->height();
    }
    EXPECT_GT(readoutHeights[600], readoutHeights[500]);
    EXPECT_GT(readoutHeights[900], readoutHeights[600] + 50);
}

} // namespace
