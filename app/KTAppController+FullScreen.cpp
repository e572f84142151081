// The full-screen tachometer: opening it over the main window's screen,
// closing it, and what the user is told when this display has no OpenGL.
#include "app/KTAppController.h"
#include "framework/KTAlertPanel.h"
#include "framework/KTLocalizedString.h"
#include "framework/KTLog.h"
#include "ui_MainWindow.h"
#include "views/KTFrequencyView.h"
#include "views/KTFullScreenWindow.h"
#include "views/KTOpenGLView.h"

#include <QMainWindow>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {
// Long enough for the first frame; a shown view that has no context by then
// will never draw, and the user must not be left before a black screen.
constexpr int kFirstFrameCheckMs = 1500;
} // namespace

// Queued, so that the window is never closed from inside one of its own
// event handlers.
void KTAppController::connectFullScreen() {
    QAction* item = ui_->fullScreenMenuItem;
    item->setEnabled(true);
    connect(
        item, &QAction::triggered, this, [this, item] { toggleFullScreen(item); },
        Qt::QueuedConnection);
}

KTOpenGLView* KTAppController::openGLView() const {
    return openGLView_;
}

void KTAppController::toggleFullScreen(QObject*) {
    if (fullscreenOn_)
        closeFullScreen();
    else
        openFullScreen();
}

void KTAppController::openFullScreen() {
    if (fullScreenUnavailable_)
        return;
    QScreen* screen = window_->screen();
    const QRect frame = screen ? screen->geometry() : window_->geometry();
    std::unique_ptr<KTOpenGLView> view = KTOpenGLView::initWithFrame(frame);
    if (!view) {
        fullScreenIsUnavailable();
        return;
    }
    openGLView_ = view.get();
    connect(
        openGLView_, &KTOpenGLView::leaveRequested, this, [this] { toggleFullScreen(nullptr); },
        Qt::QueuedConnection);
    fullscreenWindow_ = std::make_unique<KTFullScreenWindow>(screen, view.release());
    // The menu's keys work over the dial as they do over the main window.
    fullscreenWindow_->addAction(ui_->fullScreenMenuItem);
    fullscreenWindow_->addAction(ui_->quitMenuItem);
    connect(
        fullscreenWindow_.get(), &KTFullScreenWindow::closed, this,
        [this] {
            if (fullscreenOn_)
                closeFullScreen();
        },
        Qt::QueuedConnection);
    fullscreenWindow_->makeKeyAndOrderFront();
    frequencyView_->stopTimer();
    fullscreenOn_ = true;
    QTimer::singleShot(kFirstFrameCheckMs, openGLView_, [this] {
        const QWindow* shown = fullscreenWindow_ ? fullscreenWindow_->windowHandle() : nullptr;
        if (fullscreenOn_ && shown && shown->isExposed() && !openGLView_->isValid()) {
            KTLog("Self not created... terminating.");
            closeFullScreen();
            fullScreenIsUnavailable();
        }
    });
}

void KTAppController::closeFullScreen() {
    if (openGLView_)
        openGLView_->stopTimer();
    fullscreenWindow_.reset();
    fullscreenOn_ = false;
    frequencyView_->startTimer();
    window_->raise();
    window_->activateWindow();
}

void KTAppController::fullScreenIsUnavailable() {
    fullScreenUnavailable_ = true;
    ui_->fullScreenMenuItem->setEnabled(false);
    KTRunAlertPanel(KTLocalizedString("Full Screen Not Available"),
                    KTLocalizedString("FullScreenNotAvailableMessage"), {});
}
