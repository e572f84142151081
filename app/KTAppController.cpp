/*
 * Joins the window, the tuning worker, the audio device, the menus and the display model, and
 * passes each change from one to the others. The constructor only sets callbacks and
 * subscriptions; loadMainWindow then builds the controls, attaches the collaborators and loads the
 * stored settings, and applicationDidFinishLaunching starts the worker. Results come in through
 * updateViewsWithTuningResult, are turned into a view update by the display model and reach the
 * views through a notification. The controller must be owned by a shared pointer, because it hands
 * out weak references to itself.
 */
#include "app/KTAppController.h"

#include "audio/KTAudioNotifications.h"
#include "framework/KTLog.h"
#include "framework/KTMainThread.h"
#include "framework/KTNotificationCenter.h"
#include "framework/KTUserDefaults.h"
#include "prefs/KTPreferencesManager.h"
#include "tuning/KTViewUpdate.h"
#include "tuning/worker/KTTuningResult.h"
#include "tuning/worker/KTTuningThread.h"
#include "ui_MainWindow.h"
#include "views/KTDisplayTrace.h"
#include "views/KTFrequencyView.h"
#include "views/KTReadoutView.h"
#include "views/KTStatusBarView.h"
#include "views/KTStrobeView.h"

#include <QApplication>
#include <QButtonGroup>
#include <QMainWindow>
#include <cmath>

// The standard defaults are registered before anything reads a preference. The return value is
// that of the hardware check alone.
bool KTAppController::initializeClass() {
    KTPreferencesManager::registerStandardDefaults();
    return checkHardware();
}

// The collaborators reach each other only through the callbacks given here.
KTAppController::KTAppController()
    : menus_({[this] { return strings_.isInAutomode(); },
              [this] { return strings_.selectedGuitarString(); },
              [this] { return icon_.isInDockTuning(); }}),
      strings_({[this](unsigned string) {
                    // A chosen string concerns both sides: the tuning side is told directly, and
                    // the display model gets it through applyDisplayMode.
                    tuning_.setSelectedGuitarString(string);
                    applyDisplayMode();
                },
                [this] {
                    applyDisplayMode();
                    menus_.updateMenuState();
                }}),
      devices_([this] { restartTuningThreadWithSteps(0); }),
      icon_([this] { menus_.updateMenuState(); }),
      spectrum_(std::make_shared<KTSpectrumPresenter>(
          [this](bool shown) { tuning_.setDeliversSpectrum(shown); })),
      meter_({[this](bool on) { setIsInChromaticMode(on); }, [this] { tuningDidChange(); }}) {
    // From here on notifications can arrive, even before loadMainWindow has made the controls.
    // That is why handlers test readoutView_ and stringMatrix() before using them.
    registerNotifications();
}

KTAppController::~KTAppController() {
    closePreferencesPanel();
    // Unsubscribed before the parts below are taken down, so that no notification reaches a
    // half-dismantled controller.
    deregisterNotifications();
    // The dial's view stops its timer as it goes.
    fullScreen_.closeDialWindow();
    // The worker was started with the device, so it is released before the device is let go.
    tuning_.releaseWorker();
    devices_.setDevice(nullptr);
}

// The order matters. ui_ must be set before any control is used, the views must exist before
// attachCollaborators hands them on, and awakeFromNib comes last because it fills all of them with
// the stored settings.
void KTAppController::loadMainWindow() {
    main_.build();
    ui_ = &main_.ui();
    frequencyView_ = new KTFrequencyView;
    readoutView_ = new KTReadoutView;
    statusBarView_ = new KTStatusBarView;
    status_.build(statusBarView_);
    meter_.build(ui_->windowMenu, ui_->tuningMenu, ui_->tuningPopUp, ui_->detuneLabel);
    attachCollaborators();
    connectMenus();
    awakeFromNib();
}

// Each collaborator gets the controls it runs.
void KTAppController::attachCollaborators() {
    const std::array<QAction*, 6> menuItems{ui_->string1MenuItem, ui_->string2MenuItem,
                                            ui_->string3MenuItem, ui_->string4MenuItem,
                                            ui_->string5MenuItem, ui_->string6MenuItem};
    // The tray menu comes first, since strings_ is attached with the tray's mode and string items
    // as well as the main menu's.
    icon_.buildTrayMenu(ui_->autoModeMenuItem, menuItems, ui_->quitMenuItem);
    strings_.attach({{ui_->stringButton0, ui_->stringButton1, ui_->stringButton2,
                      ui_->stringButton3, ui_->stringButton4, ui_->stringButton5},
                     ui_->autotuneButton,
                     {ui_->autoModeMenuItem, icon_.trayModeItem()},
                     menuItems,
                     icon_.trayStringItems(),
                     readoutView_});
    devices_.attach(ui_->devicePopUpButton, ui_->volumeSlider, status_.deviceLabel());
    fullScreen_.attach({main_.window(), frequencyView_, meter_.strobeView(),
                        ui_->fullScreenMenuItem, ui_->quitMenuItem});
    spectrum_->attach(ui_->spectrumMenuItem, main_.window());
    // weak_from_this gives an empty pointer inside a constructor, which is one reason why this is
    // done here and not there.
    preferences_.attach(ui_->preferencesMenuItem, weak_from_this());
    update_.attach(ui_->aboutMenuItem, ui_->visitWebsiteMenuItem);
}

// The menu items whose check marks and enabling follow the state.
void KTAppController::connectMenus() {
    using Kind = KTMenuState::Kind;
    // The same command appears in the main menu and in the tray, so both items are tracked under
    // one kind and their marks agree.
    menus_.track(ui_->autoModeMenuItem, Kind::ToggleMode);
    menus_.track(icon_.trayModeItem(), Kind::ToggleMode);
    for (int i = 0; i < 6; ++i) {
        menus_.track(strings_.stringMenuItem(i), Kind::SelectString);
        menus_.track(strings_.stringTrayItem(i), Kind::SelectString);
    }
    menus_.addLogLevelMenu(ui_->debugMenu);
    // These menus are also checked as they open, in addition to the refresh after each change of
    // state.
    for (QMenu* menu : {ui_->tuningMenu, ui_->debugMenu, icon_.trayMenu()})
        menus_.validateOnShow(menu);
    menus_.track(ui_->dockTuningMenuItem, Kind::IconTuning);
    connect(ui_->dockTuningMenuItem, &QAction::triggered, this,
            [this] { icon_.toggleDockTuning(); });
    connect(ui_->quitMenuItem, &QAction::triggered, qApp, &QApplication::closeAllWindows);
}

void KTAppController::awakeFromNib() {
    main_.placeViews(readoutView_, frequencyView_, meter_.strobeView(), statusBarView_);
    frequencyView_->awakeFromNib();
    const KTPreferencesManager& prefs = KTPreferencesManager::sharedInstance();
    // The pitch is stored in tuning_ first and read back from there for the display model and the
    // readout, so all three work with the same value.
    tuning_.setReferencePitch(prefs.referencePitch());
    display_.setReferencePitch(tuning_.referencePitch());
    readoutView_->setReferencePitch(tuning_.referencePitch());

    strings_.setIsInAutomode(prefs.isInAutoMode());
    // The switch and, further down, the buttons are set from the mode itself, so the start-up
    // state does not rest on the call above having changed anything.
    ui_->autotuneButton->setChecked(isInAutomode());
    devices_.setPreferedDevice();
    devices_.updateDevicePopUp();
    // Must precede applyDisplayMode and the first reading, as it gives the buttons and the display
    // model the names of the strings.
    showNames();
    for (QAbstractButton* cell : stringMatrix()->buttons())
        cell->setEnabled(!isInAutomode());
    applyDisplayMode();
    meter_.applyPreferences(frequencyView_);

    if (!prefs.debug())
        main_.removeDebugMenu();
    // Tuning in the icon starts off at every launch: its stored value is only
    // written, never read back.
    menus_.updateMenuState();
}

void KTAppController::applicationDidFinishLaunching() {
    update_.checkForUpdatesAtLaunch();
    // A device-list change announced during start-up may have made a worker
    // already: the restart replaces it.
    restartTuningThreadWithSteps(0);
    // There is a trace only when shared() returns one. Its clock may be asked after the controller
    // has gone, and then answers 0.0 instead of touching tuning_.
    if (KTDisplayTrace* trace = KTDisplayTrace::shared())
        trace->setInputClock([this, alive = std::weak_ptr<int>(lifeToken_)] {
            return alive.lock() ? tuning_.secondsDelivered() : 0.0;
        });
}

void KTAppController::applicationWillTerminate() {
    // The worker is stopped before the icon is put back, because its results are what draw the
    // line into the icon.
    tuning_.stopWorker();
    if (icon_.isInDockTuning())
        icon_.restoreApplicationIcon();
}

// The one way to a new worker, used at launch, after a device change and after a change of tuning.
// The worker gets only a weak reference, so it does not keep the controller alive.
void KTAppController::restartTuningThreadWithSteps(float steps) {
    tuning_.restartWorker(steps, devices_.device(), weak_from_this());
}

// The names follow the detune everywhere: buttons, menus, readout, status bar.
void KTAppController::showNames() {
    // The detune goes in first, since the names are made with it, and the display model comes
    // after updateStringMatrix because it takes the names shown there. Names move in whole
    // semitones: 1.6 steps count as 2, and -0.4 as none.
    strings_.setDetune(int(std::lround(tuning_.detunedSteps())));
    strings_.updateStringMatrix();
    strings_.updateStringMenuItems();
    display_.setTuning(strings_.shownStringNames(), 0);
    meter_.updateTuningPopUp(int(std::lround(tuning_.detunedSteps())));
}

void KTAppController::tuningDidChange() {
    // Restarted before the names are shown, so that showNames reads the detune that holds after
    // the restart.
    restartTuningThreadWithSteps(0);
    showNames();
}

void KTAppController::detunedStepsChanged(float steps) {
    // Passed on without a new worker, unlike a change of tuning. Going from 0.1 to 0.4 steps still
    // rounds to 0, so the names then stay the same.
    tuning_.setDetunedSteps(steps);
    showNames();
}

void KTAppController::setIsInChromaticMode(bool flag) {
    if (flag == isInChromaticMode())
        return;
    // Written before applyDisplayMode, which reads the chromatic setting from the preferences and
    // not from an argument.
    KTPreferencesManager::sharedInstance().setIsChromatic(flag);
    applyDisplayMode();
    menus_.updateMenuState();
}

// Chromatic mode stands above the two string modes.
void KTAppController::applyDisplayMode() {
    const bool chromatic = KTPreferencesManager::sharedInstance().isChromatic();
    const KTDisplayModel::Mode mode = chromatic        ? KTDisplayModel::Mode::chromatic
                                      : isInAutomode() ? KTDisplayModel::Mode::automatic
                                                       : KTDisplayModel::Mode::manual;
    // Manual mode is set again even when it is already on, because the string may have changed:
    // going from string 2 to string 4 leaves the mode equal. The other modes are set only when
    // they differ.
    if (mode != display_.mode() || mode == KTDisplayModel::Mode::manual)
        display_.setMode(mode, selectedGuitarString());
    if (stringMatrix())
        strings_.setChromatic(chromatic);
    meter_.setChromaticChecked(chromatic);
}

// Runs after any preference is written, including those this controller writes itself, so each
// step must bear being repeated with nothing new.
void KTAppController::preferencesDidChange() {
    meter_.applyPreferences(frequencyView_);
    tuning_.takeUpEstimator();
    strings_.noteNamingMayHaveChanged();
    // The order of the test matters: without a readout takeUpReferencePitch is not called, and
    // awakeFromNib sets the pitch later. With one, the readout is told only when the call reports
    // true.
    if (readoutView_ && tuning_.takeUpReferencePitch())
        readoutView_->setReferencePitch(tuning_.referencePitch());
    display_.setReferencePitch(tuning_.referencePitch());
}

void KTAppController::registerNotifications() {
    auto& center = KTNotificationCenter::defaultCenter();
    center.addObserver(this, kKTAudioHardwareDeviceListDidChange,
                       [this](const KTNotification& n) { audioHardwareDeviceListDidChange(n); });
    center.addObserver(this, kKTAudioPropertyVolumeScalarDidChange,
                       [this](const KTNotification& n) { audioPropertyVolumeScalarDidChange(n); });
    center.addObserver(this, kKTViewsShouldUpdate,
                       [this](const KTNotification& n) { updateViewWithNotification(n); });
    // Preferences may be written on any thread; the controller works on the main one.
    std::weak_ptr<int> alive = lifeToken_;
    center.addObserver(this, kUserDefaultsDidChangeNotification,
                       [this, alive](const KTNotification&) {
                           // On the main thread the change is taken up at once, so the writer
                           // finds it applied on return. From another thread it is handed over.
                           if (KTMainThread::isMainThread())
                               return preferencesDidChange();
                           KTMainThread::perform(
                               [this, alive] {
                                   if (alive.lock())
                                       preferencesDidChange();
                               },
                               false);
                       });
}

void KTAppController::deregisterNotifications() {
    KTNotificationCenter::defaultCenter().removeObserver(this);
}

static_assert(KTViewUpdate::kNoPitch == KTPitchEstimator::kNoPitch);

// Which string and steps are reported is left to the display model, whose mode applyDisplayMode
// keeps current; the selected string is passed along for it.
void KTAppController::updateViewsWithTuningResult(const std::shared_ptr<KTTuningResult>& result) {
    KTViewUpdate update = display_.updateForResult(*result, selectedGuitarString());
    if (isAmplitudesWindowShown()) {
        update.amplitudes = result->amplitudes();
        // The scale travels with the amplitudes, so that the receiver can place each bin by
        // frequency without asking the result again.
        update.amplitudesScale = {result->amplitudesFirstFrequency(), result->amplitudesBinWidth()};
    }
    KTLogWithLogLevel(9, "View update: string %d steps %f", update.string, update.steps);
    KTPostViewUpdate(this, update);
}

void KTAppController::updateViewWithNotification(const KTNotification& notification) {
    const KTViewUpdate update = KTViewUpdate::fromNotification(notification);
    // An update without a string carries a negative number, so the string is passed to the trace
    // below as an empty optional: 0 is a real string, -1 is none.
    if (!fullscreenOn() && stringMatrix())
        strings_.selectStringCell(update.string);
    if (KTDisplayTrace* trace = KTDisplayTrace::shared())
        trace->setString(update.string >= 0 ? std::optional<int>(update.string) : std::nullopt);
    status_.showReading(update, strings_.shownStringNames());
    // Steps outside one step either way, or not a number, show the icon's background without a
    // line.
    if (isInDockTuning())
        drawApplicationIconForSteps(update.steps);
}
