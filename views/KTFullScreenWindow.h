#pragma once
// A frameless window that stays on top of every other window (panels and
// docks included) and covers one screen: the full-screen tachometer's
// window. Takes the keyboard although it has no title bar. Main thread only.
#include <QWidget>

class QScreen;
class QWindow;

class KTFullScreenWindow : public QWidget {
    Q_OBJECT
public:
    // Covers `screen`; `contentWindow` (an OpenGL window drawing straight to
    // its own surface) fills it in a window container and takes the
    // keyboard once the window is shown. The window owns it.
    KTFullScreenWindow(QScreen* screen, QWindow* contentWindow);

    bool canBecomeKeyWindow() const { return true; }
    // The container widget that hosts the content window.
    QWidget* contentView() const { return contentView_; }
    QWindow* contentWindow() const { return contentWindow_; }
    // Shows the window over the whole screen, raises it and gives the
    // content window the keyboard.
    void makeKeyAndOrderFront();

signals:
    // The window was closed from outside (a window manager's close key, or
    // closing all windows at quit); its owner treats it as leaving.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    // A window manager may give the keyboard to this window rather than to
    // the content window inside it: keys and clicks go on to the content.
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QWindow* contentWindow_;
    QWidget* contentView_;
};
