/*
 * Keeps check marks and enabling in step with the current state by asking the callbacks in state_
 * and the stored log level anew at each validation. updateMenuState() refreshes the tracked items,
 * while validateOnShow() refreshes one menu as it opens. The map holds plain pointers, so a
 * tracked item must stay alive as long as updates can run.
 */
#include "app/KTMenuState.h"

#include "framework/KTUserDefaults.h"
#include "prefs/KTPreferencesManager.h"

#include <QAction>
#include <QMenu>

void KTMenuState::addLogLevelMenu(QMenu* menu) {
    for (QAction* item : menu->actions()) {
        track(item, Kind::LogLevel);
        connect(item, &QAction::triggered, this, [this, item] { takeLogLevelFromSendertag(item); });
    }
}

void KTMenuState::validateOnShow(QMenu* menu) {
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { validateMenu(menu); });
}

bool KTMenuState::validateMenuItem(QAction* item) const {
    const auto it = kinds_.find(item);
    // Untracked items count as enabled, so validateMenu() enables them too.
    if (it == kinds_.end())
        return true;
    switch (it->second) {
    case Kind::ToggleMode:
        item->setChecked(state_.automatic());
        return true;
    case Kind::IconTuning:
        item->setChecked(state_.iconTuning());
        return true;
    case Kind::SelectString:
        // With string 2 selected, the item tagged 2 is checked in manual mode; in automatic mode
        // it is unchecked and disabled.
        item->setChecked(!state_.automatic() &&
                         item->property("tag").toUInt() == state_.selectedString());
        return !state_.automatic();
    case Kind::LogLevel:
        item->setChecked(item->property("tag").toInt() ==
                         KTUserDefaults::standardUserDefaults().integerForKey(kKTLogLevelKey));
        return true;
    }
    return true;
}

void KTMenuState::updateMenuState() const {
    for (const auto& [item, kind] : kinds_)
        item->setEnabled(validateMenuItem(item));
}

void KTMenuState::validateMenu(QMenu* menu) const {
    for (QAction* item : menu->actions())
        if (!item->isSeparator() && !item->menu())
            item->setEnabled(validateMenuItem(item));
}

void KTMenuState::takeLogLevelFromSendertag(QObject* sender) const {
    KTUserDefaults::standardUserDefaults().setInteger(sender->property("tag").toInt(),
                                                      kKTLogLevelKey);
    // Also takes the mark off the level chosen before.
    updateMenuState();
}
