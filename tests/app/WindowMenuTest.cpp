// The menus' state after each change, the meter's extended view, the
// spectrum panel and tuning in the icon, as the main window offers them.
#include "AppControllerFixture.h"
#include "framework/KTBundle.h"
#include "tuning/worker/KTTuningResult.h"
#include "tuning/worker/KTTuningThread.h"
#include "views/KTAmplitudesController.h"
#include "views/KTFrequencyView.h"
#include "views/KTGradientView.h"

#include <QAction>
#include <QButtonGroup>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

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
        update.frequency = 110.0f;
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
        EXPECT_TRUE(controller->dockTuningMenuItem()->isEnabled());
        EXPECT_EQ(controller->dockTuningMenuItem()->isChecked(), controller->isInDockTuning());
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
    // Ticked by hand, as fast as the loop goes: the glide moves per tick.
    prefs().setNeedleDamping(KTNeedleDamping::smooth);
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

// An opaque line image of 8 x 20 over a transparent background of 8 x 100:
// the first row the line covers, or -1 for none.
int firstLineRow(float steps) {
    QImage background(8, 100, QImage::Format_ARGB32_Premultiplied);
    background.fill(Qt::transparent);
    QImage line(8, 20, QImage::Format_ARGB32_Premultiplied);
    line.fill(Qt::red);
    const QImage icon = KTAppController::composeIcon(background, line, steps);
    for (int y = 0; y < icon.height(); ++y)
        if (icon.pixelColor(4, y).alpha() == 255)
            return y;
    return -1;
}

TEST(IconComposition, TheLineRisesHalfItsHeightPerStepAndVanishesBeyondOne) {
    // At 0 steps the line image's lower-left corner is the background's; at
    // +1 step it is raised by half its height (10), at -1 lowered by as much.
    const std::vector<std::pair<float, int>> cases = {{0.0f, 80},  {0.5f, 75},   {1.0f, 70},
                                                      {-1.0f, 90}, {-0.25f, 83}, {1.2f, -1},
                                                      {-3.0f, -1}, {NAN, -1}};
    for (const auto& [steps, row] : cases)
        EXPECT_EQ(firstLineRow(steps), row) << steps;
}

TEST(IconComposition, TheShippedImagesFitTogether) {
    const QImage background = KTBundle::imageNamed("FretlyLine");
    const QImage line = KTBundle::imageNamed("Line");
    const QImage fretly = KTBundle::imageNamed("Fretly");
    ASSERT_FALSE(background.isNull());
    ASSERT_FALSE(line.isNull());
    EXPECT_EQ(fretly.size(), QSize(256, 256));
    EXPECT_EQ(background.size(), fretly.size());
    EXPECT_EQ(line.width(), background.width());
    const QImage plain = background.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(KTAppController::appIconWithSteps(1.2f), plain);
    EXPECT_EQ(KTAppController::appIconWithSteps(-3.0f), plain);
    const QImage centred = KTAppController::appIconWithSteps(0.0f);
    EXPECT_NE(centred, plain);
    EXPECT_NE(KTAppController::appIconWithSteps(0.5f), centred);
    // Up to one step either way the line stays on the icon's face: it adds
    // nothing where the background is transparent.
    for (float steps : {-1.0f, -0.5f, 0.5f, 1.0f}) {
        const QImage icon = KTAppController::appIconWithSteps(steps);
        int outside = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                outside += plain.pixelColor(x, y).alpha() == 0 && icon.pixelColor(x, y).alpha() > 0;
        EXPECT_EQ(outside, 0) << steps;
        EXPECT_NE(icon, plain) << steps;
    }
}

QImage iconAt64() {
    return QApplication::windowIcon()
        .pixmap(QSize(64, 64))
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage expectedAt64(const QImage& image) {
    return QPixmap::fromImage(image.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation))
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST_F(WindowMenuTest, TuneInIconDrawsTheDeviationAndRestoresTheIcon) {
    launchShown();
    QAction* item = controller->dockTuningMenuItem();
    KTTuningThread* worker = controller->tuningThread().get();
    const int loops = worker->loopsStarted();
    item->trigger();
    EXPECT_TRUE(controller->isInDockTuning());
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(prefs().isDockTuningEnabled());
    EXPECT_EQ(worker->loopsStarted(), loops) << "the worker goes on without a restart";
    EXPECT_TRUE(worker->isLoopRunning());
    controller->stopTuningThread();

    post(0.5f);
    EXPECT_EQ(iconAt64(), expectedAt64(KTAppController::appIconWithSteps(0.5f)));
    const qint64 shown = QApplication::windowIcon().cacheKey();
    post(0.5001f); // the line lands on the same pixel: nothing is redrawn
    EXPECT_EQ(QApplication::windowIcon().cacheKey(), shown);
    post(5.0f);
    EXPECT_EQ(iconAt64(), expectedAt64(KTAppController::appIconWithSteps(5.0f)));

    item->trigger();
    EXPECT_FALSE(controller->isInDockTuning());
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(prefs().isDockTuningEnabled());
    EXPECT_EQ(iconAt64(), expectedAt64(KTBundle::imageNamed("Fretly")));
    const qint64 normal = QApplication::windowIcon().cacheKey();
    post(-0.5f); // off: the icon stays
    EXPECT_EQ(QApplication::windowIcon().cacheKey(), normal);
}

// The choice is stored but not read back: every launch starts with the
// normal icon. Quitting while it is on brings the normal icon back.
TEST_F(WindowMenuTest, TuneInIconStartsOffAtEveryLaunchAndIsUndoneAtQuit) {
    prefs().setIsDockTuningEnabled(true);
    launchShown();
    EXPECT_FALSE(controller->isInDockTuning());
    EXPECT_FALSE(controller->dockTuningMenuItem()->isChecked());
    controller->stopTuningThread();
    const qint64 launched = QApplication::windowIcon().cacheKey();
    post(-0.5f);
    EXPECT_EQ(QApplication::windowIcon().cacheKey(), launched) << "a reading changed the icon";

    controller->dockTuningMenuItem()->trigger();
    EXPECT_TRUE(controller->isInDockTuning());
    controller->stopTuningThread();
    post(-0.5f);
    EXPECT_NE(iconAt64(), expectedAt64(KTBundle::imageNamed("Fretly")));
    controller->applicationWillTerminate();
    EXPECT_EQ(iconAt64(), expectedAt64(KTBundle::imageNamed("Fretly")));
}

// Closing the tuner window ends the application, whatever else is open:
// the about box, the preferences and the spectrum panel keep no process alive.
TEST_F(WindowMenuTest, ClosingTheWindowQuitsWhileOtherWindowsAreOpen) {
    launchShown();
    for (const char* item : {"aboutMenuItem", "preferencesMenuItem", "spectrumMenuItem"})
        controller->window()->findChild<QAction*>(item)->trigger();
    QApplication::processEvents();
    int others = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        others += w->isVisible() && w != controller->window();
    ASSERT_GE(others, 3);
    QTimer::singleShot(0, controller->window(), [this] { controller->window()->close(); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); }); // it would hang here
    EXPECT_EQ(QApplication::exec(), 0);
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
}

} // namespace
