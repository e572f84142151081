#include "ui/prefs/KTPreferencesPanelController.h"

#include "framework/KTAlertPanel.h"
#include "framework/KTBundle.h"
#include "framework/KTLocalizedString.h"
#include "framework/KTLog.h"
#include "prefs/KTPreferencesManager.h"
#include "prefs/KTTuningManager.h"
#include "ui/prefs/KTColorWell.h"
#include "ui/prefs/KTSecondaryText.h"
#include "ui/prefs/KTTuningComposerController.h"
#include "ui_PreferencesPanel.h"
#include "update/KTVersionManager.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QMainWindow>
#include <QPainter>
#include <QScreen>
#include <QStandardItemModel>
#include <QToolBar>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

namespace {

std::unique_ptr<KTPreferencesPanelController> sharedInstance;

// Item data of tuningPopUp: the tuning name of a tuning item, the tag of a
// control item.
constexpr int kTuningNameRole = Qt::UserRole;
constexpr int kControlTagRole = Qt::UserRole + 1;

// Sliders move in tenths of the threshold's unit.
constexpr double kSliderScale = 10.0;
// The quietest tones pass at the right end.
constexpr int kMinAmplitudeSliderMaximum = int(kKTMaximumMinAmplitude);
constexpr int kMinHarmonicSliderMaximum = int(kKTMaximumMinHarmonic);

constexpr int kMaximumDetuneSteps = 6;
// Needle thicknesses times ten.
constexpr std::array kNeedleThicknessTags{5, 10, 15, 20, 30, 40, 60};

constexpr int kResizeDurationMs = 160;

struct ToolbarEntry {
    const char* identifier;
    const char* toolTip;
    const char* image;
};
constexpr std::array<ToolbarEntry, 3> kToolbarEntries{{
    {"General", "Set General Preferences", "PrefsGeneral"},
    {"Advanced", "Set Advanced Preferences", "PrefsAdvanced"},
    {"Update", "Set Update Preferences", "PrefsUpdate"},
}};

QString detuneTitle(int steps) {
    if (steps == 0)
        return KTLocalizedQString("None");
    if (steps == 1)
        return KTLocalizedQString("1 step up");
    if (steps == -1)
        return KTLocalizedQString("1 step down");
    return KTLocalizedQString(steps > 0 ? "%1 steps up" : "%1 steps down").arg(std::abs(steps));
}

// A short line as thick as the needle would be, for the thickness pop-up.
QIcon thicknessIcon(int tag, const QColor& color, qreal devicePixelRatio) {
    const QSize size(28, 14);
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, tag / 10.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(4, size.height() / 2.0),
                     QPointF(size.width() - 4, size.height() / 2.0));
    return QIcon(pixmap);
}

std::string tuningTitle(const std::string& name) {
    return KTLocalizedString(name);
}

} // namespace

KTPreferencesPanelController* KTPreferencesPanelController::showPreferencesControllerWithDelegate(
    std::shared_ptr<KTPreferencesPanelDelegate> delegate) {
    if (!sharedInstance) {
        sharedInstance = std::make_unique<KTPreferencesPanelController>();
        sharedInstance->setDelegate(std::move(delegate));
    }
    sharedInstance->showWindow();
    return sharedInstance.get();
}

KTPreferencesPanelController* KTPreferencesPanelController::sharedController() {
    return sharedInstance.get();
}

void KTPreferencesPanelController::releaseSharedController() {
    KTTuningComposerController::releaseSharedComposer();
    sharedInstance.reset();
}

KTPreferencesPanelController::KTPreferencesPanelController() = default;

KTPreferencesPanelController::~KTPreferencesPanelController() {
    // The panes that are not shown have no parent; the shown one goes with
    // the window.
    for (QWidget* view : views_)
        if (view && !view->parent())
            delete view;
    setDelegate(nullptr);
    // A check still running answers without this window.
    if (checkNow_)
        checkNow_->setCompletionHandler({});
}

void KTPreferencesPanelController::setDelegate(std::shared_ptr<KTPreferencesPanelDelegate> d) {
    delegate_ = std::move(d);
}

QMainWindow* KTPreferencesPanelController::window() {
    if (!window_) {
        window_ = std::make_unique<QMainWindow>();
        ui_ = std::make_unique<Ui::PreferencesPanel>();
        ui_->setupUi(window_.get());
        // Closing the tuner window quits even while this one is open.
        window_->setAttribute(Qt::WA_QuitOnClose, false);
        window_->setContextMenuPolicy(Qt::PreventContextMenu);
        window_->installEventFilter(this);
        awakeFromNib();
    }
    return window_.get();
}

void KTPreferencesPanelController::showWindow() {
    QMainWindow* w = window();
    w->show();
    w->raise();
    w->activateWindow();
}

void KTPreferencesPanelController::awakeFromNib() {
    auto& prefs = KTPreferencesManager::sharedInstance();
    setCurrentTuning(prefs.tuningName());

    // The panes leave the stack of the layout; one at a time becomes the
    // window's content.
    views_ = {ui_->generalView, ui_->advancedView, ui_->updateView};
    QWidget* stack = window_->takeCentralWidget();
    for (QWidget* view : views_) {
        ui_->panes->removeWidget(view);
        view->setParent(nullptr);
    }
    delete stack;

    fillDetunePopUp();
    fillNeedleThicknessPopUp();
    fillPitchEstimatorPopUp();
    KTShowAsSecondaryText(ui_->advancedHint);
    KTShowAsSecondaryText(ui_->updateHint);
    ui_->minAmplitudeSlider->setRange(0, int(kMinAmplitudeSliderMaximum * kSliderScale));
    ui_->minHarmonicSlider->setRange(0, int(kMinHarmonicSliderMaximum * kSliderScale));
    for (QSlider* slider : {ui_->minAmplitudeSlider, ui_->minHarmonicSlider}) {
        slider->setTickInterval(int(kSliderScale));
        slider->setPageStep(int(kSliderScale));
        // Each change restarts the worker's loop: one change per drag.
        slider->setTracking(false);
    }

    updateTuningsPopUp();

    ui_->needleColorWell->setColor(prefs.needleColor());
    ui_->backgroundColorWell->setColor(prefs.backgroundColor());

    setSlider(ui_->minAmplitudeSlider,
              double(sliderMaximum(ui_->minAmplitudeSlider)) - double(prefs.minAmplitude()));
    setSlider(ui_->minHarmonicSlider, prefs.minHarmonic());

    ui_->checkUpdatesButton->setChecked(prefs.checkForUpdates());
    ui_->drawExtendedButton->setChecked(prefs.showExtendedView());
    ui_->extendedPrecisionStepper->setEnabled(prefs.showExtendedView());
    ui_->extendedPrecisionLabel->setEnabled(prefs.showExtendedView());
    {
        const QSignalBlocker blocker(ui_->extendedPrecisionStepper);
        ui_->extendedPrecisionStepper->setValue(prefs.extendedPrecision());
    }

    {
        const QSignalBlocker blocker(ui_->referencePitchStepper);
        ui_->referencePitchStepper->setValue(prefs.referencePitch());
    }
    ui_->pitchEstimatorPopUp->setCurrentIndex(
        ui_->pitchEstimatorPopUp->findData(int(prefs.pitchEstimator())));

    const int thicknessTag = int(prefs.needleThickness() * 10.0f);
    ui_->needleThicknessPopUp->setCurrentIndex(ui_->needleThicknessPopUp->findData(thicknessTag));

    connectControls();
    ui_->tuningPopUp->installEventFilter(this);
    ui_->detunePopUp->installEventFilter(this);
    setupToolbar();
    changeToView(views_[General], false, false);
}

void KTPreferencesPanelController::fillDetunePopUp() {
    QComboBox* popUp = ui_->detunePopUp;
    for (int steps = kMaximumDetuneSteps; steps >= -kMaximumDetuneSteps; --steps)
        popUp->addItem(detuneTitle(steps), steps);
    popUp->setCurrentIndex(popUp->findData(0));
}

void KTPreferencesPanelController::fillNeedleThicknessPopUp() {
    QComboBox* popUp = ui_->needleThicknessPopUp;
    const QColor ink = popUp->palette().color(QPalette::Text);
    const qreal ratio = window_->devicePixelRatio();
    for (int tag : kNeedleThicknessTags)
        popUp->addItem(thicknessIcon(tag, ink, ratio),
                       KTLocalizedQString("%1 pt").arg(QLocale().toString(tag / 10.0, 'g', 2)),
                       tag);
    popUp->setIconSize(QSize(28, 14));
}

void KTPreferencesPanelController::fillPitchEstimatorPopUp() {
    ui_->pitchEstimatorPopUp->addItem(KTLocalizedQString("Precise"),
                                      int(KTPitchEstimatorKind::precise));
    ui_->pitchEstimatorPopUp->addItem(KTLocalizedQString("Classic"),
                                      int(KTPitchEstimatorKind::classic));
}

void KTPreferencesPanelController::connectControls() {
    for (KTColorWell* well : {ui_->needleColorWell, ui_->backgroundColorWell})
        connect(well, &QPushButton::clicked, this, [this, well] { colorWellClicked(well); });
    connect(ui_->needleThicknessPopUp, &QComboBox::activated, this,
            [this] { changeNeedleThickness(ui_->needleThicknessPopUp); });
    connect(ui_->drawExtendedButton, &QCheckBox::clicked, this,
            [this] { checkDrawExtendedChanged(ui_->drawExtendedButton); });
    connect(ui_->extendedPrecisionStepper, &QDoubleSpinBox::valueChanged, this,
            [this] { extendedPrecisionChanged(ui_->extendedPrecisionStepper); });
    connect(ui_->detunePopUp, &QComboBox::activated, this,
            [this] { changeSteps(ui_->detunePopUp); });
    connect(ui_->referencePitchStepper, &QDoubleSpinBox::valueChanged, this,
            [this] { referencePitchChanged(ui_->referencePitchStepper); });
    connect(ui_->pitchEstimatorPopUp, &QComboBox::activated, this,
            [this] { pitchEstimatorChanged(ui_->pitchEstimatorPopUp); });
    for (QSlider* slider : {ui_->minAmplitudeSlider, ui_->minHarmonicSlider})
        connect(slider, &QSlider::valueChanged, this,
                [this, slider] { advancedSliderChanged(slider); });
    connect(ui_->revertButton, &QPushButton::clicked, this, [this] { revertToDefaults(); });
    connect(ui_->checkUpdatesButton, &QCheckBox::clicked, this,
            [this] { checkUpdatesChanged(ui_->checkUpdatesButton); });
    connect(ui_->checkNowButton, &QPushButton::clicked, this, [this] { checkForUpdates(); });
    connect(ui_->tuningPopUp, &QComboBox::activated, this, [this](int index) {
        const QVariant tag = ui_->tuningPopUp->itemData(index, kControlTagRole);
        if (tag.isValid())
            tuningsControlPopupChanged(tag.toInt());
        else
            changeTuning(index);
    });
}

// Colours ------------------------------------------------------------------

void KTPreferencesPanelController::colorWellClicked(KTColorWell* well) {
    if (!well->isActive()) {
        // Clicking the active well again lets it go and hides the panel.
        deactivateColorWells();
        if (colorPanel_)
            colorPanel_->hide();
        return;
    }
    for (KTColorWell* other : {ui_->needleColorWell, ui_->backgroundColorWell})
        if (other != well)
            other->setActive(false);
    if (!colorPanel_) {
        colorPanel_ = new QColorDialog(window_.get());
        // A live panel, as colour wells have: every change applies at once.
        colorPanel_->setOptions(QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog);
        colorPanel_->setWindowTitle(KTLocalizedQString("Colors"));
        connect(colorPanel_, &QColorDialog::currentColorChanged, this,
                &KTPreferencesPanelController::colorPanelChangedColor);
        connect(colorPanel_, &QDialog::finished, this,
                &KTPreferencesPanelController::deactivateColorWells);
    }
    {
        const QSignalBlocker blocker(colorPanel_.data());
        colorPanel_->setCurrentColor(well->color());
    }
    colorPanel_->show();
    colorPanel_->raise();
}

void KTPreferencesPanelController::colorPanelChangedColor(const QColor& color) {
    for (KTColorWell* well : {ui_->needleColorWell, ui_->backgroundColorWell}) {
        if (!well->isActive())
            continue;
        well->setColor(color);
        if (well == ui_->needleColorWell)
            changeNeedleColor(well);
        else
            changeBackgroundColor(well);
    }
}

void KTPreferencesPanelController::deactivateColorWells() {
    ui_->needleColorWell->setActive(false);
    ui_->backgroundColorWell->setActive(false);
}

void KTPreferencesPanelController::changeNeedleColor(KTColorWell* sender) {
    KTPreferencesManager::sharedInstance().setNeedleColor(sender->color());
}

void KTPreferencesPanelController::changeBackgroundColor(KTColorWell* sender) {
    KTPreferencesManager::sharedInstance().setBackgroundColor(sender->color());
}

// Needle -------------------------------------------------------------------

void KTPreferencesPanelController::changeNeedleThickness(QComboBox* sender) {
    const QVariant tag = sender->currentData();
    if (tag.isValid())
        KTPreferencesManager::sharedInstance().setNeedleThickness(float(tag.toInt()) / 10.0f);
}

void KTPreferencesPanelController::checkDrawExtendedChanged(QCheckBox* sender) {
    const bool on = sender->isChecked();
    KTPreferencesManager::sharedInstance().setShowExtendedView(on);
    ui_->extendedPrecisionStepper->setEnabled(on);
    ui_->extendedPrecisionLabel->setEnabled(on);
}

void KTPreferencesPanelController::extendedPrecisionChanged(QDoubleSpinBox* sender) {
    KTPreferencesManager::sharedInstance().setExtendedPrecision(float(sender->value()));
}

// Analysis -----------------------------------------------------------------

void KTPreferencesPanelController::changeSteps(QComboBox* sender) {
    if (delegate_)
        delegate_->detunedStepsChanged(float(sender->currentData().toInt()));
}

void KTPreferencesPanelController::referencePitchChanged(QDoubleSpinBox* sender) {
    KTPreferencesManager::sharedInstance().setReferencePitch(float(sender->value()));
}

void KTPreferencesPanelController::pitchEstimatorChanged(QComboBox* sender) {
    KTPreferencesManager::sharedInstance().setPitchEstimator(
        KTPitchEstimatorKind(sender->currentData().toInt()));
}

float KTPreferencesPanelController::sliderValue(const QSlider* slider) {
    return float(slider->value() / kSliderScale);
}

float KTPreferencesPanelController::sliderMaximum(const QSlider* slider) {
    return float(slider->maximum() / kSliderScale);
}

void KTPreferencesPanelController::setSlider(QSlider* slider, double value) {
    const QSignalBlocker blocker(slider);
    slider->setValue(int(std::lround(float(value) * kSliderScale)));
}

void KTPreferencesPanelController::advancedSliderChanged(QSlider* sender) {
    auto& prefs = KTPreferencesManager::sharedInstance();
    const float v = sliderValue(sender);
    switch (sender->property("tag").toInt()) {
    case 0: {
        // This slider runs the other way: towards its maximum the threshold falls.
        const float amplitude = float(double(sliderMaximum(sender)) - double(v));
        prefs.setMinAmplitude(amplitude);
        if (delegate_)
            delegate_->minAmplitudeChanged(amplitude);
        break;
    }
    case 1:
        prefs.setMinHarmonic(v);
        if (delegate_)
            delegate_->minHarmonicChanged(v);
        break;
    default:
        break;
    }
}

void KTPreferencesPanelController::revertToDefaults() {
    auto& prefs = KTPreferencesManager::sharedInstance();
    setSlider(ui_->minAmplitudeSlider,
              double(sliderMaximum(ui_->minAmplitudeSlider)) - kKTDefaultMinAmplitude);
    prefs.setMinAmplitude(kKTDefaultMinAmplitude);
    if (delegate_)
        delegate_->minAmplitudeChanged(kKTDefaultMinAmplitude);
    setSlider(ui_->minHarmonicSlider, kKTDefaultMinHarmonic);
    prefs.setMinHarmonic(kKTDefaultMinHarmonic);
    if (delegate_)
        delegate_->minHarmonicChanged(kKTDefaultMinHarmonic);
}

// Updates ------------------------------------------------------------------

void KTPreferencesPanelController::checkUpdatesChanged(QCheckBox* sender) {
    KTPreferencesManager::sharedInstance().setCheckForUpdates(sender->isChecked());
}

// The check runs on a worker and reports on the main thread, also when the
// installed release is current or the check failed; the button stays
// disabled until then, so that one press makes one check and one alert.
void KTPreferencesPanelController::checkForUpdates() {
    if (checkNow_)
        return;
    checkNow_ = std::make_unique<KTVersionManager>(KTVersionManager::downloadPageUrl());
    checkNow_->setAlertIfCurrent(true);
    ui_->checkNowButton->setEnabled(false);
    checkNow_->setCompletionHandler([this] {
        ui_->checkNowButton->setEnabled(true);
        // Not from inside the manager's own call.
        QMetaObject::invokeMethod(
            this, [this] { checkNow_.reset(); }, Qt::QueuedConnection);
    });
    checkNow_->getVersion(KTVersionManager::releaseFeedUrl());
}

// Tunings ------------------------------------------------------------------

void KTPreferencesPanelController::updateTuningsPopUp() {
    ui_->tuningPopUp->clear();
    addApplicationTuningsToPopUp();
    addCustomTuningsToPopUp();
    addControlToPopUp();
    selectStoredTuning();
    changeTuning(ui_->tuningPopUp->currentIndex());
}

// Titles stay unique: an item with the title of one already listed takes
// its place, at the end.
void KTPreferencesPanelController::addTuningItem(const QString& title, const std::string& name) {
    QComboBox* popUp = ui_->tuningPopUp;
    for (int i = 0; i < popUp->count(); ++i)
        if (popUp->itemData(i, kTuningNameRole).isValid() && popUp->itemText(i) == title) {
            popUp->removeItem(i);
            break;
        }
    popUp->addItem(title, QString::fromStdString(name));
}

void KTPreferencesPanelController::addApplicationTuningsToPopUp() {
    for (const auto& [name, tuning] :
         KTTuningManager::sharedInstance().applicationTuningDescriptions())
        addTuningItem(QString::fromStdString(tuningTitle(name)), name);
}

void KTPreferencesPanelController::addCustomTuningsToPopUp() {
    const KTTuningDescriptions custom =
        KTTuningManager::sharedInstance().customTuningDescriptions();
    if (custom.empty())
        return;
    ui_->tuningPopUp->insertSeparator(ui_->tuningPopUp->count());
    for (const auto& [name, tuning] : custom)
        addTuningItem(QString::fromStdString(name), name);
}

void KTPreferencesPanelController::addControlToPopUp() {
    QComboBox* popUp = ui_->tuningPopUp;
    popUp->insertSeparator(popUp->count());
    const std::array<std::pair<const char*, int>, 3> controls{
        {{"Add...", AddTuning}, {"Edit...", EditTuning}, {"Delete", DeleteTuning}}};
    for (const auto& [title, tag] : controls) {
        popUp->addItem(KTLocalizedQString(title));
        popUp->setItemData(popUp->count() - 1, tag, kControlTagRole);
    }
    updateTuningsControlPopUp();
}

void KTPreferencesPanelController::selectStoredTuning() {
    QComboBox* popUp = ui_->tuningPopUp;
    auto tuningItemTitled = [popUp](const std::string& name) {
        const QString title = QString::fromStdString(tuningTitle(name));
        for (int i = 0; i < popUp->count(); ++i)
            if (popUp->itemData(i, kTuningNameRole).isValid() && popUp->itemText(i) == title)
                return i;
        return -1;
    };
    int index = tuningItemTitled(KTPreferencesManager::sharedInstance().tuningName());
    if (index < 0)
        index = tuningItemTitled(kKTStandardTuningName);
    // Without the standard tuning the first one listed stands in for it.
    for (int i = 0; index < 0 && i < popUp->count(); ++i)
        if (popUp->itemData(i, kTuningNameRole).isValid())
            index = i;
    popUp->setCurrentIndex(index);
}

void KTPreferencesPanelController::changeTuning(int index) {
    const QVariant name = ui_->tuningPopUp->itemData(index, kTuningNameRole);
    if (!name.isValid())
        return;
    const std::string tuning = name.toString().toStdString();
    KTPreferencesManager::sharedInstance().setTuningName(tuning);
    setCurrentTuning(tuning);
    // The worker starts the new tuning without detuning; the pop-up says so.
    ui_->detunePopUp->setCurrentIndex(ui_->detunePopUp->findData(0));
    if (delegate_)
        delegate_->tuningDidChange();
    updateTuningsControlPopUp();
}

bool KTPreferencesPanelController::selectedTuningIsApplicationTuning() const {
    return KTTuningManager::sharedInstance().applicationTuningDescriptions().contains(
        currentTuning_);
}

// "Edit..." and "Delete" act on the custom tuning file of the selected
// tuning, so they are available exactly when there is one, also when a
// custom tuning takes the name of an application tuning.
void KTPreferencesPanelController::updateTuningsControlPopUp() {
    auto* model = qobject_cast<QStandardItemModel*>(ui_->tuningPopUp->model());
    if (!model)
        return;
    const bool custom = KTTuningManager::sharedInstance().customTuningsContainName(currentTuning_);
    for (int i = 0; i < ui_->tuningPopUp->count(); ++i) {
        const QVariant tag = ui_->tuningPopUp->itemData(i, kControlTagRole);
        if (tag.isValid() && tag.toInt() != AddTuning)
            model->item(i)->setEnabled(custom);
    }
}

void KTPreferencesPanelController::tuningsControlPopupChanged(int tag) {
    switch (tag) {
    case AddTuning:
        KTTuningComposerController::showTuningComposerWithParentWindow(window(), std::nullopt);
        break;
    case EditTuning:
        KTTuningComposerController::showTuningComposerWithParentWindow(
            window(),
            KTTuningManager::sharedInstance().tuningDescriptionForTuningName(currentTuning_));
        break;
    case DeleteTuning:
        deleteCurrentTuning();
        break;
    default:
        break;
    }
    updateTuningsPopUp();
}

void KTPreferencesPanelController::deleteCurrentTuning() {
    const int answer =
        KTRunAlertPanel(KTLocalizedString("Delete Tuning"),
                        KTLocalizedString("Are you sure you want to delete the selected tuning?"),
                        KTLocalizedString("OK"), KTLocalizedString("Cancel"));
    if (answer != KTAlertDefaultReturn)
        return;
    auto& library = KTTuningManager::sharedInstance();
    if (library.deleteTuningWithName(currentTuning_) ||
        !library.customTuningsContainName(currentTuning_))
        return;
    KTLog("Could not delete the tuning %@", currentTuning_);
    KTRunAlertPanel(
        QString(KTLocalizedQString("The tuning \u201c%@\u201d could not be deleted."))
            .replace("%@", QString::fromStdString(currentTuning_))
            .toStdString(),
        QString(KTLocalizedQString("Check that you may change the folder %@, then try again."))
            .replace("%@", QString::fromStdString(KTTuningManager::savedTuningsDirectory()))
            .toStdString(),
        KTLocalizedString("OK"));
}

// Toolbar and panes --------------------------------------------------------

void KTPreferencesPanelController::setupToolbar() {
    toolbar_ = new QToolBar(window_.get());
    toolbar_->setObjectName("PreferencesToolBar");
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar_->setIconSize(QSize(32, 32));
    toolbar_->toggleViewAction()->setVisible(false);
    toolbarItems_ = new QActionGroup(toolbar_);
    toolbarItems_->setExclusive(true);
    for (int tag = 0; tag < int(kToolbarEntries.size()); ++tag) {
        const ToolbarEntry& entry = kToolbarEntries[size_t(tag)];
        auto* item = new QAction(QIcon(QPixmap::fromImage(KTBundle::imageNamed(entry.image))),
                                 KTLocalizedQString(entry.identifier), toolbarItems_);
        item->setObjectName(entry.identifier);
        item->setToolTip(KTLocalizedQString(entry.toolTip));
        item->setProperty("tag", tag);
        item->setCheckable(true);
        toolbar_->addAction(item);
        connect(item, &QAction::triggered, this, [this, item] { toolbarIconClicked(item); });
    }
    toolbarItem(General)->setChecked(true);
    window_->addToolBar(Qt::TopToolBarArea, toolbar_);
}

QAction* KTPreferencesPanelController::toolbarItem(Pane pane) const {
    return toolbarItems_ ? toolbarItems_->actions().value(pane) : nullptr;
}

void KTPreferencesPanelController::toolbarIconClicked(QAction* item) {
    const int tag = item->property("tag").toInt();
    if (tag >= 0 && tag < int(views_.size()))
        changeToView(views_[size_t(tag)], true, true);
}

QWidget* KTPreferencesPanelController::shownView() const {
    return window_ ? window_->centralWidget() : nullptr;
}

void KTPreferencesPanelController::changeToView(QWidget* view, bool display, bool animate) {
    QMainWindow* w = window_.get();
    const QRect frame = w->geometry();
    QWidget* shown = w->centralWidget();
    // Title bar and toolbar: what the window holds beyond its content.
    const int chrome =
        shown && w->isVisible() ? frame.height() - shown->height() : toolbar_->sizeHint().height();
    if (shown != view) {
        if (shown)
            w->takeCentralWidget();
        w->setCentralWidget(view);
        view->show();
    }
    const QSize pane = view->sizeHint().expandedTo(view->minimumSizeHint());
    const int width = std::max(pane.width(), toolbar_->sizeHint().width());
    const int height = pane.height() + chrome;
    const int x = frame.x() + int(std::lround(-0.5 * (width - frame.width())));
    QRect target(x, frame.y(), width, height);
    if (!w->isVisible()) {
        // The window manager places the window when it is first shown.
        w->setFixedSize(target.size());
        return;
    }
    // A window at the edge of the screen stays on it.
    if (const QScreen* screen = w->screen()) {
        const QRect available = screen->availableGeometry();
        target.moveLeft(std::clamp(target.left(), available.left(),
                                   std::max(available.left(), available.right() - width + 1)));
    }
    resizeWindowTo(target, animate && display);
    if (display)
        w->update();
}

void KTPreferencesPanelController::resizeWindowTo(const QRect& target, bool animate) {
    QMainWindow* w = window_.get();
    if (resizeAnimation_)
        resizeAnimation_->stop();
    if (!animate) {
        w->setFixedSize(target.size());
        w->move(target.topLeft() - (w->geometry().topLeft() - w->pos()));
        return;
    }
    if (!resizeAnimation_) {
        resizeAnimation_ = new QVariantAnimation(this);
        resizeAnimation_->setDuration(kResizeDurationMs);
        resizeAnimation_->setEasingCurve(QEasingCurve::InOutQuad);
        connect(resizeAnimation_, &QVariantAnimation::valueChanged, this,
                [this](const QVariant& value) {
                    const QRect r = value.toRect();
                    window_->setFixedSize(r.size());
                    window_->move(r.topLeft() - (window_->geometry().topLeft() - window_->pos()));
                });
    }
    resizeAnimation_->setStartValue(w->geometry());
    resizeAnimation_->setEndValue(target);
    resizeAnimation_->start();
}

bool KTPreferencesPanelController::isResizing() const {
    return resizeAnimation_ && resizeAnimation_->state() == QAbstractAnimation::Running;
}

bool KTPreferencesPanelController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_.get() && event->type() == QEvent::Close)
        windowWillClose();
    // The wheel would step through the tuning list into "Add..." and restart
    // the worker at every notch; these pop-ups change only when chosen.
    if (event->type() == QEvent::Wheel &&
        (watched == ui_->tuningPopUp || watched == ui_->detunePopUp))
        return true;
    return QObject::eventFilter(watched, event);
}

void KTPreferencesPanelController::windowWillClose() {
    deactivateColorWells();
    if (colorPanel_)
        colorPanel_->hide();
}

// Controls -----------------------------------------------------------------

QComboBox* KTPreferencesPanelController::tuningPopUp() const {
    return ui_->tuningPopUp;
}
QComboBox* KTPreferencesPanelController::detunePopUp() const {
    return ui_->detunePopUp;
}
QDoubleSpinBox* KTPreferencesPanelController::referencePitchStepper() const {
    return ui_->referencePitchStepper;
}
QComboBox* KTPreferencesPanelController::pitchEstimatorPopUp() const {
    return ui_->pitchEstimatorPopUp;
}
QComboBox* KTPreferencesPanelController::needleThicknessPopUp() const {
    return ui_->needleThicknessPopUp;
}
KTColorWell* KTPreferencesPanelController::needleColorWell() const {
    return ui_->needleColorWell;
}
KTColorWell* KTPreferencesPanelController::backgroundColorWell() const {
    return ui_->backgroundColorWell;
}
QCheckBox* KTPreferencesPanelController::drawExtendedButton() const {
    return ui_->drawExtendedButton;
}
QDoubleSpinBox* KTPreferencesPanelController::extendedPrecisionStepper() const {
    return ui_->extendedPrecisionStepper;
}
QSlider* KTPreferencesPanelController::minAmplitudeSlider() const {
    return ui_->minAmplitudeSlider;
}
QSlider* KTPreferencesPanelController::minHarmonicSlider() const {
    return ui_->minHarmonicSlider;
}
QPushButton* KTPreferencesPanelController::revertButton() const {
    return ui_->revertButton;
}
QCheckBox* KTPreferencesPanelController::checkUpdatesButton() const {
    return ui_->checkUpdatesButton;
}
QPushButton* KTPreferencesPanelController::checkNowButton() const {
    return ui_->checkNowButton;
}
