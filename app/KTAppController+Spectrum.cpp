// The spectrum panel, opened from the Window menu (whose items are wired
// here); while it is open the worker adds the spectrum to each result.
#include "app/KTAppController.h"
#include "tuning/worker/KTTuningThread.h"
#include "ui_MainWindow.h"
#include "views/KTAmplitudesController.h"

#include <QMainWindow>

void KTAppController::showHistogramPanel() {
    KTAmplitudesController& panel = KTAmplitudesController::sharedInstance();
    panel.setDelegate(std::weak_ptr<KTAmplitudesControllerDelegate>(shared_from_this()));
    panel.showWindow(window_.get());
    setAmplitudesWindowShown(true);
}

void KTAppController::ampitudesWindowDidClose() {
    setAmplitudesWindowShown(false);
}

QAction* KTAppController::spectrumMenuItem() const {
    return ui_->spectrumMenuItem;
}

// The Window menu's items for the spectrum panel and tuning in the icon.
void KTAppController::connectWindowMenu() {
    connect(ui_->spectrumMenuItem, &QAction::triggered, this, [this] { showHistogramPanel(); });
    menuActions_[ui_->dockTuningMenuItem] = MenuAction::DockTuning;
    connect(ui_->dockTuningMenuItem, &QAction::triggered, this,
            [this] { toggleDockTuning(ui_->dockTuningMenuItem); });
}
