// Writes pictures of the three preferences panes and of the composer into
// the folder given, to look at after a layout change (not part of the test
// run):  QT_SCALE_FACTOR=2 prefs_screenshots /some/folder [de]
// Uses a temporary home folder and settings file, so nothing of the user's
// is read or changed.
#include "framework/KTLocalizedString.h"
#include "prefs/KTPreferencesManager.h"
#include "tests/support/TestDefaults.h"
#include "ui/prefs/KTPreferencesPanelController.h"
#include "ui/prefs/KTTuningComposerController.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>

namespace {

void settle() {
    for (int i = 0; i < 40; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? argv[1] : ".");
    KTInstallTranslation(argc > 2 ? argv[2] : "en");
    QTemporaryDir home;
    setenv("HOME", home.path().toUtf8().constData(), 1);
    setenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8().constData(), 1);
    TestDefaults store;
    KTPreferencesManager::registerStandardDefaults();

    auto* panel = KTPreferencesPanelController::showPreferencesControllerWithDelegate(nullptr);
    settle();
    const char* names[] = {"general", "advanced", "update"};
    for (int pane = 0; pane < 3; ++pane) {
        panel->toolbarIconClicked(panel->toolbarItem(KTPreferencesPanelController::Pane(pane)));
        panel->toolbarItem(KTPreferencesPanelController::Pane(pane))->setChecked(true);
        settle();
        panel->window()->grab().save(out.filePath(QString("prefs-%1.png").arg(names[pane])));
    }
    QTimer::singleShot(100, [&] {
        auto* composer = KTTuningComposerController::sharedComposer();
        settle();
        composer->window()->grab().save(out.filePath("composer.png"));
        composer->window()->reject();
    });
    KTTuningComposerController::showTuningComposerWithParentWindow(panel->window(), std::nullopt);
    KTPreferencesPanelController::releaseSharedController();
    return 0;
}
