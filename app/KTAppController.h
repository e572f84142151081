#pragma once
// The application controller: owns the main window's controls and the tuning
// worker, keeps the mode, the selected string and the current input device,
// and turns tuning results into the view-update notification. Main thread
// only, except selectedGuitarString(), which the worker reads.
#include "analysis/KTPitchEstimator.h"
#include "tuning/tones/KTTone.h"
#include "tuning/worker/KTTuningThreadDelegate.h"
#include "views/KTAmplitudesController.h"

#include <QObject>
#include <QPointer>
#include <array>
#include <atomic>
#include <limits>
#include <map>
#include <memory>
#include <optional>

class KTAudioDevice;
class KTFrequencyView;
class KTFullScreenWindow;
class KTOpenGLView;
class KTReadoutView;
class KTStatusBarView;
class KTTuningThread;
class KTVersionManager;
struct KTNotification;
class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QIcon;
class QImage;
class QLabel;
class QMainWindow;
class QMenu;
class QPointF;
class QSizeF;
class QSlider;
class QSystemTrayIcon;
class QWidget;
namespace Ui {
class MainWindow;
}

class KTAppController : public QObject,
                        public KTTuningThreadDelegate,
                        public KTAmplitudesControllerDelegate,
                        public std::enable_shared_from_this<KTAppController> {
    Q_OBJECT
public:
    // Runs once before the first controller exists: registers the default
    // preferences and checks for an input device. False: the user was told
    // there is none and the application must quit.
    static bool initializeClass();
    // False (after the critical alert) when no input device exists.
    static bool checkHardware();

    KTAppController();
    ~KTAppController() override;

    // Builds the main window from its layout, connects the fields and runs
    // awakeFromNib. Call once, right after construction.
    void loadMainWindow();
    QMainWindow* window() const { return window_.get(); }

    void awakeFromNib();
    void applicationDidFinishLaunching();
    void applicationWillTerminate();
    static bool applicationShouldTerminateAfterLastWindowClosed() { return true; }
    void visitWebsite();

    // Preferences-window delegate operations.
    void detunedStepsChanged(float steps);
    void minAmplitudeChanged(float value);
    void minHarmonicChanged(float value);
    void tuningDidChange();
    // Takes up a changed estimator (at the worker's next window) or
    // reference pitch (new targets, shown in the readout).
    void preferencesDidChange();

    // Preferences window (KTAppController+Preferences.cpp): the menu item
    // opens the one window of the run, which goes when the controller goes.
    void showPreferencesPanel();
    void connectPreferencesMenuItem();
    void closePreferencesPanel();

    // Worker management.
    std::optional<KTToneList> standardFrequenciesForSteps(float steps) const;
    void startTuningThread();
    void stopTuningThread();
    void restartTuningThreadWithSteps(float steps);
    const std::shared_ptr<KTTuningThread>& tuningThread() const { return tuningThread_; }

    // Modes, string selection and menus.
    bool isInAutomode() const { return isInAutomode_; }
    void setIsInAutomode(bool flag);
    void toggleBetweenAutoAndManualTuning(QObject* sender);
    unsigned selectedGuitarString() const override { return selectedGuitarString_.load(); }
    void setSelectedGuitarString(unsigned string);
    void stringSelectionDidChange(QObject* sender);
    void updateStringMatrix();
    void updateStringMenuItems();
    bool validateMenuItem(QAction* item);
    void takeLogLevelFromSendertag(QObject* sender);
    bool isInDockTuning() const { return isInDockTuning_; }
    bool isAmplitudesWindowShown() const { return isAmplitudesWindowShown_; }
    void setAmplitudesWindowShown(bool shown);

    // View update dispatch (KTAppController+Notifications.cpp).
    void registerNotifications();
    void deregisterNotifications();
    void updateViewsWithTuningResult(const std::shared_ptr<KTTuningResult>& result) override;
    void updateViewWithNotification(const KTNotification& notification);
    void audioHardwareDeviceListDidChange(const KTNotification& notification);
    void audioPropertyVolumeScalarDidChange(const KTNotification& notification);

    // Input device selection (KTAppController+Devices.cpp).
    void setPreferedDevice();
    void updateDevicePopUp();
    void selectDevicePopupMenuItem();
    void doDeviceChange();
    void doVolumeSliderChange();
    const std::shared_ptr<KTAudioDevice>& device() const { return device_; }
    void setDevice(const std::shared_ptr<KTAudioDevice>& device);

    // Update check, about box and website (KTAppController+Update.cpp).
    // checkForUpdatesAtLaunch starts the launch check on a detached thread
    // when "checkForUpdates" is on; getNewVersionThreaded is that thread's
    // body (it touches nothing of the controller, so the controller may go
    // while it runs).
    void checkForUpdatesAtLaunch();
    static void getNewVersionThreaded(KTVersionManager& manager, const std::string& server,
                                      const std::string& feedUrl);
    void showAboutBox(QObject* sender);

    // The controls, for the application and its tests.
    QButtonGroup* stringMatrix() const { return stringMatrix_; }
    QCheckBox* autotuneButton() const;
    QComboBox* devicePopUpButton() const;
    QSlider* volumeSlider() const;
    // The status bar's texts: the input device, and the string and deviation shown.
    QString deviceReadout() const;
    QString readingReadout() const;
    KTFrequencyView* frequencyView() const { return frequencyView_; }
    KTReadoutView* readoutView() const { return readoutView_; }
    KTStatusBarView* statusBarView() const { return statusBarView_; }
    QAction* stringMenuItem(int index) const { return stringMenuItems_[index]; }
    QAction* stringDockMenuItem(int index) const { return stringDockMenuItems_[index]; }
    QAction* autoModeMenuItem() const;
    QMenu* dockMenu() const { return dockMenu_.get(); }
    QAction* debugMenuItem() const { return debugMenuItem_; }
    QMenu* debugMenu() const;

    // Spectrum panel and tuning in the icon (KTAppController+Spectrum.cpp,
    // KTAppController+DockTuning.cpp).
    void showHistogramPanel();
    void ampitudesWindowDidClose() override;
    void toggleDockTuning(QObject* sender);
    void setIsInDockTuning(bool flag);
    // The icon for a deviation: "FretlyLine" with "Line" drawn over it, raised
    // by half the line image's height per step, or without the line beyond
    // one step either way.
    static QImage appIconWithSteps(float steps);
    static QImage composeIcon(const QImage& background, const QImage& line, float steps);
    // Where `composeIcon` puts the line image's top-left corner.
    static QPointF lineOriginForSteps(float steps, const QSizeF& line, const QSizeF& background);
    // Makes the icon for `steps` the window and tray icon; does nothing while
    // the line would land on the pixel it is shown at already.
    void drawApplicationIconForSteps(float steps);
    // The window icon for a deviation, at the sizes task bars ask for.
    static QIcon applicationIconForSteps(float steps);
    void restoreApplicationIcon();
    QAction* spectrumMenuItem() const;
    QAction* dockTuningMenuItem() const;

    // Applies the check marks and the enabling of every menu item at once;
    // called after each change of mode, string, log level or icon tuning, so
    // that shortcuts act on the current state whether or not a menu was opened.
    void updateMenuState();

    // Full-screen tachometer (KTAppController+FullScreen.cpp): F11 or the
    // Window menu's "Full Screen" opens it over the main window's screen and
    // pauses the needle meter; Escape, a click or F11 again closes it.
    void toggleFullScreen(QObject* sender);
    bool fullscreenOn() const { return fullscreenOn_; }
    KTOpenGLView* openGLView() const;
    KTFullScreenWindow* fullscreenWindow() const { return fullscreenWindow_.get(); }

private:
    void connectWindowMenu();
    void setApplicationIcon(const QIcon& icon);
    // The icon from `image` at the first `sizes` of the sizes it is shown at.
    static QIcon iconWithSizes(const QImage& image, size_t sizes);
    // The line's offset in whole pixels, or kNoLine; the icon is redrawn only when it changes.
    static constexpr int kNoLine = std::numeric_limits<int>::min();
    static int iconLinePosition(float steps);
    std::optional<int> shownIconLinePosition_;

    void connectFullScreen();
    void openFullScreen();
    void closeFullScreen();
    void fullScreenIsUnavailable();
    QPointer<KTOpenGLView> openGLView_;
    std::unique_ptr<KTFullScreenWindow> fullscreenWindow_;
    // Said once: after the first failure F11 stays silent.
    bool fullScreenUnavailable_ = false;

    enum class MenuAction { ToggleMode, SelectString, LogLevel, DockTuning, Other };
    void connectControls();
    void connectUpdateControls();
    void buildDockMenu();
    void validateMenu(QMenu* menu);
    void selectStringCell(int tag);
    std::vector<std::string> currentStringNames() const;
    // The note names the selector shows, kept for the status bar readout so
    // that a reading does not read the tuning files again.
    std::vector<std::string> shownStringNames_;
    static void setVolumeSliderValue(QSlider* slider, float volume);
    void buildStatusReadout();
    void showReading(int string, float steps);
    std::shared_ptr<KTTuningThread> makeTuningThread(float steps);

    std::unique_ptr<QMainWindow> window_;
    std::unique_ptr<Ui::MainWindow> ui_;
    QButtonGroup* stringMatrix_ = nullptr;
    KTFrequencyView* frequencyView_ = nullptr;
    KTReadoutView* readoutView_ = nullptr;
    KTStatusBarView* statusBarView_ = nullptr;
    QWidget* mainView_ = nullptr;
    QLabel* deviceReadout_ = nullptr;
    QLabel* readingReadout_ = nullptr;
    std::array<QAction*, 6> stringMenuItems_{};
    std::array<QAction*, 6> stringDockMenuItems_{};
    QAction* dockAutoModeMenuItem_ = nullptr;
    QAction* debugMenuItem_ = nullptr;
    std::unique_ptr<QMenu> dockMenu_;
    std::unique_ptr<QSystemTrayIcon> trayIcon_;
    std::map<QAction*, MenuAction> menuActions_;

    bool isAmplitudesWindowShown_ = false;
    bool isInAutomode_ = false;
    bool isInDockTuning_ = false;
    std::atomic<unsigned> selectedGuitarString_{0};
    // The detuning, estimator and reference pitch the worker was given.
    float detunedSteps_ = 0.0f;
    KTPitchEstimatorKind pitchEstimator_ = KTPitchEstimatorKind::precise;
    float referencePitch_ = 440.0f;
    std::shared_ptr<KTTuningThread> tuningThread_;
    std::shared_ptr<KTAudioDevice> device_;
    bool fullscreenOn_ = false;
    // Lets calls queued to the main thread notice that the controller has gone.
    std::shared_ptr<int> lifeToken_ = std::make_shared<int>(0);
};
