/*
 * Owns the main window and its layout object, and gives other code access to the widgets in it.
 * build() must run before views are placed or a control is asked for, since those methods reach
 * through ui_ and window_ without a check. An event filter on the window turns its closing into
 * the end of the application.
 */
#include "app/KTMainWindow.h"

#include "ui_MainWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QVBoxLayout>

KTMainWindow::KTMainWindow() = default;
KTMainWindow::~KTMainWindow() = default;

void KTMainWindow::build() {
    window_ = std::make_unique<QMainWindow>();
    ui_ = std::make_unique<Ui::MainWindow>();
    // The widgets become children of window_, which deletes them; ui_ only points to them.
    ui_->setupUi(window_.get());
    window_->setAttribute(Qt::WA_QuitOnClose, true);
    // Qt quits with the last window; the about box, the preferences, the
    // spectrum panel or the dial must not keep the application running.
    window_->installEventFilter(this);
}

bool KTMainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_.get() && event->type() == QEvent::Close)
        QCoreApplication::quit(); // ends the event loop once the close is handled
    // The base class answers false, so the window still receives the close event.
    return QObject::eventFilter(watched, event);
}

void KTMainWindow::placeViews(QWidget* readout, QWidget* needle, QWidget* strobe,
                              QWidget* statusBar) {
    auto placeIn = [](QWidget* placeholder, QWidget* view) {
        auto* layout = new QVBoxLayout(placeholder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
    };
    placeIn(ui_->readoutPlaceholderView, readout);
    placeIn(ui_->mainPlaceholderView, needle);
    // Both views sit in one vertical layout, so a hidden one leaves its space to the other.
    ui_->mainPlaceholderView->layout()->addWidget(strobe);
    placeIn(ui_->statusBarPlaceholderView, statusBar);
}

void KTMainWindow::removeDebugMenu() {
    // Only the menu bar's entry goes; the menu itself lives on, so debugMenu() stays valid.
    window_->menuBar()->removeAction(debugMenuItem());
}

QCheckBox* KTMainWindow::autotuneButton() const {
    return ui_->autotuneButton;
}
QComboBox* KTMainWindow::devicePopUpButton() const {
    return ui_->devicePopUpButton;
}
QSlider* KTMainWindow::volumeSlider() const {
    return ui_->volumeSlider;
}
QAction* KTMainWindow::autoModeMenuItem() const {
    return ui_->autoModeMenuItem;
}
QAction* KTMainWindow::debugMenuItem() const {
    return ui_->debugMenu->menuAction();
}
QMenu* KTMainWindow::debugMenu() const {
    return ui_->debugMenu;
}
QAction* KTMainWindow::spectrumMenuItem() const {
    return ui_->spectrumMenuItem;
}
QAction* KTMainWindow::dockTuningMenuItem() const {
    return ui_->dockTuningMenuItem;
}
