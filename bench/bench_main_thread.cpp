// How long a user's click keeps the main thread from its event loop while
// the tuning worker runs. The real window and controller switch the mode and
// the string 50 times each, on two inputs: the demo guitar (a window every
// 190 ms) and a PulseAudio pipe source that nobody writes to (the worker
// waits for a window that never comes). Reports the longest click and the
// longest gap between two ticks of a 5 ms timer, which also catches work
// that a click leaves queued for the event loop. Run with
// QT_QPA_PLATFORM=offscreen or on an X display.
#include "app/KTAppController.h"
#include "audio/KTAudioDevice.h"
#include "audio/KTDemoGuitar.h"
#include "audio/hal/KTPulseAudioHardware.h"
#include "audio/hal/KTVirtualAudioHardware.h"
#include "framework/KTMainThread.h"
#include "framework/KTUserDefaults.h"
#include "prefs/KTPreferencesManager.h"
#include "tests/support/PulseDaemon.h"
#include "tuning/worker/KTTuningThread.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kSwitches = 50;

double milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The longest gap between ticks of a fast timer while it lives.
class EventLoopWatch {
public:
    EventLoopWatch() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const auto now = Clock::now();
            longest_ = std::max(longest_, now - last_);
            last_ = now;
        });
        timer_.start(5);
        last_ = Clock::now();
    }
    Clock::duration longest() const { return longest_; }

private:
    QTimer timer_;
    Clock::time_point last_;
    Clock::duration longest_{};
};

void runEventsFor(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct Figures {
    Clock::duration longestClick{};
    Clock::duration totalClicks{};
    Clock::duration longestGap{};
    int clicks = 0;
    int loopsStarted = 0;
};

Figures switchModeAndString(KTAppController& controller) {
    Figures figures;
    EventLoopWatch watch;
    auto timed = [&](const std::function<void()>& click) {
        const auto start = Clock::now();
        click();
        const auto took = Clock::now() - start;
        figures.longestClick = std::max(figures.longestClick, took);
        figures.totalClicks += took;
        ++figures.clicks;
        runEventsFor(60); // the worker goes on between clicks
    };
    runEventsFor(500);
    for (int i = 0; i < kSwitches; ++i) {
        if (controller.isInAutomode())
            timed([&] { controller.autotuneButton()->click(); }); // to manual
        timed([&] { controller.stringMatrix()->button(1 + i % 5)->click(); });
        timed([&] { controller.autotuneButton()->click(); }); // back to automatic
    }
    figures.longestGap = watch.longest();
    figures.loopsStarted = controller.tuningThread()->loopsStarted();
    return figures;
}

void report(const char* input, const Figures& f) {
    std::printf("| %s | %d | %.2f ms | %.3f ms | %.2f ms | %d |\n", input, f.clicks,
                milliseconds(f.longestClick), milliseconds(f.totalClicks) / f.clicks,
                milliseconds(f.longestGap), f.loopsStarted);
    std::fflush(stdout);
}

Figures runWindow() {
    KTPreferencesManager::registerStandardDefaults();
    KTPreferencesManager::sharedInstance().setIsInAutoMode(true);
    auto controller = std::make_shared<KTAppController>();
    controller->loadMainWindow();
    controller->window()->show();
    controller->applicationDidFinishLaunching();
    const Figures figures = switchModeAndString(*controller);
    controller->applicationWillTerminate();
    return figures;
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    QApplication app(argc, argv);
    KTUserDefaults::resetStandardUserDefaults(home.path() + "/fretly.conf");
    KTMainThread::setQueue(std::make_shared<KTQtMainThreadQueue>());

    std::printf("| input | clicks | longest click | mean click | longest event-loop gap | "
                "loops started |\n|---|---|---|---|---|---|\n");
    {
        auto demo = std::make_shared<KTVirtualAudioHardware>();
        demo->addDevice(KTDemoGuitarDevice());
        KTAudioHardware::install(demo);
        KTAudioDevice::load();
        report("demo guitar", runWindow());
        KTAudioHardware::install(nullptr);
    }
    PulseDaemon daemon;
    if (!daemon.start()) {
        std::fprintf(stderr, "no PulseAudio daemon: %s\n", daemon.error().c_str());
        return 1;
    }
    {
        auto pulse = std::make_shared<KTPulseAudioHardware>(
            KTPulseAudioHardware::Options{daemon.server(), std::chrono::milliseconds(5000)});
        KTAudioHardware::install(pulse);
        KTAudioDevice::load();
        KTUserDefaults::standardUserDefaults().setString("fretly_pipe", "deviceUID");
        report("silent pipe source", runWindow());
        KTAudioHardware::install(nullptr);
    }
    return 0;
}
