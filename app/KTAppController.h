#pragma once
// The application controller coordinates: it builds the main window from its
// layout, owns the collaborators that run its parts, wires them to each
// other (the constructor's callbacks) and to their controls (loadMainWindow),
// and turns tuning results into the view-update notification. Its public
// operations forward to the collaborators, which know nothing of it.
//
// Main thread only. The tuning worker asks selectedGuitarString() on the
// main thread when it starts (later changes are handed to it) and delivers
// each result to updateViewsWithTuningResult() on the main thread, as
// KTTuningThreadDelegate says; preferences written on another thread are
// taken up on the main one.
#include "app/KTDevicePicker.h"
#include "app/KTDisplayModel.h"
#include "app/KTFullScreenPresenter.h"
#include "app/KTIconTuner.h"
#include "app/KTMainWindow.h"
#include "app/KTMenuState.h"
#include "app/KTMeterControls.h"
#include "app/KTPreferencesPresenter.h"
#include "app/KTSpectrumPresenter.h"
#include "app/KTStatusReadout.h"
#include "app/KTStringSelection.h"
#include "app/KTTuningRunner.h"
#include "app/KTUpdateLauncher.h"
#include "tuning/worker/KTTuningThreadDelegate.h"
#include "ui/prefs/KTPreferencesPanelDelegate.h"

#include <QIcon>
#include <QImage>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <memory>

class KTFrequencyView;
class KTReadoutView;
class KTStrobeView;
class QAction;
class QLabel;
class KTStatusBarView;
class KTTuningResult;
class QCheckBox;
class QComboBox;
class QMainWindow;
class QSlider;
namespace Ui {
class MainWindow;
}

class KTAppController : public QObject,
                        public KTTuningThreadDelegate,
                        public KTPreferencesPanelDelegate,
                        public std::enable_shared_from_this<KTAppController> {
    Q_OBJECT
public:
    // Runs once before the first controller exists: registers the default
    // preferences and checks for an input device. False: the user was told
    // there is none and the application must quit.
    static bool initializeClass();
    // False (after the critical alert) when no input device exists.
    static bool checkHardware() { return KTDevicePicker::checkHardware(); }

    KTAppController();
    ~KTAppController() override;

    // Builds the main window from its layout, connects the fields and runs
    // awakeFromNib. Call once, right after construction.
    void loadMainWindow();
    QMainWindow* window() const { return main_.window(); }

    void awakeFromNib();
    // Starts the update check and the tuning worker.
    void applicationDidFinishLaunching();
    void applicationWillTerminate();
    static bool applicationShouldTerminateAfterLastWindowClosed() { return true; }
    static void visitWebsite() { KTUpdateLauncher::visitWebsite(); }

    // The preferences window's changes to the running analysis.
    void detunedStepsChanged(float steps) override;
    void minAmplitudeChanged(float value) override { tuning_.setMinAmplitude(value); }
    void minHarmonicChanged(float value) override { tuning_.setMinHarmonic(value); }
    void tuningDidChange() override;
    // Takes up a changed estimator (at the worker's next window) or
    // reference pitch (new targets, shown in the readout).
    void preferencesDidChange();

    // The preferences window: the one window of the run, which goes when the
    // controller goes.
    void showPreferencesPanel() { preferences_.showPreferencesPanel(); }
    void closePreferencesPanel() { KTPreferencesPresenter::closePreferencesPanel(); }

    // The tuning worker.
    std::optional<KTToneList> standardFrequenciesForSteps(float steps) const {
        return KTTuningRunner::standardFrequenciesForSteps(steps);
    }
    void startTuningThread() { tuning_.startWorker(); }
    void stopTuningThread() { tuning_.stopWorker(); }
    void restartTuningThreadWithSteps(float steps);
    const std::shared_ptr<KTTuningThread>& tuningThread() const { return tuning_.worker(); }

    // Modes, string selection and menus.
    bool isInAutomode() const { return strings_.isInAutomode(); }
    void setIsInAutomode(bool flag) { strings_.setIsInAutomode(flag); }
    void toggleBetweenAutoAndManualTuning(QObject* sender) {
        strings_.toggleBetweenAutoAndManualTuning(sender);
    }
    unsigned selectedGuitarString() const override { return strings_.selectedGuitarString(); }
    void setSelectedGuitarString(unsigned string) { strings_.setSelectedGuitarString(string); }
    void stringSelectionDidChange(QObject* sender) { strings_.stringSelectionDidChange(sender); }
    void updateStringMatrix() { strings_.updateStringMatrix(); }
    void updateStringMenuItems() { strings_.updateStringMenuItems(); }
    bool validateMenuItem(QAction* item) { return menus_.validateMenuItem(item); }
    // Applies the check marks and the enabling of every menu item at once.
    void updateMenuState() { menus_.updateMenuState(); }
    void takeLogLevelFromSendertag(QObject* sender) { menus_.takeLogLevelFromSendertag(sender); }

    // View update dispatch.
    void registerNotifications();
    void deregisterNotifications();
    void updateViewsWithTuningResult(const std::shared_ptr<KTTuningResult>& result) override;
    // The worker's exception, in the status bar (it is in the log already).
    void tuningThreadDidFail(const std::string& reason, bool restarted) override {
        status_.showWorkerFailure(reason, restarted);
    }
    void updateViewWithNotification(const KTNotification& notification);
    void audioHardwareDeviceListDidChange(const KTNotification&) {
        devices_.audioHardwareDeviceListDidChange();
    }
    void audioPropertyVolumeScalarDidChange(const KTNotification& notification) {
        devices_.audioPropertyVolumeScalarDidChange(notification);
    }

    // Input device selection.
    void setPreferedDevice() { devices_.setPreferedDevice(); }
    // Before loadMainWindow: the input is the demo guitar or an audio file,
    // there for this run, and never replaces the stored device.
    void setOneRunInput(bool oneRun) { devices_.setOneRunInput(oneRun); }
    void updateDevicePopUp() { devices_.updateDevicePopUp(); }
    void selectDevicePopupMenuItem() { devices_.selectDevicePopupMenuItem(); }
    void doDeviceChange() { devices_.doDeviceChange(); }
    void doVolumeSliderChange() { devices_.doVolumeSliderChange(); }
    const std::shared_ptr<KTAudioDevice>& device() const { return devices_.device(); }
    void setDevice(const std::shared_ptr<KTAudioDevice>& device) { devices_.setDevice(device); }

    // Update check, about box and website.
    void checkForUpdatesAtLaunch() { update_.checkForUpdatesAtLaunch(); }
    static void showAboutBox(QObject* sender) { KTUpdateLauncher::showAboutBox(sender); }

    // The controls, for the application and its tests.
    QButtonGroup* stringMatrix() const { return strings_.stringMatrix(); }
    QCheckBox* autotuneButton() const { return main_.autotuneButton(); }
    QComboBox* devicePopUpButton() const { return main_.devicePopUpButton(); }
    QSlider* volumeSlider() const { return main_.volumeSlider(); }
    // The status bar's texts: the input device, and the string and deviation shown.
    QString deviceReadout() const { return status_.deviceText(); }
    QString readingReadout() const { return status_.readingText(); }
    KTFrequencyView* frequencyView() const { return frequencyView_; }
    KTStrobeView* strobeView() const { return meter_.strobeView(); }
    QComboBox* tuningPopUp() const { return meter_.tuningPopUp(); }
    QAction* chromaticMenuItem() const { return meter_.chromaticMenuItem(); }
    QAction* strobeMenuItem() const { return meter_.strobeMenuItem(); }
    QAction* fineScaleMenuItem() const { return meter_.fineScaleMenuItem(); }
    // "Any note": the target is the nearest equal-tempered note, not a string.
    bool isInChromaticMode() const { return display_.mode() == KTDisplayModel::Mode::chromatic; }
    void setIsInChromaticMode(bool flag);
    const KTDisplayModel& displayModel() const { return display_; }
    KTReadoutView* readoutView() const { return readoutView_; }
    KTStatusBarView* statusBarView() const { return statusBarView_; }
    QAction* stringMenuItem(int index) const { return strings_.stringMenuItem(index); }
    QAction* stringDockMenuItem(int index) const { return strings_.stringTrayItem(index); }
    QAction* autoModeMenuItem() const { return main_.autoModeMenuItem(); }
    QMenu* dockMenu() const { return icon_.trayMenu(); }
    QAction* debugMenuItem() const { return main_.debugMenuItem(); }
    QMenu* debugMenu() const { return main_.debugMenu(); }
    QAction* spectrumMenuItem() const { return main_.spectrumMenuItem(); }
    QAction* dockTuningMenuItem() const { return main_.dockTuningMenuItem(); }

    // The spectrum panel.
    void showHistogramPanel() { spectrum_->showHistogramPanel(); }
    void ampitudesWindowDidClose() { spectrum_->ampitudesWindowDidClose(); }
    bool isAmplitudesWindowShown() const { return spectrum_->isAmplitudesWindowShown(); }
    void setAmplitudesWindowShown(bool shown) { spectrum_->setAmplitudesWindowShown(shown); }

    // Tuning in the icon.
    bool isInDockTuning() const { return icon_.isInDockTuning(); }
    void toggleDockTuning(QObject*) { icon_.toggleDockTuning(); }
    void setIsInDockTuning(bool flag) { icon_.setIsInDockTuning(flag); }
    static QImage appIconWithSteps(float steps) { return KTIconTuner::appIconWithSteps(steps); }
    static QImage composeIcon(const QImage& background, const QImage& line, float steps) {
        return KTIconTuner::composeIcon(background, line, steps);
    }
    static QPointF lineOriginForSteps(float steps, const QSizeF& line, const QSizeF& background) {
        return KTIconTuner::lineOriginForSteps(steps, line, background);
    }
    static QIcon applicationIconForSteps(float steps) {
        return KTIconTuner::applicationIconForSteps(steps);
    }
    void drawApplicationIconForSteps(float steps) { icon_.drawApplicationIconForSteps(steps); }
    void restoreApplicationIcon() { icon_.restoreApplicationIcon(); }

    // The full-screen tachometer.
    void toggleFullScreen(QObject*) { fullScreen_.toggleFullScreen(); }
    bool fullscreenOn() const { return fullScreen_.fullscreenOn(); }
    KTOpenGLView* openGLView() const { return fullScreen_.openGLView(); }
    KTFullScreenWindow* fullscreenWindow() const { return fullScreen_.fullscreenWindow(); }

private:
    void buildViews();
    void attachCollaborators();
    void connectMenus();

    KTMainWindow main_;
    Ui::MainWindow* ui_ = nullptr; // main_'s controls
    KTFrequencyView* frequencyView_ = nullptr;
    KTReadoutView* readoutView_ = nullptr;
    KTStatusBarView* statusBarView_ = nullptr;

    // The collaborators, wired to each other in the constructor.
    KTTuningRunner tuning_;
    KTMenuState menus_;
    KTStringSelection strings_;
    KTDevicePicker devices_;
    KTIconTuner icon_;
    KTStatusReadout status_;
    KTFullScreenPresenter fullScreen_;
    std::shared_ptr<KTSpectrumPresenter> spectrum_;
    KTPreferencesPresenter preferences_;
    KTUpdateLauncher update_;
    KTMeterControls meter_;
    // Lets calls queued to the main thread notice that the controller has gone.
    std::shared_ptr<int> lifeToken_ = std::make_shared<int>(0);

    // What each result shows: the reading filter, detuned names, chromatic mode.
    KTDisplayModel display_;
    void applyDisplayMode();
    void showNames();
};
