// Automatic and manual mode, string selection, and the note names on the
// string selector and the string menu items.
#include "app/KTStringSelection.h"

#include "framework/KTLocalizedString.h"
#include "prefs/KTPreferencesManager.h"
#include "prefs/KTTuningManager.h"
#include "tuning/tones/KTNoteNames.h"
#include "views/KTReadoutView.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>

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

std::vector<std::string> currentStringNames(int detune) {
    const auto description = KTTuningManager::sharedInstance().tuningDescriptionForTuningName(
        KTPreferencesManager::sharedInstance().tuningName());
    std::vector<std::string> names = description ? description->names : std::vector<std::string>{};
    for (std::string& name : names)
        name = KTTransposedNoteName(name, detune);
    return names;
}

} // namespace

void KTStringSelection::attach(const Controls& controls) {
    controls_ = controls;
    stringMatrix_ = new QButtonGroup(this);
    stringMatrix_->setExclusive(true);
    for (QPushButton* cell : controls_.cells) {
        stringMatrix_->addButton(cell, cell->property("tag").toInt());
        keepDisabledTextColor(cell);
    }
    connectControls();
}

void KTStringSelection::connectControls() {
    for (QAction* item : controls_.modeItems)
        connect(item, &QAction::triggered, this,
                [this, item] { toggleBetweenAutoAndManualTuning(item); });
    for (size_t i = 0; i < 6; ++i)
        for (QAction* item : {controls_.menuItems[i], controls_.trayItems[i]})
            connect(item, &QAction::triggered, this,
                    [this, item] { stringSelectionDidChange(item); });
    connect(controls_.autoSwitch, &QCheckBox::clicked, this,
            [this] { toggleBetweenAutoAndManualTuning(controls_.autoSwitch); });
    connect(stringMatrix_, &QButtonGroup::idClicked, this,
            [this] { stringSelectionDidChange(stringMatrix_); });
}

void KTStringSelection::setIsInAutomode(bool flag) {
    if (flag == isInAutomode_)
        return;
    for (QAbstractButton* cell : stringMatrix_->buttons())
        cell->setEnabled(!flag);
    KTPreferencesManager::sharedInstance().setIsInAutoMode(flag);
    // The worker knows nothing of the mode: results are read by mode as
    // they arrive, so the loop goes on undisturbed.
    isInAutomode_ = flag;
    controls_.autoSwitch->setChecked(flag);
    if (!flag) {
        selectStringCell(0);
        setSelectedGuitarString(0);
    }
    callbacks_.changed();
}

void KTStringSelection::toggleBetweenAutoAndManualTuning(QObject* sender) {
    // A checkable menu item has already flipped its check mark when it sends
    // the action, so its state now is the opposite of the mode it showed;
    // the switch likewise shows the mode the user asked for.
    bool automatic = false;
    if (auto* item = qobject_cast<QAction*>(sender))
        automatic = item->isChecked();
    else if (auto* button = qobject_cast<QAbstractButton*>(sender))
        automatic = button->isChecked();
    setIsInAutomode(automatic);
    // Also when the mode stayed: the item's own toggle must be undone.
    callbacks_.changed();
}

// The worker takes the string atomically at its next window.
void KTStringSelection::setSelectedGuitarString(unsigned string) {
    selectedGuitarString_ = string;
    callbacks_.stringChosen(string);
}

void KTStringSelection::stringSelectionDidChange(QObject* sender) {
    if (auto* matrix = qobject_cast<QButtonGroup*>(sender))
        setSelectedGuitarString(static_cast<unsigned>(matrix->checkedId()));
    else if (sender)
        setSelectedGuitarString(sender->property("tag").toUInt());
    callbacks_.changed();
}

void KTStringSelection::updateStringMatrix() {
    shownStringNames_ = currentStringNames(detune_);
    namedWith_ = KTCurrentNoteNaming();
    std::vector<QString> shown;
    for (const std::string& name : shownStringNames_)
        shown.push_back(QString::fromStdString(KTNoteName(name)));
    for (QAbstractButton* cell : stringMatrix_->buttons()) {
        const size_t tag = static_cast<size_t>(stringMatrix_->id(cell));
        cell->setText(tag < shown.size() ? shown[tag] : QString());
    }
    if (controls_.readout)
        controls_.readout->setNoteNames(shown);
}

void KTStringSelection::noteNamingMayHaveChanged() {
    if (!namedWith_ || *namedWith_ == KTCurrentNoteNaming())
        return;
    updateStringMatrix();
    updateStringMenuItems();
}

void KTStringSelection::updateStringMenuItems() {
    const auto names = currentStringNames(detune_);
    const QString format = KTLocalizedQString("String %@");
    for (size_t i = 0; i < 6 && i < names.size(); ++i) {
        const QString title =
            QString(format).replace("%@", QString::fromStdString(KTNoteName(names[i])));
        controls_.menuItems[i]->setText(title);
        controls_.trayItems[i]->setText(title);
    }
}

void KTStringSelection::selectStringCell(int tag) {
    if (QAbstractButton* cell = stringMatrix_->button(tag)) {
        cell->setChecked(true);
        return;
    }
    if (QAbstractButton* checked = stringMatrix_->checkedButton()) {
        stringMatrix_->setExclusive(false);
        checked->setChecked(false);
        stringMatrix_->setExclusive(true);
    }
}

void KTStringSelection::setChromatic(bool chromatic) {
    chromatic_ = chromatic;
    for (QAbstractButton* cell : stringMatrix_->buttons())
        cell->setEnabled(!chromatic && !isInAutomode_);
    controls_.autoSwitch->setEnabled(!chromatic);
    if (chromatic)
        selectStringCell(-1);
}
