#pragma once
// The full-screen tachometer: F11 or the Window menu's "Full Screen" opens it
// over the main window's screen and pauses the needle meter and the strobe,
// which it covers; Escape, a click or F11 again closes it. Where the display
// has no OpenGL the user is told once, and the item is disabled. Main thread
// only.
#include <QObject>
#include <QPointer>
#include <memory>

class KTFrequencyView;
class KTFullScreenWindow;
class KTOpenGLView;
class KTStrobeView;
class QAction;
class QMainWindow;

class KTFullScreenPresenter : public QObject {
public:
    struct Controls {
        QMainWindow* window = nullptr;
        // The meter and the strobe, paused while the dial is shown.
        KTFrequencyView* meter = nullptr;
        KTStrobeView* strobe = nullptr;
        QAction* fullScreenItem = nullptr;
        QAction* quitItem = nullptr;
    };
    KTFullScreenPresenter();
    ~KTFullScreenPresenter() override;

    void attach(const Controls& controls);
    void toggleFullScreen();
    bool fullscreenOn() const { return fullscreenOn_; }
    KTOpenGLView* openGLView() const;
    KTFullScreenWindow* fullscreenWindow() const { return fullscreenWindow_.get(); }
    // Closes the dial's window; its view stops its timer as it goes.
    void closeDialWindow();

private:
    void openFullScreen();
    void closeFullScreen();
    void fullScreenIsUnavailable();

    Controls controls_;
    QPointer<KTOpenGLView> openGLView_;
    std::unique_ptr<KTFullScreenWindow> fullscreenWindow_;
    bool fullscreenOn_ = false;
    // Said once: after the first failure F11 stays silent.
    bool fullScreenUnavailable_ = false;
};
