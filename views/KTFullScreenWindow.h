#pragma once
// A frameless window that stays on top of every other window (panels and
// docks included) and covers one screen: the full-screen tachometer's
// window. Takes the keyboard although it has no title bar. Main thread only.
#include <QWidget>

class QScreen;

class KTFullScreenWindow : public QWidget {
    Q_OBJECT
public:
    // Covers `screen`; `contentView` fills it and takes the keyboard once the
    // window is shown. The window owns the view.
    KTFullScreenWindow(QScreen* screen, QWidget* contentView);

    bool canBecomeKeyWindow() const { return true; }
    QWidget* contentView() const { return contentView_; }
    // Shows the window over the whole screen, raises it and gives the view focus.
    void makeKeyAndOrderFront();

signals:
    // The window was closed from outside (a window manager's close key, or
    // closing all windows at quit); its owner treats it as leaving.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* contentView_;
};
