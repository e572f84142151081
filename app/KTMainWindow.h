#pragma once
// The main window, built from its layout: its controls, the views placed in
// the layout's placeholders, and closing it quits the application whatever
// other window (about box, preferences, spectrum panel, dial) is open.
// Main thread only.
#include <QObject>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QMainWindow;
class QMenu;
class QSlider;
class QWidget;
namespace Ui {
class MainWindow;
}

class KTMainWindow : public QObject {
public:
    KTMainWindow();
    ~KTMainWindow() override;

    void build();
    QMainWindow* window() const { return window_.get(); }
    Ui::MainWindow& ui() const { return *ui_; }
    // Each view fills its placeholder; the strobe shares the needle's.
    void placeViews(QWidget* readout, QWidget* needle, QWidget* strobe, QWidget* statusBar);
    // Without the debug switch the menu bar has no Debug menu.
    void removeDebugMenu();

    QCheckBox* autotuneButton() const;
    QComboBox* devicePopUpButton() const;
    QSlider* volumeSlider() const;
    QAction* autoModeMenuItem() const;
    QAction* debugMenuItem() const;
    QMenu* debugMenu() const;
    QAction* spectrumMenuItem() const;
    QAction* dockTuningMenuItem() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<QMainWindow> window_;
    std::unique_ptr<Ui::MainWindow> ui_;
};
