// Opening the preferences window with many custom tunings: the time from
// the call to the window shown with its tuning pop-up filled, for 100, 1,000
// and 10,000 tuning files in the custom tunings directory (a temporary data
// folder), on the offscreen platform. Each figure is the best of a few runs.
//
//     cmake --build build --target bench_prefs_tunings
//     QT_QPA_PLATFORM=offscreen build/bench/bench_prefs_tunings
#include "framework/KTUserDefaults.h"
#include "prefs/KTPreferencesManager.h"
#include "prefs/KTTuningFile.h"
#include "prefs/KTTuningManager.h"
#include "ui/prefs/KTPreferencesPanelController.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

double secondsToOpen() {
    KTPreferencesPanelController::releaseSharedController();
    const auto start = std::chrono::steady_clock::now();
    KTPreferencesPanelController::showPreferencesControllerWithDelegate(nullptr);
    QApplication::processEvents();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    setenv("HOME", home.path().toUtf8().constData(), 1);
    setenv("XDG_DATA_HOME", (home.path() + "/share").toUtf8().constData(), 1);
    setenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8().constData(), 1);
    QApplication app(argc, argv);
    KTUserDefaults::resetStandardUserDefaults(home.path() + "/fretly.ini");
    KTPreferencesManager::registerStandardDefaults();
    const std::filesystem::path folder = KTTuningManager::savedTuningsDirectory();
    std::filesystem::create_directories(folder);
    std::printf("| custom tunings | open the preferences (best of 3) |\n|---|---|\n");
    int written = 0;
    for (int count : {100, 1000, 10000}) {
        for (; written < count; ++written) {
            const std::string name = "Tuning " + std::to_string(written);
            KTTuningFile::writeTuning({name,
                                       {"E2", "A2", "D3", "G3", "B3", "E4"},
                                       {82.41f, 110.0f, 146.83f, 196.0f, 246.94f, 329.63f}},
                                      (folder / (name + ".plist")).string());
        }
        double best = 1e9;
        for (int run = 0; run < 3; ++run)
            best = std::min(best, secondsToOpen());
        std::printf("| %d | %.3f s |\n", count, best);
    }
    KTPreferencesPanelController::releaseSharedController();
    return 0;
}
