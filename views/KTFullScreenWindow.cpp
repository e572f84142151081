#include "views/KTFullScreenWindow.h"

#include <QCloseEvent>
#include <QScreen>
#include <QVBoxLayout>

KTFullScreenWindow::KTFullScreenWindow(QScreen* screen, QWidget* contentView)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      contentView_(contentView) {
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle("Fretly");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(contentView_);
    if (screen) {
        setScreen(screen);
        setGeometry(screen->geometry());
    }
}

void KTFullScreenWindow::makeKeyAndOrderFront() {
    // The full-screen state lets a window manager lift the window over its
    // panels; without one the geometry alone covers the screen.
    showFullScreen();
    raise();
    activateWindow();
    contentView_->setFocus(Qt::ActiveWindowFocusReason);
}

void KTFullScreenWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}
