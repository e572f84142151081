/*
 * Opens and closes a single full-screen dial window and pauses the main window's meters in
 * between. The menu item, the dial's leave request and the window's closed signal arrive through
 * queued connections, and fullscreenOn_ decides what they lead to. attach() must come first,
 * because opening and closing use the pointers in controls_ unchecked, the strobe excepted. If no
 * view can be made, or the view still has no valid context at the first-frame check,
 * fullScreenIsUnavailable() blocks later openings.
 */
#include "app/KTFullScreenPresenter.h"

#include "framework/KTAlertPanel.h"
#include "framework/KTLocalizedString.h"
#include "framework/KTLog.h"
#include "views/KTFrequencyView.h"
#include "views/KTFullScreenWindow.h"
#include "views/KTOpenGLView.h"
#include "views/KTStrobeView.h"

#include <QAction>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {
// Long enough for the first frame; a shown view that has no context by then
// will never draw, and the user must not be left before a black screen.
constexpr int kFirstFrameCheckMs = 1500;
} // namespace

KTFullScreenPresenter::KTFullScreenPresenter() = default;

KTFullScreenPresenter::~KTFullScreenPresenter() = default;

// Queued, so that the window is never closed from inside one of its own
// event handlers.
void KTFullScreenPresenter::attach(const Controls& controls) {
    controls_ = controls;
    controls_.fullScreenItem->setEnabled(true);
    connect(
        controls_.fullScreenItem, &QAction::triggered, this, [this] { toggleFullScreen(); },
        Qt::QueuedConnection);
}

// Leaves fullscreenOn_ set and the meters stopped, unlike closeFullScreen(), which copes with a
// window that is gone already.
void KTFullScreenPresenter::closeDialWindow() {
    fullscreenWindow_.reset();
}

KTOpenGLView* KTFullScreenPresenter::openGLView() const {
    return openGLView_;
}

void KTFullScreenPresenter::toggleFullScreen() {
    if (fullscreenOn_)
        closeFullScreen();
    else
        openFullScreen();
}

void KTFullScreenPresenter::openFullScreen() {
    if (fullScreenUnavailable_)
        return;
    QScreen* screen = controls_.window->screen();
    const QRect frame = screen ? screen->geometry() : controls_.window->geometry();
    std::unique_ptr<KTOpenGLView> view = KTOpenGLView::initWithFrame(frame);
    if (!view) {
        fullScreenIsUnavailable();
        return;
    }
    // Taken before release() below empties the unique_ptr.
    openGLView_ = view.get();
    connect(
        openGLView_, &KTOpenGLView::leaveRequested, this, [this] { toggleFullScreen(); },
        Qt::QueuedConnection);
    fullscreenWindow_ = std::make_unique<KTFullScreenWindow>(screen, view.release());
    // The menu's keys work over the dial as they do over the main window.
    fullscreenWindow_->addAction(controls_.fullScreenItem);
    fullscreenWindow_->addAction(controls_.quitItem);
    connect(
        fullscreenWindow_.get(), &KTFullScreenWindow::closed, this,
        [this] {
            // The queued call can arrive after another route has closed the dial; it must not
            // restart the meters and raise the main window again.
            if (fullscreenOn_)
                closeFullScreen();
        },
        Qt::QueuedConnection);
    fullscreenWindow_->makeKeyAndOrderFront();
    controls_.meter->stopTimer();
    if (controls_.strobe)
        controls_.strobe->stopTimer();
    fullscreenOn_ = true;
    // With the view as context, the check is dropped when the view is destroyed, so it cannot
    // judge a dial opened later.
    QTimer::singleShot(kFirstFrameCheckMs, openGLView_, [this] {
        const QWindow* shown = fullscreenWindow_ ? fullscreenWindow_->windowHandle() : nullptr;
        // A window that is not exposed may lack a context simply because it has not painted yet.
        if (fullscreenOn_ && shown && shown->isExposed() && !openGLView_->isValid()) {
            KTLog("Self not created... terminating.");
            closeFullScreen();
            fullScreenIsUnavailable();
        }
    });
}

void KTFullScreenPresenter::closeFullScreen() {
    if (openGLView_)
        openGLView_->stopTimer();
    fullscreenWindow_.reset();
    fullscreenOn_ = false;
    controls_.meter->startTimer();
    if (controls_.strobe)
        controls_.strobe->startTimer();
    controls_.window->raise();
    controls_.window->activateWindow();
}

void KTFullScreenPresenter::fullScreenIsUnavailable() {
    // Set first, so that a trigger handled while the alert is up returns early.
    fullScreenUnavailable_ = true;
    controls_.fullScreenItem->setEnabled(false);
    KTRunAlertPanel(KTLocalizedString("Full Screen Not Available"),
                    KTLocalizedString("FullScreenNotAvailableMessage"), {});
}
