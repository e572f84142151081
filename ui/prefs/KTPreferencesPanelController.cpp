/*
 * Runs the preferences window: it builds the form on first use, copies the stored preferences into
 * the controls, writes the user's changes back to the store and tells the delegate about tuning,
 * detuning and threshold changes. The controls are filled first and connected afterwards; from
 * then on a change of the store comes back through reloadFromStore, which sets controls without
 * setting off their actions. The tuning pop-up mixes tunings with commands and is rebuilt as a
 * whole after each command. currentTuning_ is the name that the commands and the reload compare
 * against, so it has to follow the selection.
 */
#include "ui/prefs/KTPreferencesPanelController.h"

#include "framework/KTAlertPanel.h"
#include "framework/KTBundle.h"
#include "framework/KTLocalizedString.h"
#include "framework/KTLog.h"
#include "framework/KTNotificationCenter.h"
#include "framework/KTUserDefaults.h"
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
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QStandardItemModel>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <cmath>

namespace {

// Owns the one controller. It is null before the first showing and after releaseSharedController,
// so the plain pointers handed out must not be kept beyond that call.
std::unique_ptr<KTPreferencesPanelController> sharedInstance;

// Item data of tuningPopUp: the tuning name of a tuning item, the tag of a
// control item.
constexpr int kTuningNameRole = Qt::UserRole;
// A separator carries neither role, so asking whether an item's data is valid tells tunings,
// commands and separators apart.
constexpr int kControlTagRole = Qt::UserRole + 1;

// Sliders move in tenths of the threshold's unit.
constexpr double kSliderScale = 10.0;
// The quietest tones pass at the right end.
constexpr int kMinAmplitudeSliderMaximum = int(kKTMaximumMinAmplitude);
constexpr int kMinHarmonicSliderMaximum = int(kKTMaximumMinHarmonic);

constexpr int kMaximumDetuneSteps = 6;
// Needle thicknesses times ten.
constexpr std::array kNeedleThicknessTags{5, 10, 15, 20, 30, 40, 60};

// What a window manager's frame may add above the window (title bar),
// allowed for when a window is placed before it has a frame.
constexpr int kAssumedTitleBarHeight = 32;

struct ToolbarEntry {
    const char* identifier;
    const char* toolTip;
    const char* image;
};
// The position of an entry becomes the tag of its toolbar action and the index into views_, so the
// order here, in views_ and in Pane must be the same.
constexpr std::array<ToolbarEntry, 3> kToolbarEntries{{
    {"General", "Set General Preferences", "PrefsGeneral"},
    {"Advanced", "Set Advanced Preferences", "PrefsAdvanced"},
    {"Update", "Set Update Preferences", "PrefsUpdate"},
}};

// The direction is in the wording, so the number goes in without its sign: -3 gives "3 steps
// down". Zero and one step have strings of their own.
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
    // The pixmap is sized in device pixels but painted in logical ones: at a ratio of 2 it holds
    // 56 by 28 pixels while the line below still uses the 28 by 14 coordinates.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, tag / 10.0, Qt::SolidLine, Qt::RoundCap));
    // The margin of 4 at both ends leaves room for the round caps: the thickest tag, 60, is a pen
    // 6 wide whose caps reach 3 beyond the line.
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
    // The delegate is taken only when the controller is created; while one exists, the argument of
    // a further call is ignored and the window just comes to the front.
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
    // The composer is opened with this controller's window as its parent, so it is released first,
    // while that window still exists.
    KTTuningComposerController::releaseSharedComposer();
    sharedInstance.reset();
}

KTPreferencesPanelController::KTPreferencesPanelController() = default;

KTPreferencesPanelController::~KTPreferencesPanelController() {
    // The observer's function holds a bare pointer to this controller and must be gone before the
    // members are destroyed.
    KTNotificationCenter::defaultCenter().removeObserver(this);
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
        // window_ and ui_ are both set before awakeFromNib runs, because the methods it calls use
        // them directly. Later calls return the same window.
        window_ = std::make_unique<QMainWindow>();
        ui_ = std::make_unique<Ui::PreferencesPanel>();
        ui_->setupUi(window_.get());
        // Closing the tuner window quits even while this one is open.
        window_->setAttribute(Qt::WA_QuitOnClose, false);
        // One size for every pane: nothing to maximise or minimise.
        window_->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
        window_->setWindowFlag(Qt::WindowMinimizeButtonHint, false);
        // The context menu of a QMainWindow offers to hide its toolbars, which would take away the
        // buttons that switch the panes.
        window_->setContextMenuPolicy(Qt::PreventContextMenu);
        window_->installEventFilter(this);
        awakeFromNib();
    }
    return window_.get();
}

void KTPreferencesPanelController::showWindow() {
    QMainWindow* w = window();
    if (!w->isVisible()) {
        // What changed while the window was hidden (update checking turned
        // off from the new-version alert, say) shows at once.
        reloadFromStore();
        // Placed once only: when the window is opened again it stays where the user left it, apart
        // from the correction by keepOnScreen.
        if (!placed_) {
            placeOnScreen();
            placed_ = true;
        }
    }
    w->show();
    w->raise();
    w->activateWindow();
    // A window manager may place the window where it does not fit; once it
    // has its frame it moves wholly onto the screen.
    QTimer::singleShot(0, this, [this] { keepOnScreen(); });
}

// Centred over the window that is active (the tuner window, whose menu opened
// this one), else on the screen; never beyond the screen's edges.
void KTPreferencesPanelController::placeOnScreen() {
    QMainWindow* w = window_.get();
    const QWidget* over = QApplication::activeWindow();
    if (over == w)
        over = nullptr;
    const QScreen* screen = over ? over->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QRect around = over ? over->frameGeometry() : available;
    // The window has no frame yet, so an assumed title bar is added for centring and taken off
    // again in the move. Example: a 500 by 400 window with no other active, on a free area of 1920
    // by 1080 from (0, 0), gets a frame 432 high at (710, 324) and is moved to (710, 356).
    QRect frame(QPoint(0, 0), w->size() + QSize(0, kAssumedTitleBarHeight));
    frame.moveCenter(around.center());
    w->move(clampedInto(frame, available).topLeft() + QPoint(0, kAssumedTitleBarHeight));
}

QRect KTPreferencesPanelController::clampedInto(QRect frame, const QRect& available) {
    // QRect::right() is left plus width minus one, hence the + 1: with 1920 free from 0, a frame
    // 500 wide may start at 1420 at most. If the frame is larger than the free area, std::max
    // keeps the upper bound from falling below the lower one, which std::clamp requires, and the
    // left and top edges stay visible.
    frame.moveLeft(std::clamp(frame.left(), available.left(),
                              std::max(available.left(), available.right() - frame.width() + 1)));
    frame.moveTop(std::clamp(frame.top(), available.top(),
                             std::max(available.top(), available.bottom() - frame.height() + 1)));
    return frame;
}

void KTPreferencesPanelController::keepOnScreen() {
    QMainWindow* w = window_.get();
    // This runs from the event loop after showWindow has returned, so the window may have been
    // closed again by then.
    if (!w || !w->isVisible() || !w->screen())
        return;
    const QRect frame = w->frameGeometry();
    const QRect inside = clampedInto(frame, w->screen()->availableGeometry());
    // Moves by the difference only: a frame that ends 40 below the free area goes up by 40, and
    // one that already fits is not touched.
    if (inside.topLeft() != frame.topLeft())
        w->move(w->pos() + (inside.topLeft() - frame.topLeft()));
}

void KTPreferencesPanelController::awakeFromNib() {
    auto& prefs = KTPreferencesManager::sharedInstance();
    // updateTuningsControlPopUp already looks up the current tuning while the list is being built,
    // before changeTuning sets it, so a name is needed from the start.
    setCurrentTuning(prefs.tuningName());

    // In the order of Pane and kToolbarEntries; the tag of a toolbar action is an index into this
    // array.
    views_ = {ui_->generalView, ui_->advancedView, ui_->updateView};
    ui_->buttonBox->setContentsMargins(24, 0, 24, 0);
    connect(ui_->buttonBox, &QDialogButtonBox::rejected, window_.get(), &QWidget::close);
    // Escape and Ctrl+W (and the desktop's other keys for closing) close the
    // window, as they close a dialog.
    auto* closeKeys = new QShortcut(window_.get());
    // The desktop's own bindings may already include Ctrl+W, so Escape and Ctrl+W are added only
    // where they are missing.
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Close);
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::ControlModifier | Qt::Key_W)})
        if (!keys.contains(key))
            keys.append(key);
    closeKeys->setKeys(keys);
    connect(closeKeys, &QShortcut::activated, window_.get(), &QWidget::close);

    fillDetunePopUp();
    fillNeedleThicknessPopUp();
    fillPitchEstimatorPopUp();
    addNoteNamesPopUp();
    fillNeedleChoicePopUps();
    KTShowAsSecondaryText(ui_->advancedHint);
    KTShowAsSecondaryText(ui_->updateHint);
    ui_->minAmplitudeSlider->setRange(0, int(kMinAmplitudeSliderMaximum * kSliderScale));
    ui_->minHarmonicSlider->setRange(0, int(kMinHarmonicSliderMaximum * kSliderScale));
    for (QSlider* slider : {ui_->minAmplitudeSlider, ui_->minHarmonicSlider}) {
        // Ten slider positions make one unit of the threshold, so ticks and page steps are one
        // unit apart while a drag can still set tenths.
        slider->setTickInterval(int(kSliderScale));
        slider->setPageStep(int(kSliderScale));
        // Each change restarts the worker's loop: one change per drag.
        slider->setTracking(false);
    }

    // Rebuilding the list ends in changeTuning, so building the window also writes the selected
    // tuning to the store and tells the delegate, if one is set.
    updateTuningsPopUp();
    reloadFromStore();

    // Connected only now: spin boxes and sliders send valueChanged for values set by the program
    // too, and the setup above must not reach the store as if the user had made it.
    connectControls();
    ui_->tuningPopUp->installEventFilter(this);
    ui_->detunePopUp->installEventFilter(this);
    setupToolbar();
    changeToView(views_[General], false, false);
    // One size for every pane: the largest one's, so that switching panes
    // neither moves nor resizes the window.
    window_->setFixedSize(window_->sizeHint());

    // Values written elsewhere (the menus, the new-version alert, another
    // run's argument) show while the window is open. The store may post
    // from another thread; the controls change on this one.
    KTNotificationCenter::defaultCenter().addObserver(
        this, kUserDefaultsDidChangeNotification, [this](const KTNotification&) {
            // The queued call has this controller as its context object, so Qt drops it if the
            // controller is destroyed before the call is delivered.
            if (QThread::currentThread() == thread())
                reloadFromStore();
            else
                QMetaObject::invokeMethod(
                    this, [this] { reloadFromStore(); }, Qt::QueuedConnection);
        });
}

// Sets every control to the stored value where it differs, without sending
// an action: reading the store changes nothing in it. The tuning list
// selects the stored tuning when it is listed; the detuning is no preference.
void KTPreferencesPanelController::reloadFromStore() {
    // reloading_ keeps a store notification that arrives while the controls are being set from
    // starting a second reload inside this one.
    if (!ui_ || reloading_)
        return;
    reloading_ = true;
    auto& prefs = KTPreferencesManager::sharedInstance();
    if (ui_->needleColorWell->color() != prefs.needleColor())
        ui_->needleColorWell->setColor(prefs.needleColor());
    if (ui_->backgroundColorWell->color() != prefs.backgroundColor())
        ui_->backgroundColorWell->setColor(prefs.backgroundColor());

    // The amplitude slider shows the distance from its maximum. With a maximum of 60, say, a
    // stored threshold of 45 puts it at 15, which is position 150. advancedSliderChanged does the
    // same subtraction on the way back.
    setSlider(ui_->minAmplitudeSlider,
              double(sliderMaximum(ui_->minAmplitudeSlider)) - double(prefs.minAmplitude()));
    setSlider(ui_->minHarmonicSlider, prefs.minHarmonic());

    ui_->checkUpdatesButton->setChecked(prefs.checkForUpdates());
    ui_->drawExtendedButton->setChecked(prefs.showExtendedView());
    ui_->extendedPrecisionStepper->setEnabled(prefs.showExtendedView());
    ui_->extendedPrecisionLabel->setEnabled(prefs.showExtendedView());
    // A value being typed is left alone when it is the stored one.
    for (const auto& [stepper, value] :
         {std::pair{ui_->extendedPrecisionStepper, double(prefs.extendedPrecision())},
          std::pair{ui_->referencePitchStepper, double(prefs.referencePitch())}}) {
        // Without the blocker setValue would send valueChanged, and the handler would write the
        // value just read back to the store.
        const QSignalBlocker blocker(stepper);
        // The stored float goes through the spin box's own text so that both sides are rounded
        // alike. A stored 440.1 widens to about 440.1000061; compared directly with a box showing
        // one decimal it would differ each time, and the text being typed would be replaced.
        if (stepper->value() != stepper->valueFromText(stepper->textFromValue(value)))
            stepper->setValue(value);
    }
    ui_->pitchEstimatorPopUp->setCurrentIndex(
        ui_->pitchEstimatorPopUp->findData(int(prefs.pitchEstimator())));
    if (noteNamesPopUp_)
        noteNamesPopUp_->setCurrentIndex(KTCurrentNoteNaming() == KTNoteNaming::letters ? 0 : 1);

    // The listed thicknesses are exact in a float after the multiplication, so 1.5 gives the tag
    // 15. A stored 2.5 gives 25, which has no item; findData then returns -1 and the pop-up shows
    // no choice.
    const int thicknessTag = int(prefs.needleThickness() * 10.0f);
    ui_->needleThicknessPopUp->setCurrentIndex(ui_->needleThicknessPopUp->findData(thicknessTag));
    // The Window menu sets the scale too.
    showNeedleChoices();

    if (prefs.tuningName() != currentTuning_) {
        // The item is selected directly and not through changeTuning, which would write the store,
        // reset the detuning and call the delegate. A name that is not listed leaves both the
        // selection and currentTuning_ as they were.
        const int index =
            ui_->tuningPopUp->findData(QString::fromStdString(prefs.tuningName()), kTuningNameRole);
        if (index >= 0) {
            ui_->tuningPopUp->setCurrentIndex(index);
            // Must come before updateTuningsControlPopUp, which decides about "Edit..." and
            // "Delete" by this name.
            setCurrentTuning(prefs.tuningName());
            updateTuningsControlPopUp();
        }
    }
    reloading_ = false;
}

void KTPreferencesPanelController::fillDetunePopUp() {
    QComboBox* popUp = ui_->detunePopUp;
    // Thirteen items, from 6 steps up at the top to 6 steps down, each with its signed step count
    // as data. No detuning is selected by that data, not by position.
    for (int steps = kMaximumDetuneSteps; steps >= -kMaximumDetuneSteps; --steps)
        popUp->addItem(detuneTitle(steps), steps);
    popUp->setCurrentIndex(popUp->findData(0));
}

void KTPreferencesPanelController::fillNeedleThicknessPopUp() {
    QComboBox* popUp = ui_->needleThicknessPopUp;
    const QColor ink = popUp->palette().color(QPalette::Text);
    const qreal ratio = window_->devicePixelRatio();
    // The tag is both the item's data and ten times the thickness. The 'g' format with two digits
    // drops needless zeros: 15 reads "1.5 pt" and 20 reads "2 pt", with the locale's separator.
    for (int tag : kNeedleThicknessTags)
        popUp->addItem(thicknessIcon(tag, ink, ratio),
                       KTLocalizedQString("%1 pt").arg(QLocale().toString(tag / 10.0, 'g', 2)),
                       tag);
    popUp->setIconSize(QSize(28, 14));
}

void KTPreferencesPanelController::fillPitchEstimatorPopUp() {
    // The items carry the enum's value as data; pitchEstimatorChanged casts it back and
    // reloadFromStore searches for it, so neither depends on the order or the titles.
    ui_->pitchEstimatorPopUp->addItem(KTLocalizedQString("Precise"),
                                      int(KTPitchEstimatorKind::precise));
    ui_->pitchEstimatorPopUp->addItem(KTLocalizedQString("Classic"),
                                      int(KTPitchEstimatorKind::classic));
}

// Letters or solfège, below the reference pitch; it shows the language's
// way until the user chooses.
void KTPreferencesPanelController::addNoteNamesPopUp() {
    noteNamesPopUp_ = new QComboBox(ui_->generalView);
    noteNamesPopUp_->setObjectName("noteNamesPopUp");
    noteNamesPopUp_->setToolTip(KTLocalizedQString(
        "Letters (E A D G B E) or solfège (Mi La Re Sol Si Mi) for the notes of the strings"));
    noteNamesPopUp_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    noteNamesPopUp_->addItem(KTLocalizedQString("Letters"), QString("letters"));
    noteNamesPopUp_->addItem(KTLocalizedQString("Solfège"), QString("solfege"));
    noteNamesPopUp_->setCurrentIndex(KTCurrentNoteNaming() == KTNoteNaming::letters ? 0 : 1);
    auto* label = new QLabel(KTLocalizedQString("Note names:"), ui_->generalView);
    label->setBuddy(noteNamesPopUp_);
    // The row is looked up from the reference pitch control, so the new row follows it wherever
    // the form puts it.
    int row = 0;
    ui_->generalLayout->getWidgetPosition(ui_->referencePitchStepper, &row, nullptr);
    ui_->generalLayout->insertRow(row + 1, label, noteNamesPopUp_);
    // What is stored is the item's data, "letters" or "solfege", and not its translated title, so
    // the choice survives a change of language. It goes straight to the user defaults, not through
    // the preferences manager.
    connect(noteNamesPopUp_, &QComboBox::activated, this, [this] {
        KTUserDefaults::standardUserDefaults().setString(
            noteNamesPopUp_->currentData().toString().toStdString(), kKTNoteNamesKey);
    });
}

void KTPreferencesPanelController::fillNeedleChoicePopUps() {
    ui_->needleScalePopUp->addItem(KTLocalizedQString("Semitones (±3)"),
                                   int(KTNeedleScale::semitones));
    ui_->needleScalePopUp->addItem(KTLocalizedQString("Fine (±50 cents)"),
                                   int(KTNeedleScale::cents));
    ui_->needleDampingPopUp->addItem(KTLocalizedQString("Fast"), int(KTNeedleDamping::fast));
    ui_->needleDampingPopUp->addItem(KTLocalizedQString("Normal"), int(KTNeedleDamping::normal));
    ui_->needleDampingPopUp->addItem(KTLocalizedQString("Smooth"), int(KTNeedleDamping::smooth));
}

void KTPreferencesPanelController::showNeedleChoices() {
    if (!ui_)
        return;
    const auto& prefs = KTPreferencesManager::sharedInstance();
    for (const auto& [popUp, value] :
         {std::pair{ui_->needleScalePopUp, int(prefs.needleScale())},
          std::pair{ui_->needleDampingPopUp, int(prefs.needleDamping())}}) {
        // A value without an item gives -1, which clears the selection instead of showing a wrong
        // choice.
        const int index = popUp->findData(value);
        if (popUp->currentIndex() != index)
            popUp->setCurrentIndex(index);
    }
}

void KTPreferencesPanelController::connectControls() {
    // Buttons and pop-ups are connected by clicked and activated, which setChecked, setActive and
    // setCurrentIndex do not send, so the program can set them freely. Spin boxes and sliders use
    // valueChanged, which setValue does send; code that sets those has to block their signals.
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
    connect(ui_->needleScalePopUp, &QComboBox::activated, this,
            [this] { needleScaleChanged(ui_->needleScalePopUp); });
    connect(ui_->needleDampingPopUp, &QComboBox::activated, this,
            [this] { needleDampingChanged(ui_->needleDampingPopUp); });
    connect(ui_->pitchEstimatorPopUp, &QComboBox::activated, this,
            [this] { pitchEstimatorChanged(ui_->pitchEstimatorPopUp); });
    for (QSlider* slider : {ui_->minAmplitudeSlider, ui_->minHarmonicSlider})
        connect(slider, &QSlider::valueChanged, this,
                [this, slider] { advancedSliderChanged(slider); });
    connect(ui_->revertButton, &QPushButton::clicked, this, [this] { revertToDefaults(); });
    connect(ui_->checkUpdatesButton, &QCheckBox::clicked, this,
            [this] { checkUpdatesChanged(ui_->checkUpdatesButton); });
    connect(ui_->checkNowButton, &QPushButton::clicked, this, [this] { checkForUpdates(); });
    // The one list holds tunings and commands. An item with a control tag is run as a command; the
    // rest go to changeTuning, which ignores items without a tuning name.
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
    // A checkable button switches its state before it sends clicked, so isActive() is already the
    // new state: not active here means that the well was active before the click.
    if (!well->isActive()) {
        // Clicking the active well again lets it go and hides the panel.
        deactivateColorWells();
        if (colorPanel_)
            colorPanel_->hide();
        return;
    }
    // There is one panel for both wells, so only the clicked one may stay active;
    // colorPanelChangedColor would otherwise paint both.
    for (KTColorWell* other : {ui_->needleColorWell, ui_->backgroundColorWell})
        if (other != well)
            other->setActive(false);
    if (!colorPanel_) {
        // Created on first use and then reused. The window is its parent and deletes it.
        colorPanel_ = new QColorDialog(window_.get());
        // A live panel, as colour wells have: every change applies at once.
        colorPanel_->setOptions(QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog);
        colorPanel_->setWindowTitle(KTLocalizedQString("Colors"));
        connect(colorPanel_, &QColorDialog::currentColorChanged, this,
                &KTPreferencesPanelController::colorPanelChangedColor);
        // When the user dismisses the panel itself, no well may stay pressed, since nothing edits
        // its colour any more.
        connect(colorPanel_, &QDialog::finished, this,
                &KTPreferencesPanelController::deactivateColorWells);
    }
    {
        // Loading the well's colour into the panel is no edit. Unblocked, it would come back
        // through colorPanelChangedColor and be stored again.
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
        // KTColorWell::setColor sends no signal, so the store is written explicitly below. With no
        // active well the panel's change goes nowhere.
        well->setColor(color);
        if (well == ui_->needleColorWell)
            changeNeedleColor(well);
        else
            changeBackgroundColor(well);
    }
}

void KTPreferencesPanelController::deactivateColorWells() {
    // setActive only sets the checked state and does not send clicked, so this does not lead back
    // into colorWellClicked.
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
    // The data is invalid when nothing is selected, as after a stored thickness without an item.
    // Otherwise the tag 15 is stored as 1.5.
    const QVariant tag = sender->currentData();
    if (tag.isValid())
        KTPreferencesManager::sharedInstance().setNeedleThickness(float(tag.toInt()) / 10.0f);
}

void KTPreferencesPanelController::checkDrawExtendedChanged(QCheckBox* sender) {
    const bool on = sender->isChecked();
    KTPreferencesManager::sharedInstance().setShowExtendedView(on);
    // The precision only matters while the extended view is drawn; reloadFromStore keeps its
    // controls to the same rule.
    ui_->extendedPrecisionStepper->setEnabled(on);
    ui_->extendedPrecisionLabel->setEnabled(on);
}

void KTPreferencesPanelController::extendedPrecisionChanged(QDoubleSpinBox* sender) {
    KTPreferencesManager::sharedInstance().setExtendedPrecision(float(sender->value()));
}

// Analysis -----------------------------------------------------------------

void KTPreferencesPanelController::changeSteps(QComboBox* sender) {
    // The detuning goes to the delegate alone and is not stored. It holds until changeTuning puts
    // the pop-up back to no detuning. The data keeps its sign, so 2 steps down arrives as -2.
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

void KTPreferencesPanelController::needleScaleChanged(QComboBox* sender) {
    KTPreferencesManager::sharedInstance().setNeedleScale(
        KTNeedleScale(sender->currentData().toInt()));
}

void KTPreferencesPanelController::needleDampingChanged(QComboBox* sender) {
    KTPreferencesManager::sharedInstance().setNeedleDamping(
        KTNeedleDamping(sender->currentData().toInt()));
}

float KTPreferencesPanelController::sliderValue(const QSlider* slider) {
    // Position 153 stands for 15.3; setSlider is the inverse.
    return float(slider->value() / kSliderScale);
}

float KTPreferencesPanelController::sliderMaximum(const QSlider* slider) {
    return float(slider->maximum() / kSliderScale);
}

void KTPreferencesPanelController::setSlider(QSlider* slider, double value) {
    const QSignalBlocker blocker(slider);
    // Rounded, not cut off: 0.7 as a float is slightly less than 0.7, so ten times it would be cut
    // to position 6 instead of 7.
    slider->setValue(int(std::lround(float(value) * kSliderScale)));
}

void KTPreferencesPanelController::advancedSliderChanged(QSlider* sender) {
    auto& prefs = KTPreferencesManager::sharedInstance();
    const float v = sliderValue(sender);
    // The tag property tells the sliders apart: 0 is the amplitude, 1 the harmonic. A slider
    // without the property would also read as 0.
    switch (sender->property("tag").toInt()) {
    case 0: {
        // This slider runs the other way: towards its maximum the threshold falls.
        const float amplitude = float(double(sliderMaximum(sender)) - double(v));
        // Stored before the delegate is told, so a delegate that reads the preferences during the
        // call finds the new threshold.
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
    // setSlider blocks valueChanged, so advancedSliderChanged does not run and the store and the
    // delegate are served here, for both thresholds and even if they already have their defaults.
    // The amplitude position is again the distance from the maximum.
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
    // checkNow_ both keeps the manager alive and marks a check as running. The handler enables the
    // button before the queued reset has run, so a press in between ends here.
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
    // Started last, once the handler is in place, so that no answer can be missed and leave the
    // button disabled.
    checkNow_->getVersion(KTVersionManager::releaseFeedUrl());
}

// Tunings ------------------------------------------------------------------

// The tuning items before they go into the pop-up. Titles stay unique: an
// item with the title of one already listed takes its place, at the end.
// Kept apart from the pop-up so that thousands of tunings cost one pass,
// not a search of the pop-up per item.
struct KTPreferencesPanelController::TuningItems {
    // One line of the future pop-up. A replaced item stays in the vector and is only skipped when
    // the pop-up is filled, so the indices in byTitle stay valid.
    struct Item {
        QString title;
        std::string name; // empty: a separator
        bool replaced = false;
    };
    std::vector<Item> items;
    QHash<QString, size_t> byTitle;

    void add(const QString& title, const std::string& name) {
        // Example: a title is listed at index 0 and comes again as the eighth item. Item 0 is
        // marked as replaced, the hash now points to 7, and the title appears once, at the later
        // place.
        if (auto it = byTitle.find(title); it != byTitle.end())
            items[*it].replaced = true;
        byTitle.insert(title, items.size());
        items.push_back({title, name});
    }
    // Bypasses the hash: separators have no title to keep unique, and several may be listed.
    void addSeparator() { items.push_back({}); }
};

void KTPreferencesPanelController::updateTuningsPopUp() {
    QComboBox* popUp = ui_->tuningPopUp;
    popUp->clear();
    TuningItems items;
    addApplicationTuningsToPopUp(items);
    // The custom tunings are read once for the whole rebuild: with thousands
    // of files each reading is what costs.
    listedCustomTunings_.emplace();
    // This also fills listedCustomTunings_, which updateTuningsControlPopUp consults instead of
    // the library until the reset at the end.
    addCustomTuningsToPopUp(items);
    for (const TuningItems::Item& item : items.items) {
        if (item.name.empty())
            popUp->insertSeparator(popUp->count());
        else if (!item.replaced)
            popUp->addItem(item.title, QString::fromStdString(item.name));
    }
    addControlToPopUp();
    // Selecting by program does not send activated, so changeTuning is called explicitly. It makes
    // the selected item the stored tuning, which matters when the former one was deleted and
    // another was selected in its place.
    selectStoredTuning();
    changeTuning(popUp->currentIndex());
    listedCustomTunings_.reset();
}

void KTPreferencesPanelController::addApplicationTuningsToPopUp(TuningItems& items) {
    // Application tunings are listed under their translated titles, custom ones under the name as
    // it was given.
    for (const auto& [name, tuning] :
         KTTuningManager::sharedInstance().applicationTuningDescriptions())
        items.add(QString::fromStdString(tuningTitle(name)), name);
}

void KTPreferencesPanelController::addCustomTuningsToPopUp(TuningItems& items) {
    const KTTuningDescriptions custom =
        KTTuningManager::sharedInstance().customTuningDescriptions();
    // Without custom tunings there is no separator either, so the control items follow after a
    // single one.
    if (custom.empty())
        return;
    items.addSeparator();
    for (const auto& [name, tuning] : custom) {
        items.add(QString::fromStdString(name), name);
        if (listedCustomTunings_)
            listedCustomTunings_->insert(name);
    }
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
    // The new items start out enabled; this sets "Edit..." and "Delete" for the tuning that is
    // current so far, and changeTuning does it again for the one finally selected.
    updateTuningsControlPopUp();
}

void KTPreferencesPanelController::selectStoredTuning() {
    QComboBox* popUp = ui_->tuningPopUp;
    // Compares the shown titles, not the stored names, so an application tuning whose item was
    // replaced by a custom one with the same title is found as that custom item. Control items and
    // separators have no tuning name and are passed over.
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
    // If no tuning is listed at all the index is still -1; the selection is then cleared and
    // changeTuning returns without storing anything.
    popUp->setCurrentIndex(index);
}

void KTPreferencesPanelController::changeTuning(int index) {
    const QVariant name = ui_->tuningPopUp->itemData(index, kTuningNameRole);
    if (!name.isValid())
        return;
    const std::string tuning = name.toString().toStdString();
    // The store and currentTuning_ are set before the delegate is called, so it can read the new
    // name in tuningDidChange.
    KTPreferencesManager::sharedInstance().setTuningName(tuning);
    setCurrentTuning(tuning);
    // The worker starts the new tuning without detuning; the pop-up says so.
    ui_->detunePopUp->setCurrentIndex(ui_->detunePopUp->findData(0));
    if (delegate_)
        delegate_->tuningDidChange();
    updateTuningsControlPopUp();
}

bool KTPreferencesPanelController::selectedTuningIsApplicationTuning() const {
    // Also true when a custom tuning has the same name, which is why updateTuningsControlPopUp
    // asks for a custom tuning instead of negating this.
    return KTTuningManager::sharedInstance().applicationTuningDescriptions().contains(
        currentTuning_);
}

// "Edit..." and "Delete" act on the custom tuning file of the selected
// tuning, so they are available exactly when there is one, also when a
// custom tuning takes the name of an application tuning.
void KTPreferencesPanelController::updateTuningsControlPopUp() {
    // A QComboBox cannot disable single items itself; the QStandardItemModel it uses by default
    // can.
    auto* model = qobject_cast<QStandardItemModel*>(ui_->tuningPopUp->model());
    if (!model)
        return;
    // During a rebuild the names just read answer the question; at other times the library is
    // asked.
    const bool custom =
        listedCustomTunings_
            ? listedCustomTunings_->contains(currentTuning_)
            : KTTuningManager::sharedInstance().customTuningsContainName(currentTuning_);
    for (int i = 0; i < ui_->tuningPopUp->count(); ++i) {
        const QVariant tag = ui_->tuningPopUp->itemData(i, kControlTagRole);
        if (tag.isValid() && tag.toInt() != AddTuning)
            model->item(i)->setEnabled(custom);
    }
}

void KTPreferencesPanelController::tuningsControlPopupChanged(int tag) {
    switch (tag) {
    case AddTuning:
        // No description means that the composer starts a new tuning; "Edit..." passes the one of
        // the current tuning.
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
    // Done after each command, even a cancelled deletion, because the pop-up now shows the command
    // as its selection. The rebuild puts a tuning back there and, through changeTuning, also
    // resets the detuning.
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
    // A tuning that is no longer there counts as deleted, whoever removed it; the alert comes only
    // if the deletion failed and the custom tuning still exists. The caller rebuilds the list
    // either way.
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
    // Takes the toolbar's show and hide action out of menus, so that the pane buttons cannot be
    // hidden.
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
        // triggered is not sent by setChecked, so changeToView can check the matching item without
        // being called again.
        connect(item, &QAction::triggered, this, [this, item] { toolbarIconClicked(item); });
    }
    toolbarItem(General)->setChecked(true);
    window_->addToolBar(Qt::TopToolBarArea, toolbar_);
}

QAction* KTPreferencesPanelController::toolbarItem(Pane pane) const {
    // The actions are in the order of kToolbarEntries, so the pane serves as the index; value()
    // gives null for an index out of range.
    return toolbarItems_ ? toolbarItems_->actions().value(pane) : nullptr;
}

void KTPreferencesPanelController::toolbarIconClicked(QAction* item) {
    const int tag = item->property("tag").toInt();
    if (tag >= 0 && tag < int(views_.size()))
        changeToView(views_[size_t(tag)], true, true);
}

QWidget* KTPreferencesPanelController::shownView() const {
    return ui_ ? ui_->panes->currentWidget() : nullptr;
}

QPushButton* KTPreferencesPanelController::closeButton() const {
    return ui_->buttonBox->button(QDialogButtonBox::Close);
}

// Every pane has the window's one size: the window stays where it is.
void KTPreferencesPanelController::changeToView(QWidget* view, bool display, bool /*animate*/) {
    ui_->panes->setCurrentWidget(view);
    // The toolbar may not exist yet. Checking the item keeps it in step when a pane is shown by
    // other means than its button; the exclusive group unchecks the former one.
    if (toolbarItems_)
        for (size_t tag = 0; tag < views_.size(); ++tag)
            if (views_[tag] == view)
                toolbarItem(Pane(tag))->setChecked(true);
    if (display)
        window_->update();
}

bool KTPreferencesPanelController::eventFilter(QObject* watched, QEvent* event) {
    // Only observed: the event is passed on below, so the window closes as usual. Wheel events of
    // the two pop-ups, in contrast, are consumed.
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
    // The wells are let go and the panel is hidden with the window, so no panel is left editing a
    // colour and no well is still pressed at the next opening.
    deactivateColorWells();
    if (colorPanel_)
        colorPanel_->hide();
}

// Controls -----------------------------------------------------------------

QComboBox* KTPreferencesPanelController::tuningPopUp() const {
    // This and the accessors below read ui_ unchecked, so window() must have built the form before
    // they are called.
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
QComboBox* KTPreferencesPanelController::needleScalePopUp() const {
    return ui_->needleScalePopUp;
}
QComboBox* KTPreferencesPanelController::needleDampingPopUp() const {
    return ui_->needleDampingPopUp;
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
