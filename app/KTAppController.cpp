#include "app/KTAppController.h"

#include "audio/KTAudioDevice.h"
#include "framework/KTAlertPanel.h"
#include "framework/KTLocalizedString.h"
#include "framework/KTLog.h"
#include "prefs/KTPreferencesManager.h"
#include "prefs/KTTuningManager.h"
#include "prefs/KTTuningTones.h"
#include "tuning/worker/KTTuningThread.h"
#include "ui_MainWindow.h"
#include "views/KTFrequencyView.h"
#include "views/KTFullScreenWindow.h"
#include "views/KTReadoutView.h"
#include "views/KTStatusBarView.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The text colour of a string button that automatic mode disables, in the
// button's own palette rather than as a style-sheet colour: the style sheet
// would make a new palette for every repaint, and Fusion keeps each button
// bevel in the pixmap cache under the palette's key, so every change of the
// detected string added cache entries (10 MiB of them in about an hour). The
// style sheet sets its palette as it polishes the button; this comes after.
void keepDisabledTextColor(QPushButton* cell) {
    cell->ensurePolished();
    QPalette palette = cell->palette();
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x6b, 0x6f, 0x76));
    cell->setPalette(palette);
}

} // namespace

bool KTAppController::initializeClass() {
    KTPreferencesManager::registerStandardDefaults();
    return checkHardware();
}

bool KTAppController::checkHardware() {
    if (KTAudioDevice::isAudioInputDeviceAvailabe())
        return true;
    KTRunCriticalAlertPanel(KTLocalizedString("NoAudioDevice"),
                            KTLocalizedString("NoAudioDeviceMessage"), KTLocalizedString("Quit"));
    QCoreApplication::exit(1);
    return false;
}

KTAppController::KTAppController() {
    registerNotifications();
}

KTAppController::~KTAppController() {
    closePreferencesPanel();
    deregisterNotifications();
    // The dial's view stops its timer as it goes.
    fullscreenWindow_.reset();
    stopTuningThread();
    tuningThread_.reset();
    setDevice(nullptr);
}

void KTAppController::loadMainWindow() {
    window_ = std::make_unique<QMainWindow>();
    ui_ = std::make_unique<Ui::MainWindow>();
    ui_->setupUi(window_.get());
    window_->setAttribute(Qt::WA_QuitOnClose, true);

    frequencyView_ = new KTFrequencyView;
    mainView_ = frequencyView_;
    readoutView_ = new KTReadoutView;
    statusBarView_ = new KTStatusBarView;
    stringMatrix_ = new QButtonGroup(window_.get());
    stringMatrix_->setExclusive(true);
    const std::array<QPushButton*, 6> cells{ui_->stringButton0, ui_->stringButton1,
                                            ui_->stringButton2, ui_->stringButton3,
                                            ui_->stringButton4, ui_->stringButton5};
    for (QPushButton* cell : cells) {
        stringMatrix_->addButton(cell, cell->property("tag").toInt());
        keepDisabledTextColor(cell);
    }
    stringMenuItems_ = {ui_->string1MenuItem, ui_->string2MenuItem, ui_->string3MenuItem,
                        ui_->string4MenuItem, ui_->string5MenuItem, ui_->string6MenuItem};
    debugMenuItem_ = ui_->debugMenu->menuAction();
    buildStatusReadout();
    buildDockMenu();
    connectControls();
    connectWindowMenu();
    connectUpdateControls();
    connectFullScreen();
    connectPreferencesMenuItem();
    awakeFromNib();
}

// The status bar names the input device on the left and the string and
// its deviation in cents on the right.
void KTAppController::buildStatusReadout() {
    auto* layout = new QHBoxLayout(statusBarView_);
    layout->setContentsMargins(8, 0, 8, 0);
    deviceReadout_ = new QLabel;
    readingReadout_ = new QLabel;
    for (QLabel* label : {deviceReadout_, readingReadout_}) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        QFont font = label->font();
        font.setPointSizeF(font.pointSizeF() * 0.9);
        label->setFont(font);
    }
    readingReadout_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(deviceReadout_, 1);
    layout->addWidget(readingReadout_);
}

QString KTAppController::deviceReadout() const {
    return deviceReadout_->text();
}
QString KTAppController::readingReadout() const {
    return readingReadout_->text();
}

void KTAppController::showReading(int string, float steps) {
    if (!readingReadout_)
        return;
    const auto& names = shownStringNames_;
    const QString name = string >= 0 && size_t(string) < names.size()
                             ? QString::fromStdString(KTLocalizedString(names[size_t(string)]))
                             : QString::number(string + 1);
    const long cents = std::isfinite(steps) ? std::lround(steps * 100.0f) : 0;
    QString deviation;
    if (!std::isfinite(steps) || std::abs(steps) > 12.0f)
        deviation = KTLocalizedQString("no clear tone");
    else if (cents == 0)
        deviation = KTLocalizedQString("in tune");
    else
        deviation = KTLocalizedQString("%1 cents")
                        .arg(QString::asprintf("%+ld", cents).replace('-', QChar(0x2212)));
    readingReadout_->setText(KTLocalizedQString("String %1: %2").arg(name, deviation));
}

QCheckBox* KTAppController::autotuneButton() const {
    return ui_->autotuneButton;
}
QComboBox* KTAppController::devicePopUpButton() const {
    return ui_->devicePopUpButton;
}
QSlider* KTAppController::volumeSlider() const {
    return ui_->volumeSlider;
}
QAction* KTAppController::autoModeMenuItem() const {
    return ui_->autoModeMenuItem;
}
QMenu* KTAppController::debugMenu() const {
    return ui_->debugMenu;
}

void KTAppController::awakeFromNib() {
    auto placeIn = [](QWidget* placeholder, QWidget* view) {
        auto* layout = new QVBoxLayout(placeholder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
    };
    placeIn(ui_->readoutPlaceholderView, readoutView_);
    placeIn(ui_->mainPlaceholderView, mainView_);
    placeIn(ui_->statusBarPlaceholderView, statusBarView_);
    frequencyView_->awakeFromNib();
    referencePitch_ = KTPreferencesManager::sharedInstance().referencePitch();
    readoutView_->setReferencePitch(referencePitch_);

    setIsInAutomode(KTPreferencesManager::sharedInstance().isInAutoMode());
    ui_->autotuneButton->setChecked(isInAutomode_);

    setPreferedDevice();
    updateDevicePopUp();

    updateStringMatrix();
    updateStringMenuItems();

    for (QAbstractButton* cell : stringMatrix_->buttons())
        cell->setEnabled(!isInAutomode_);

    if (!KTPreferencesManager::sharedInstance().debug())
        window_->menuBar()->removeAction(debugMenuItem_);

    setIsInDockTuning(KTPreferencesManager::sharedInstance().isDockTuningEnabled());
    updateMenuState();
}

void KTAppController::applicationDidFinishLaunching() {
    checkForUpdatesAtLaunch();
    // A device-list change announced during start-up may have made a worker
    // already: it is stopped and replaced, never left running beside the
    // new one on the same device.
    stopTuningThread();
    tuningThread_.reset();
    tuningThread_ = makeTuningThread(0);
    startTuningThread();
}

// A worker on the current device with the tuning's targets shifted by
// `steps`, analysing with the chosen estimator, that keeps delivering the
// spectrum to an open panel.
std::shared_ptr<KTTuningThread> KTAppController::makeTuningThread(float steps) {
    detunedSteps_ = steps;
    auto worker = KTTuningThread::create(steps, standardFrequenciesForSteps(steps), device_,
                                         std::weak_ptr<KTTuningThreadDelegate>(shared_from_this()));
    pitchEstimator_ = KTPreferencesManager::sharedInstance().pitchEstimator();
    worker->setPitchEstimator(pitchEstimator_);
    worker->setShouldSetArray(isAmplitudesWindowShown_);
    return worker;
}

void KTAppController::applicationWillTerminate() {
    stopTuningThread();
    if (isInDockTuning_)
        restoreApplicationIcon();
}

std::optional<KTToneList> KTAppController::standardFrequenciesForSteps(float steps) const {
    const KTPreferencesManager& prefs = KTPreferencesManager::sharedInstance();
    return KTTonesForTuning(
        KTTuningManager::sharedInstance().tuningDescriptionForTuningName(prefs.tuningName()), steps,
        prefs.referencePitch());
}

void KTAppController::startTuningThread() {
    if (tuningThread_)
        tuningThread_->start();
}

void KTAppController::stopTuningThread() {
    if (tuningThread_)
        tuningThread_->stop();
}

void KTAppController::restartTuningThreadWithSteps(float steps) {
    stopTuningThread();
    tuningThread_.reset();
    tuningThread_ = makeTuningThread(steps);
    startTuningThread();
}

// The worker takes the new tones and thresholds over before its next
// window; it is not stopped for them.
void KTAppController::detunedStepsChanged(float steps) {
    detunedSteps_ = steps;
    if (tuningThread_)
        tuningThread_->setFrequencies(standardFrequenciesForSteps(steps));
}

void KTAppController::minAmplitudeChanged(float value) {
    if (tuningThread_)
        tuningThread_->setMinAmplitude(value);
}

void KTAppController::minHarmonicChanged(float value) {
    if (tuningThread_)
        tuningThread_->setMinHarmonic(value);
}

void KTAppController::tuningDidChange() {
    updateStringMatrix();
    updateStringMenuItems();
    restartTuningThreadWithSteps(0);
}

void KTAppController::preferencesDidChange() {
    const KTPreferencesManager& prefs = KTPreferencesManager::sharedInstance();
    const KTPitchEstimatorKind estimator = prefs.pitchEstimator();
    if (estimator != pitchEstimator_ && tuningThread_) {
        pitchEstimator_ = estimator;
        tuningThread_->setPitchEstimator(estimator);
    }
    const float reference = prefs.referencePitch();
    if (reference == referencePitch_ || !readoutView_)
        return;
    referencePitch_ = reference;
    readoutView_->setReferencePitch(reference);
    if (tuningThread_)
        tuningThread_->setFrequencies(standardFrequenciesForSteps(detunedSteps_));
}

void KTAppController::setAmplitudesWindowShown(bool shown) {
    isAmplitudesWindowShown_ = shown;
    if (tuningThread_)
        tuningThread_->setShouldSetArray(shown);
}
