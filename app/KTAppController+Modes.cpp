// Automatic and manual mode, string selection, the string and log-level
// menus and their check marks.
#include "app/KTAppController.h"
#include "framework/KTLocalizedString.h"
#include "framework/KTUserDefaults.h"
#include "prefs/KTPreferencesManager.h"
#include "prefs/KTTuningManager.h"
#include "tuning/worker/KTTuningThread.h"
#include "ui_MainWindow.h"
#include "views/KTReadoutView.h"

#include <QButtonGroup>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>

// Brings the buttons, the stored preference, the switch and the menus into line with the new mode.
// The early return makes a repeated call free of side effects, which also means that it does not
// refresh the menus.
void KTAppController::setIsInAutomode(bool flag) {
    if (flag == isInAutomode_)
        return;
    // In automatic mode the buttons only display the string that was heard, so they cannot be
    // clicked.
    for (QAbstractButton* cell : stringMatrix_->buttons())
        cell->setEnabled(!flag);
    KTPreferencesManager::sharedInstance().setIsInAutoMode(flag);
    // The worker knows nothing of the mode: results are read by mode as
    // they arrive, so the loop goes on undisturbed.
    isInAutomode_ = flag;
    // setChecked does not emit clicked, the signal connectControls listens to, so this does not
    // call back into the mode switch.
    ui_->autotuneButton->setChecked(flag);
    // Manual mode starts at string 0. The button and the stored selection are set separately,
    // since checking a button from code does not emit idClicked.
    if (!flag) {
        selectStringCell(0);
        setSelectedGuitarString(0);
    }
    updateMenuState();
}

void KTAppController::toggleBetweenAutoAndManualTuning(QObject* sender) {
    // A checkable menu item has already flipped its check mark when it sends
    // the action, so its state now is the opposite of the mode it showed;
    // the switch likewise shows the mode the user asked for.
    bool automatic = false;
    // With the automatic item ticked, a click unticks it first, so isChecked gives false and
    // manual mode follows. A sender that is neither an action nor a button also means manual mode.
    if (auto* item = qobject_cast<QAction*>(sender))
        automatic = item->isChecked();
    else if (auto* button = qobject_cast<QAbstractButton*>(sender))
        automatic = button->isChecked();
    setIsInAutomode(automatic);
    // Also when the mode stayed: the item's own toggle must be undone.
    updateMenuState();
}

// The worker takes the string atomically at its next window.
void KTAppController::setSelectedGuitarString(unsigned string) {
    // Kept here as well as in the worker, so that the choice stands while no worker exists and the
    // manual readings can be labelled with it.
    selectedGuitarString_.store(string);
    if (tuningThread_)
        tuningThread_->setSelectedGuitarString(string);
}

// The choice comes from the button group as the checked button's id, or from a menu item as its
// "tag" property. A null sender changes no selection.
void KTAppController::stringSelectionDidChange(QObject* sender) {
    if (auto* matrix = qobject_cast<QButtonGroup*>(sender))
        setSelectedGuitarString(static_cast<unsigned>(matrix->checkedId()));
    else if (sender)
        setSelectedGuitarString(sender->property("tag").toUInt());
    // Clicking the string that is already selected makes its menu item drop its check mark; this
    // puts the mark back and moves it in the other menu too.
    updateMenuState();
}

// Returns the names as stored, not translated, or an empty list when the stored tuning name has no
// description. Callers must therefore check their index against the size.
std::vector<std::string> KTAppController::currentStringNames() const {
    const auto description = KTTuningManager::sharedInstance().tuningDescriptionForTuningName(
        KTPreferencesManager::sharedInstance().tuningName());
    return description ? description->names : std::vector<std::string>{};
}

void KTAppController::updateStringMatrix() {
    const auto names = currentStringNames();
    shownStringNames_ = names;
    std::vector<QString> shown;
    for (const std::string& name : names)
        shown.push_back(QString::fromStdString(KTLocalizedString(name)));
    for (QAbstractButton* cell : stringMatrix_->buttons()) {
        // The button's id is its index into the names. With four names, the buttons with ids 4 and
        // 5 go blank rather than read past the end.
        const size_t tag = static_cast<size_t>(stringMatrix_->id(cell));
        cell->setText(tag < shown.size() ? shown[tag] : QString());
    }
    if (readoutView_)
        readoutView_->setNoteNames(shown);
}

void KTAppController::updateStringMenuItems() {
    const auto names = currentStringNames();
    const QString format = KTLocalizedQString("String %@");
    // Stops at whichever ends first, the six menu items or the tuning's names.
    for (size_t i = 0; i < 6 && i < names.size(); ++i) {
        // QString::replace changes the string it is called on, so each title starts from a fresh
        // copy of the format; a name "E" gives "String E".
        const QString title =
            QString(format).replace("%@", QString::fromStdString(KTLocalizedString(names[i])));
        stringMenuItems_[i]->setText(title);
        stringDockMenuItems_[i]->setText(title);
    }
}

// Sets the item's check mark as a side effect and returns whether the item is to be enabled; the
// caller applies the latter. An item without an entry in menuActions_ keeps its mark and counts as
// enabled.
bool KTAppController::validateMenuItem(QAction* item) {
    auto it = menuActions_.find(item);
    const MenuAction action = it == menuActions_.end() ? MenuAction::Other : it->second;
    switch (action) {
    case MenuAction::ToggleMode:
        item->setChecked(isInAutomode_);
        return true;
    case MenuAction::DockTuning:
        item->setChecked(isInDockTuning_);
        return true;
    case MenuAction::SelectString:
        // In manual mode with string 2 selected, the item tagged 2 is ticked in the main menu and
        // in the tray's. In automatic mode none is ticked and none can be chosen.
        item->setChecked(!isInAutomode_ &&
                         item->property("tag").toUInt() == selectedGuitarString());
        return !isInAutomode_;
    case MenuAction::LogLevel:
        // The mark follows the stored level rather than the last click, so it is also right after
        // the level was changed elsewhere.
        item->setChecked(item->property("tag").toInt() ==
                         KTUserDefaults::standardUserDefaults().integerForKey(kKTLogLevelKey));
        return true;
    case MenuAction::Other:
        break;
    }
    return true;
}

// Call this after any change of mode, string, log level or icon tuning. It sets marks from code,
// which does not emit triggered, so no item's command runs.
void KTAppController::updateMenuState() {
    for (const auto& [item, action] : menuActions_)
        item->setEnabled(validateMenuItem(item));
}

// Brings a menu up to date just before it opens. Separators and submenu entries have no state of
// their own here and are passed over.
void KTAppController::validateMenu(QMenu* menu) {
    for (QAction* item : menu->actions())
        if (!item->isSeparator() && !item->menu())
            item->setEnabled(validateMenuItem(item));
}

void KTAppController::takeLogLevelFromSendertag(QObject* sender) {
    // Stored first, because the refresh below reads the level back from the defaults.
    KTUserDefaults::standardUserDefaults().setInteger(sender->property("tag").toInt(),
                                                      kKTLogLevelKey);
    updateMenuState();
}

// Only moves the check mark; the selected string stays as it is. A tag without a button, such as a
// negative one, changes nothing.
void KTAppController::selectStringCell(int tag) {
    if (QAbstractButton* cell = stringMatrix_->button(tag))
        cell->setChecked(true);
}

// Needs the main menu's string items to exist, since their titles are copied, and must come before
// connectControls, which wires the items made here.
void KTAppController::buildDockMenu() {
    dockMenu_ = std::make_unique<QMenu>();
    dockAutoModeMenuItem_ = dockMenu_->addAction(ui_->autoModeMenuItem->text());
    dockAutoModeMenuItem_->setCheckable(true);
    dockMenu_->addSeparator();
    for (int i = 0; i < 6; ++i) {
        stringDockMenuItems_[i] = dockMenu_->addAction(stringMenuItems_[i]->text());
        stringDockMenuItems_[i]->setCheckable(true);
        stringDockMenuItems_[i]->setProperty("tag", i);
    }
    dockMenu_->addSeparator();
    dockMenu_->addAction(ui_->quitMenuItem);
    // Only the icon depends on a tray. The menu is built either way, because its items are updated
    // and connected without asking whether a tray exists.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        trayIcon_ = std::make_unique<QSystemTrayIcon>(QApplication::windowIcon());
        // The tray icon does not take ownership of the menu, so dockMenu_ has to live as long as
        // the icon uses it.
        trayIcon_->setContextMenu(dockMenu_.get());
        trayIcon_->setToolTip("Fretly");
        trayIcon_->show();
    }
}

void KTAppController::connectControls() {
    for (QAction* item : {ui_->autoModeMenuItem, dockAutoModeMenuItem_}) {
        // The entry in menuActions_ lets validateMenuItem find out which state the item shows;
        // without it the mark would no longer follow the mode.
        menuActions_[item] = MenuAction::ToggleMode;
        connect(item, &QAction::triggered, this,
                [this, item] { toggleBetweenAutoAndManualTuning(item); });
    }
    for (int i = 0; i < 6; ++i)
        for (QAction* item : {stringMenuItems_[i], stringDockMenuItems_[i]}) {
            menuActions_[item] = MenuAction::SelectString;
            connect(item, &QAction::triggered, this,
                    [this, item] { stringSelectionDidChange(item); });
        }
    for (QAction* item : ui_->debugMenu->actions()) {
        menuActions_[item] = MenuAction::LogLevel;
        connect(item, &QAction::triggered, this, [this, item] { takeLogLevelFromSendertag(item); });
    }
    for (QMenu* menu : {ui_->tuningMenu, ui_->debugMenu, dockMenu_.get()})
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { validateMenu(menu); });
    // clicked is used rather than toggled, so that setChecked from setIsInAutomode is not taken
    // for the user's action.
    connect(ui_->autotuneButton, &QCheckBox::clicked, this,
            [this] { toggleBetweenAutoAndManualTuning(ui_->autotuneButton); });
    connect(stringMatrix_, &QButtonGroup::idClicked, this,
            [this] { stringSelectionDidChange(stringMatrix_); });
    connect(ui_->devicePopUpButton, &QComboBox::activated, this, [this] { doDeviceChange(); });
    // Programmatic moves block the slider's signals, so this sees the user's only.
    connect(ui_->volumeSlider, &QSlider::valueChanged, this, [this] { doVolumeSliderChange(); });
    // Quitting goes through the windows, so each gets its close event first.
    connect(ui_->quitMenuItem, &QAction::triggered, qApp, &QApplication::closeAllWindows);
    connect(ui_->visitWebsiteMenuItem, &QAction::triggered, this, [this] { visitWebsite(); });
}
