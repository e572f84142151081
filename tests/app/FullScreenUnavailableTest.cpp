// F11 where no OpenGL context can be made (the offscreen platform): the
// user is told once and stays in the tuner window, whose meter keeps running.
#include "app/KTAppController.h"
#include "framework/KTAlertPanel.h"
#include "prefs/KTPreferencesManager.h"
#include "tests/audio/AudioTestSupport.h"
#include "views/KTFrequencyView.h"
#include "views/KTOpenGLView.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QTemporaryDir>
#include <algorithm>

namespace {

TEST(FullScreenUnavailable, SaysSoOnceAndStaysInTheWindow) {
    // Only the failing path is tested here, so where a pixel format is found the test leaves
    // before it changes HOME, the queue or the hardware.
    if (KTOpenGLView::pixelFormat())
        GTEST_SKIP() << "this platform can make an OpenGL context";
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    TestSettings settings{0};
    KTMainThread::setQueue(std::make_shared<KTQtMainThreadQueue>());
    auto hardware = std::make_shared<KTVirtualAudioHardware>();
    KTVirtualDevice input = KTVirtualInput("in", "Line In", 2, 44100);
    input.render = [](float* out, uint32_t frames, uint32_t channels) {
        std::fill(out, out + size_t(frames) * channels, 0.0f);
    };
    input.pacing = KTVirtualPacing::RealTime;
    hardware->addDevice(input);
    KTAudioHardware::install(hardware);
    KTAudioDevice::load();
    KTPreferencesManager::registerStandardDefaults();
    KTAlertPanel::Script script;
    KTAlertPanel::installScript(&script);
    {
        // The inner scope drops the test's controller before the alert script, the hardware and
        // the queue are taken away below.
        auto controller = std::make_shared<KTAppController>();
        controller->loadMainWindow();
        QAction* item = controller->window()->findChild<QAction*>("fullScreenMenuItem");
        ASSERT_TRUE(item);
        // The method is called directly rather than through the action, so a disabled item does
        // not hold back the second pass. Two passes with one recorded alert show that the message
        // is not repeated.
        for (int i = 0; i < 2; ++i) {
            controller->toggleFullScreen(item);
            EXPECT_FALSE(controller->fullscreenOn());
            EXPECT_EQ(controller->fullscreenWindow(), nullptr);
            EXPECT_TRUE(controller->frequencyView()->timer()->isValid());
        }
        // Fatal on purpose: the next line reads the first element.
        ASSERT_EQ(script.shown.size(), 1u);
        EXPECT_EQ(script.shown[0].title, "Full Screen Not Available");
        EXPECT_FALSE(item->isEnabled());
    }
    // The script is a local variable, so the panel must let go of its address before the test
    // returns.
    KTAlertPanel::installScript(nullptr);
    KTAudioHardware::install(nullptr);
    KTMainThread::setQueue(nullptr);
}

} // namespace
