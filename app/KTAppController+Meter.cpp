// The meter's choices in the main window: needle or strobe, the semitone or
// the fine cent scale, "Any note", and the tuning pop-up in the row above
// the input's (with the detune, when there is one).
#include "app/KTAppController.h"
#include "framework/KTLocalizedString.h"
#include "prefs/KTPreferencesManager.h"
#include "prefs/KTTuningManager.h"
#include "ui_MainWindow.h"
#include "views/KTFrequencyView.h"
#include "views/KTStrobeView.h"

#include <QActionGroup>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <cmath>

namespace {

// The sign picks the phrase and the magnitude fills it in: -3 gives "%1 steps down" with 3. The
// singular has texts of its own, and zero has none, so the caller must leave it out.
QString detuneText(int semitones) {
    if (semitones == 1)
        return KTLocalizedQString("1 step up");
    if (semitones == -1)
        return KTLocalizedQString("1 step down");
    return KTLocalizedQString(semitones > 0 ? "%1 steps up" : "%1 steps down")
        .arg(std::abs(semitones));
}

} // namespace

// Creates the menu items and takes up the pop-up that updateTuningPopUp and applyMeterPreferences
// work on. Both test these pointers, so a call made before this one leaves the missing controls
// alone.
void KTAppController::buildMeterControls() {
    auto& prefs = KTPreferencesManager::sharedInstance();
    // An action group is exclusive by default, so ticking one style unticks the other.
    auto* styles = new QActionGroup(this);
    needleMenuItem_ = ui_->windowMenu->addAction(KTLocalizedQString("Needle"));
    strobeMenuItem_ = ui_->windowMenu->addAction(KTLocalizedQString("Strobe"));
    for (QAction* item : {needleMenuItem_, strobeMenuItem_}) {
        item->setCheckable(true);
        styles->addAction(item);
    }
    needleMenuItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    strobeMenuItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    fineScaleMenuItem_ = ui_->windowMenu->addAction(KTLocalizedQString("Fine Scale (±50 Cents)"));
    fineScaleMenuItem_->setCheckable(true);
    fineScaleMenuItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    // These handlers only store the choice; the view is switched in applyMeterPreferences. QAction
    // emits triggered for the user's action but not for setChecked, so ticking the items there
    // writes nothing back.
    connect(needleMenuItem_, &QAction::triggered, this,
            [] { KTPreferencesManager::sharedInstance().setMeterStyle(KTMeterStyle::needle); });
    connect(strobeMenuItem_, &QAction::triggered, this,
            [] { KTPreferencesManager::sharedInstance().setMeterStyle(KTMeterStyle::strobe); });
    connect(fineScaleMenuItem_, &QAction::triggered, this, [](bool fine) {
        KTPreferencesManager::sharedInstance().setNeedleScale(fine ? KTNeedleScale::cents
                                                                   : KTNeedleScale::semitones);
    });

    ui_->tuningMenu->addSeparator();
    chromaticMenuItem_ = ui_->tuningMenu->addAction(KTLocalizedQString("Any Note (Chromatic)"));
    chromaticMenuItem_->setCheckable(true);
    chromaticMenuItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    connect(chromaticMenuItem_, &QAction::triggered, this,
            [this](bool on) { setIsInChromaticMode(on); });

    // The tuning's row, above the input's, so that its full name fits
    // beside the string buttons at every window size.
    tuningPopUp_ = ui_->tuningPopUp;
    detuneLabel_ = ui_->detuneLabel;
    // activated reports the user's choice only, so refilling the list in updateTuningPopUp does
    // not come back here. The item's data holds the untranslated name, which is the key the
    // preferences store.
    connect(tuningPopUp_, &QComboBox::activated, this, [this](int index) {
        const std::string name = tuningPopUp_->itemData(index).toString().toStdString();
        if (name == KTPreferencesManager::sharedInstance().tuningName())
            return;
        // The name must be stored before tuningDidChange, because the pop-up's selection and the
        // string names are looked up from the stored one.
        KTPreferencesManager::sharedInstance().setTuningName(name);
        tuningDidChange();
    });

    // An explicit hide keeps the strobe hidden when a parent is shown later; applyMeterPreferences
    // is what brings it up.
    strobeView_ = new KTStrobeView;
    strobeView_->hide();
    (void)prefs;
}

void KTAppController::updateTuningPopUp() {
    if (!tuningPopUp_)
        return;
    const std::string current = KTPreferencesManager::sharedInstance().tuningName();
    // The list is rebuilt from nothing each time, which also loses the selection, so the current
    // tuning is selected again below.
    tuningPopUp_->clear();
    for (const auto& [name, description] :
         KTTuningManager::sharedInstance().allTuningDescriptions())
        tuningPopUp_->addItem(QString::fromStdString(KTLocalizedString(name)),
                              QString::fromStdString(name));
    // A stored name that is not in the list makes findData return -1, and the pop-up then shows no
    // selection.
    tuningPopUp_->setCurrentIndex(tuningPopUp_->findData(QString::fromStdString(current)));
    // The label speaks of whole semitones: 0.4 rounds to 0 and hides it, while -1.6 rounds to -2
    // and reads as two steps down.
    const int semitones = int(std::lround(tuning_.detunedSteps()));
    detuneLabel_->setText(semitones == 0 ? QString() : detuneText(semitones));
    detuneLabel_->setVisible(semitones != 0);
}

// Shows the needle or the strobe, and takes up the scale, as the
// preferences say.
void KTAppController::applyMeterPreferences() {
    const auto& prefs = KTPreferencesManager::sharedInstance();
    const bool strobe = prefs.meterStyle() == KTMeterStyle::strobe;
    if (needleMenuItem_) {
        needleMenuItem_->setChecked(!strobe);
        strobeMenuItem_->setChecked(strobe);
        fineScaleMenuItem_->setChecked(prefs.needleScale() == KTNeedleScale::cents);
        // The fine scale belongs to the needle, so its item keeps its check mark but cannot be
        // chosen while the strobe shows.
        fineScaleMenuItem_->setEnabled(!strobe);
        chromaticMenuItem_->setChecked(prefs.isChromatic());
    }
    // This runs for any preference change, so the views are left alone when the strobe is already
    // as wanted.
    if (!strobeView_ || strobeView_->isVisible() == strobe)
        return;
    // The two views get opposite values, so one takes the other's place.
    frequencyView_->setVisible(!strobe);
    strobeView_->setVisible(strobe);
}
