// The meter's choices: needle or strobe, the scale, "Any note" and the
// tuning pop-up.
#include "app/KTMeterControls.h"

#include "framework/KTLocalizedString.h"
#include "prefs/KTPreferencesManager.h"
#include "prefs/KTTuningManager.h"
#include "views/KTFrequencyView.h"
#include "views/KTStrobeView.h"

#include <QActionGroup>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <cmath>

namespace {

// The sign picks the phrase and the absolute value fills it: -3 gives "%1 steps down" with 3. One
// step has its own singular text, and the caller handles 0 itself, as it would read as "down"
// here.
QString detuneText(int semitones) {
    if (semitones == 1)
        return KTLocalizedQString("1 step up");
    if (semitones == -1)
        return KTLocalizedQString("1 step down");
    return KTLocalizedQString(semitones > 0 ? "%1 steps up" : "%1 steps down")
        .arg(std::abs(semitones));
}

} // namespace

void KTMeterControls::buildWindowMenuItems(QMenu* windowMenu) {
    // An action group is exclusive by default, so checking one style unchecks the other.
    auto* styles = new QActionGroup(this);
    needleMenuItem_ = windowMenu->addAction(KTLocalizedQString("Needle"));
    strobeMenuItem_ = windowMenu->addAction(KTLocalizedQString("Strobe"));
    for (QAction* item : {needleMenuItem_, strobeMenuItem_}) {
        item->setCheckable(true);
        styles->addAction(item);
    }
    needleMenuItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    strobeMenuItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    fineScaleMenuItem_ = windowMenu->addAction(KTLocalizedQString("Fine Scale (±50 Cents)"));
    fineScaleMenuItem_->setCheckable(true);
    fineScaleMenuItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    // The handlers only store the choice; the views change when applyPreferences() runs. Since
    // triggered is not emitted by setChecked(), the marks set there do not write the preferences
    // back.
    connect(needleMenuItem_, &QAction::triggered, this,
            [] { KTPreferencesManager::sharedInstance().setMeterStyle(KTMeterStyle::needle); });
    connect(strobeMenuItem_, &QAction::triggered, this,
            [] { KTPreferencesManager::sharedInstance().setMeterStyle(KTMeterStyle::strobe); });
    connect(fineScaleMenuItem_, &QAction::triggered, this, [](bool fine) {
        KTPreferencesManager::sharedInstance().setNeedleScale(fine ? KTNeedleScale::cents
                                                                   : KTNeedleScale::semitones);
    });
}

void KTMeterControls::build(QMenu* windowMenu, QMenu* tuningMenu, QComboBox* tuningPopUp,
                            QLabel* detuneLabel) {
    buildWindowMenuItems(windowMenu);
    tuningMenu->addSeparator();
    chromaticMenuItem_ = tuningMenu->addAction(KTLocalizedQString("Any Note (Chromatic)"));
    chromaticMenuItem_->setCheckable(true);
    chromaticMenuItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    connect(chromaticMenuItem_, &QAction::triggered, this,
            [this](bool on) { callbacks_.chromaticChosen(on); });

    // The tuning's row, above the input's, so that its full name fits
    // beside the string buttons at every window size.
    tuningPopUp_ = tuningPopUp;
    detuneLabel_ = detuneLabel;
    // activated comes from the user's choice alone, so refilling the list in updateTuningPopUp()
    // does not store a tuning.
    connect(tuningPopUp_, &QComboBox::activated, this, [this](int index) {
        const std::string name = tuningPopUp_->itemData(index).toString().toStdString();
        // Choosing the current tuning again must not count as a change.
        if (name == KTPreferencesManager::sharedInstance().tuningName())
            return;
        // Stored before the callback, which can then read the new name from the preferences.
        KTPreferencesManager::sharedInstance().setTuningName(name);
        callbacks_.tuningChosen();
    });

    // Made without a parent, so it has no owner until the caller puts it in a layout.
    strobeView_ = new KTStrobeView;
    strobeView_->hide();
}

void KTMeterControls::updateTuningPopUp(int detunedSemitones) {
    if (!tuningPopUp_)
        return;
    const std::string current = KTPreferencesManager::sharedInstance().tuningName();
    tuningPopUp_->clear();
    // The visible text is translated, while the item's data keeps the plain name that the handler
    // in build() stores and that findData() looks for below.
    for (const auto& [name, description] :
         KTTuningManager::sharedInstance().allTuningDescriptions())
        tuningPopUp_->addItem(QString::fromStdString(KTLocalizedString(name)),
                              QString::fromStdString(name));
    // A stored name that is not in the list gives -1, which leaves the pop-up with no current
    // entry.
    tuningPopUp_->setCurrentIndex(tuningPopUp_->findData(QString::fromStdString(current)));
    detuneLabel_->setText(detunedSemitones == 0 ? QString() : detuneText(detunedSemitones));
    detuneLabel_->setVisible(detunedSemitones != 0);
}

// Shows the state without calling chromaticChosen, as setChecked() does not emit triggered.
void KTMeterControls::setChromaticChecked(bool on) {
    if (chromaticMenuItem_)
        chromaticMenuItem_->setChecked(on);
}

void KTMeterControls::applyPreferences(KTFrequencyView* needle) {
    const auto& prefs = KTPreferencesManager::sharedInstance();
    const bool strobe = prefs.meterStyle() == KTMeterStyle::strobe;
    // build() makes all these items together, so testing one covers the rest.
    if (needleMenuItem_) {
        needleMenuItem_->setChecked(!strobe);
        strobeMenuItem_->setChecked(strobe);
        fineScaleMenuItem_->setChecked(prefs.needleScale() == KTNeedleScale::cents);
        // The fine scale belongs to the needle, so it cannot be switched while the strobe is
        // shown.
        fineScaleMenuItem_->setEnabled(!strobe);
        chromaticMenuItem_->setChecked(prefs.isChromatic());
    }
    // Nothing to swap when the strobe's visibility already agrees with the preference.
    if (!strobeView_ || strobeView_->isVisible() == strobe)
        return;
    // Hidden first, so that the two views do not compete for the space they share.
    needle->setVisible(!strobe);
    strobeView_->setVisible(strobe);
}
