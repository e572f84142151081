// The menus' state after each change, the meter's extended view and the
// spectrum panel, as the main window offers them.
#include "AppControllerFixture.h"
#include "tuning/worker/KTTuningResult.h"
#include "tuning/worker/KTTuningThread.h"
#include "views/KTAmplitudesController.h"
#include "views/KTFrequencyView.h"
#include "views/KTGradientView.h"

#include <QAction>
#include <QButtonGroup>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

class WindowMenuTest : public AppControllerFixture {
protected:
    void launchShown() {
        hardware->addDevice(liveInput("in", "Line In"));
        launch();
        controller->window()->show();
        controller->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(controller->window()));
    }
    // A key typed into the main window, as a shortcut reaches it.
    void type(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::keyClick(controller->window(), Qt::Key(key), modifiers);
    }
    static void post(float steps, std::optional<std::vector<float>> amplitudes = {}) {
        KTViewUpdate update;
        update.steps = steps;
        update.amplitudes = std::move(amplitudes);
        KTPostViewUpdate(nullptr, update);
    }
    QAction* dockModeItem() const { return controller->dockMenu()->actions().at(0); }

    // The mode items checked exactly in automatic mode; the string items of
    // both menus enabled only in manual mode, the selected one checked.
    void expectMenus(bool automatic, int selected) {
        EXPECT_EQ(controller->isInAutomode(), automatic);
        EXPECT_EQ(controller->autoModeMenuItem()->isChecked(), automatic);
        EXPECT_EQ(dockModeItem()->isChecked(), automatic);
        for (int i = 0; i < 6; ++i)
            for (QAction* item :
                 {controller->stringMenuItem(i), controller->stringDockMenuItem(i)}) {
                EXPECT_EQ(item->isEnabled(), !automatic) << item->text().toStdString();
                EXPECT_EQ(item->isChecked(), !automatic && i == selected)
                    << item->text().toStdString();
            }
        EXPECT_TRUE(controller->spectrumMenuItem()->isEnabled());
    }
};

// No menu is ever opened here: the items must show the state at once, and
// the shortcuts act on it.
TEST_F(WindowMenuTest, MenusShowTheStateAfterLaunchShortcutsAndTheDockMenu) {
    prefs().setIsInAutoMode(true);
    launchShown();
    SCOPED_TRACE("launch");
    expectMenus(true, 0);

    type(Qt::Key_T);
    {
        SCOPED_TRACE("Ctrl+T");
        expectMenus(false, 0);
    }
    type(Qt::Key_3);
    {
        SCOPED_TRACE("Ctrl+3");
        EXPECT_EQ(controller->selectedGuitarString(), 2u);
        expectMenus(false, 2);
    }
    type(Qt::Key_3); // the checked string again: stays checked
    {
        SCOPED_TRACE("Ctrl+3 again");
        expectMenus(false, 2);
    }
    dockModeItem()->trigger();
    {
        SCOPED_TRACE("dock menu");
        expectMenus(true, 2);
    }
    type(Qt::Key_2); // disabled in automatic mode
    EXPECT_EQ(controller->selectedGuitarString(), 2u);
    EXPECT_TRUE(controller->isInAutomode());
}

TEST_F(WindowMenuTest, TheExtendedViewLightsTheStripOfTheSideOfTheDeviation) {
    prefs().setShowExtendedView(true);
    prefs().setExtendedPrecision(0.1f);
    launchShown();
    KTFrequencyView* meter = controller->frequencyView();
    ASSERT_NE(meter->leftView(), nullptr);
    ASSERT_NE(meter->rightView(), nullptr);
    meter->setTimer(nullptr);
    controller->stopTuningThread();
    auto settle = [&](float steps) {
        post(steps);
        for (int tick = 0; tick < 200; ++tick)
            meter->computeNewSteps();
    };
    settle(0.5f);
    EXPECT_TRUE(meter->rightView()->isVisibleTo(meter));
    EXPECT_FALSE(meter->leftView()->isVisibleTo(meter));
    settle(-0.5f);
    EXPECT_TRUE(meter->leftView()->isVisibleTo(meter));
    EXPECT_FALSE(meter->rightView()->isVisibleTo(meter));
    settle(0.05f);
    EXPECT_FALSE(meter->leftView()->isVisibleTo(meter));
    EXPECT_FALSE(meter->rightView()->isVisibleTo(meter));
    // Along the bottom edge, the needle colour at the outer ends.
    EXPECT_EQ(meter->leftView()->geometry().bottom(), meter->rect().bottom());
    EXPECT_EQ(meter->leftView()->leftColor(), prefs().needleColor());
    EXPECT_EQ(meter->rightView()->rightColor(), prefs().needleColor());
}

TEST_F(WindowMenuTest, TheSpectrumPanelOpensBesideTheWindowAndGetsSpectraWhileOpen) {
    launchShown();
    ViewUpdates updates;
    type(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    KTAmplitudesController& panel = KTAmplitudesController::sharedInstance();
    ASSERT_TRUE(panel.window()->isVisible());
    EXPECT_TRUE(controller->isAmplitudesWindowShown());
    EXPECT_GT(panel.window()->frameGeometry().left(),
              controller->window()->frameGeometry().right());

    ASSERT_TRUE(processEventsUntil([&] { return panel.amplitudes().has_value(); }));
    EXPECT_GE(panel.amplitudes()->size(), 80u);

    // Frozen, the picture stays while the spectra go on arriving.
    panel.freezeButton()->click();
    const auto frozen = panel.amplitudes();
    const size_t seen = updates.notes.size();
    ASSERT_TRUE(processEventsUntil(
        [&] { return updates.notes.size() > seen + 2 && updates.notes.back().has("amplitudes"); }));
    EXPECT_EQ(panel.amplitudes(), frozen);
    panel.freezeButton()->click();

    panel.window()->close();
    EXPECT_FALSE(controller->isAmplitudesWindowShown());
    EXPECT_FALSE(panel.amplitudes());
    // The worker drops the spectrum: after the results in flight, none carries one.
    const size_t closedAt = updates.notes.size();
    ASSERT_TRUE(processEventsUntil([&] { return updates.notes.size() > closedAt + 3; }));
    EXPECT_FALSE(updates.notes.back().has("amplitudes"));
}

TEST_F(WindowMenuTest, ANewWorkerKeepsDeliveringTheSpectrumToAnOpenPanel) {
    launchShown();
    controller->showHistogramPanel();
    controller->restartTuningThreadWithSteps(0);
    ViewUpdates updates;
    ASSERT_TRUE(processEventsUntil([&] { return !updates.notes.empty(); }));
    EXPECT_TRUE(updates.notes.back().has("amplitudes"));
}

} // namespace
