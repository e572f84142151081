/*
 * Wraps a content window in a frameless top-level widget that covers one screen, and hands on to
 * the content the keys and clicks that land on the wrapper. Construction only places the window;
 * makeKeyAndOrderFront shows it and then moves the keyboard to the content. Closing is accepted
 * and announced through the signal.
 */
#include "views/KTFullScreenWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

KTFullScreenWindow::KTFullScreenWindow(QScreen* screen, QWindow* contentWindow)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      contentWindow_(contentWindow),
      contentView_(QWidget::createWindowContainer(contentWindow, this)) {
    // Keeps the closing of this window from counting as the last window closed, which would
    // otherwise let Qt quit the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle("Fretly");
    contentView_->setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    // Default layout margins would leave a border around the content.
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
    contentWindow_->requestActivate();
}

void KTFullScreenWindow::keyPressEvent(QKeyEvent* event) {
    // sendEvent delivers before it returns and takes no ownership, so a copy on the stack is
    // enough.
    QKeyEvent forwarded(event->type(), event->key(), event->modifiers(), event->text(),
                        event->isAutoRepeat(), ushort(event->count()));
    QCoreApplication::sendEvent(contentWindow_, &forwarded);
}

void KTFullScreenWindow::mousePressEvent(QMouseEvent* event) {
    QMouseEvent forwarded(event->type(), event->position(), event->scenePosition(),
                          event->globalPosition(), event->button(), event->buttons(),
                          event->modifiers());
    QCoreApplication::sendEvent(contentWindow_, &forwarded);
}

void KTFullScreenWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}
