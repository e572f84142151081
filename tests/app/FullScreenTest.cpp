// The full-screen dial opened from the main window on a real X display:
// what covers the screen, what the needle meter does meanwhile, and leaving.
#include "app/KTAppController.h"
#include "prefs/KTPreferencesManager.h"
#include "tests/audio/AudioTestSupport.h"
#include "tuning/KTViewUpdate.h"
#include "views/KTFrequencyView.h"
#include "views/KTFullScreenWindow.h"
#include "views/KTOpenGLView.h"
#include "views/KTStrobeView.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

// EscapeOnTheWindow: a window manager gave the keyboard to the full-screen
// window rather than to the dial inside it.
enum class Leave { Escape, EscapeOnTheWindow, Click, F11 };

// A line input that plays silence in real time, as a quiet sound card does.
KTVirtualDevice quietInput() {
    KTVirtualDevice device = KTVirtualInput("in", "Line In", 2, 44100);
    device.render = [](float* out, uint32_t frames, uint32_t channels) {
        std::fill(out, out + size_t(frames) * channels, 0.0f);
    };
    device.pacing = KTVirtualPacing::RealTime;
    return device;
}

class FullScreenTest : public ::testing::TestWithParam<Leave> {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("FRETLY_TEST_DISPLAY"))
            GTEST_SKIP() << "FRETLY_TEST_DISPLAY is not set: the dial needs a real X display "
                            "with OpenGL (scripts/test.sh starts one)";
        qputenv("HOME", home.path().toUtf8());
        KTMainThread::setQueue(std::make_shared<KTQtMainThreadQueue>());
        hardware->addDevice(quietInput());
        KTAudioHardware::install(hardware);
        KTAudioDevice::load();
        KTPreferencesManager::registerStandardDefaults();
        controller = std::make_shared<KTAppController>();
        controller->loadMainWindow();
        // Right of where the other tests' windows appear on a display without
        // a window manager, so that none of them hides what this one shows.
        controller->window()->setGeometry(700, 300, 560, 460);
        controller->window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(controller->window()));
    }
    void TearDown() override {
        controller.reset();
        KTAudioHardware::install(nullptr);
        KTMainThread::setQueue(nullptr);
    }
    QAction* fullScreenItem() const {
        return controller->window()->findChild<QAction*>("fullScreenMenuItem");
    }
    // A point inside the main window, in screen coordinates.
    QPoint insideMainWindow() const {
        return controller->window()->frameGeometry().topLeft() + QPoint(30, 30);
    }
    // A pixel of the screen as the X server shows it.
    QColor screenPixel(QPoint p) const {
        return controller->window()->screen()->grabWindow(0).toImage().pixelColor(p);
    }

    QTemporaryDir home;
    TestSettings settings{0};
    std::shared_ptr<KTVirtualAudioHardware> hardware = std::make_shared<KTVirtualAudioHardware>();
    std::shared_ptr<KTAppController> controller;
};

// F11 covers the main window's screen with the dial and pauses the needle
// meter; leaving brings the main window back as it was, with its timer.
TEST_P(FullScreenTest, DialCoversTheScreenUntilTheUserLeaves) {
    const QRect mainGeometry = controller->window()->geometry();
    const QColor mainWindowColour = screenPixel(insideMainWindow());

    fullScreenItem()->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller->fullscreenOn(); }, 2000));
    KTFullScreenWindow* window = controller->fullscreenWindow();
    ASSERT_TRUE(window && controller->openGLView());
    EXPECT_EQ(window->geometry(), controller->window()->screen()->geometry());
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(controller->frequencyView()->timer()->isValid());
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller->openGLView()->frameCount() >= 1; }, 5000));
    // Where the main window was, the screen shows the dial's frame.
    const QPoint p = insideMainWindow();
    const QColor dial =
        controller->openGLView()->grabFrame().pixelColor(p - window->geometry().topLeft());
    EXPECT_NE(dial, mainWindowColour);
    EXPECT_EQ(screenPixel(p), dial) << "the dial does not cover the main window";

    // The keyboard goes to the dial itself, where Escape and the menu's
    // keys must work.
    QPointer<KTOpenGLView> view = controller->openGLView();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == view; }, 2000));
    switch (GetParam()) {
    case Leave::Escape:
        QTest::keyClick(view.data(), Qt::Key_Escape);
        break;
    case Leave::EscapeOnTheWindow:
        QTest::keyClick(window, Qt::Key_Escape);
        break;
    case Leave::Click:
        QTest::mouseClick(view.data(), Qt::LeftButton, {}, QPoint(400, 300));
        break;
    case Leave::F11:
        QTest::keyClick(view.data(), Qt::Key_F11);
        break;
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !controller->fullscreenOn(); }, 2000));
    EXPECT_TRUE(view.isNull());
    EXPECT_EQ(controller->fullscreenWindow(), nullptr);
    EXPECT_TRUE(controller->frequencyView()->timer()->isValid());
    EXPECT_TRUE(controller->window()->isVisible());
    EXPECT_EQ(controller->window()->geometry(), mainGeometry);
    EXPECT_TRUE(QTest::qWaitFor([&] { return screenPixel(p) == mainWindowColour; }, 2000));
}

// A strobe that moves stops while the dial covers the screen, readings
// arriving meanwhile do not wake it, and it moves again afterwards.
TEST_F(FullScreenTest, TheStrobeStandsStillWhileTheDialIsShown) {
    controller->stopTuningThread(); // only the readings given here
    KTPreferencesManager::sharedInstance().setMeterStyle(KTMeterStyle::strobe);
    KTStrobeView* strobe = controller->strobeView();
    ASSERT_TRUE(QTest::qWaitFor([&] { return strobe->isVisible(); }, 2000));
    KTViewUpdate sharp;
    sharp.string = 1;
    sharp.steps = 0.1f;
    sharp.frequency = 110.6f;
    KTPostViewUpdate(controller.get(), sharp);
    ASSERT_TRUE(strobe->isMoving());
    EXPECT_TRUE(strobe->timer()->isValid());

    fullScreenItem()->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller->fullscreenOn(); }, 2000));
    EXPECT_FALSE(strobe->timer()->isValid());
    KTPostViewUpdate(controller.get(), sharp);
    QTest::qWait(60);
    EXPECT_FALSE(strobe->timer()->isValid()) << "a reading does not wake it behind the dial";

    fullScreenItem()->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !controller->fullscreenOn(); }, 2000));
    EXPECT_TRUE(strobe->timer()->isValid());
}

// Below the dial, the note as the main window names it and the cents, drawn
// into the frame; blank without a pitch.
TEST_F(FullScreenTest, TheDialShowsTheNoteAndTheCents) {
    controller->stopTuningThread();
    fullScreenItem()->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller->fullscreenOn(); }, 2000));
    KTOpenGLView* view = controller->openGLView();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->frameCount() >= 1; }, 5000));
    const QImage before = view->grabFrame();
    KTViewUpdate reading;
    reading.string = 1;
    reading.note = "C#2";
    reading.steps = -0.3f;
    reading.frequency = 67.2f;
    KTPostViewUpdate(controller.get(), reading);
    EXPECT_EQ(view->readingText(), QString::fromUtf8("C#2  \u221230 cents"));
    EXPECT_FALSE(view->readingInTune());
    const QImage after = view->grabFrame();
    // The lowest sixth of the screen, below the dial, was black.
    const int y = after.height() * 11 / 12;
    int lit = 0;
    for (int x = 0; x < after.width(); x += 4)
        lit += after.pixelColor(x, y).lightness() > 100 && before.pixelColor(x, y).lightness() < 20;
    EXPECT_GT(lit, after.width() / 40) << "the line is drawn below the dial";

    reading.frequency = KTViewUpdate::kNoPitch;
    KTPostViewUpdate(controller.get(), reading);
    EXPECT_TRUE(view->readingText().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Ways, FullScreenTest,
                         ::testing::Values(Leave::Escape, Leave::EscapeOnTheWindow, Leave::Click,
                                           Leave::F11));

} // namespace
