#pragma once
// A frameless window that stays on top of every other window (panels and
// docks included) and covers one screen: the full-screen tachometer's
// window. Takes the keyboard although it has no title bar. Main thread only.
#include <QWidget>

class QScreen;

class KTFullScreenWindow : public QWidget {
public:
    // Covers `screen`; `contentView` fills it and takes the keyboard once the
    // window is shown. The window owns the view.
    KTFullScreenWindow(QScreen* screen, QWidget* contentView);

    bool canBecomeKeyWindow() const { return true; }
    QWidget* contentView() const { return contentView_; }
    // Shows the window over the whole screen, raises it and gives the view focus.
    void makeKeyAndOrderFront();

private:
    QWidget* contentView_;
};
