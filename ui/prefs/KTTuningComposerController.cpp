/*
 * Runs the dialog in which a guitar tuning is created or edited: a name, six notes and six
 * frequencies. One shared composer is filled from a tuning, or from defaults when there is none,
 * and its dialog runs modally until OK or Cancel. Choosing a note writes its table frequency into
 * the field beside it, and every change of a field's text checks all six again to enable OK. OK
 * checks the name, gathers the fields into a description, saves it through the tuning library and
 * stores its name as the chosen tuning. The tuning held in tuning_ tells an edit from a new entry,
 * so it is set before the dialog is loaded and replaced only after a save.
 */
#include "ui/prefs/KTTuningComposerController.h"

#include "framework/KTAlertPanel.h"
#include "framework/KTLocalizedString.h"
#include "framework/KTLog.h"
#include "prefs/KTPreferencesManager.h"
#include "prefs/KTTuningManager.h"
#include "ui/prefs/KTFrequencyValidator.h"
#include "ui/prefs/KTSecondaryText.h"
#include "ui_TuningComposerPanel.h"

#include <QDialog>
#include <QPushButton>

namespace {

// Owns the composer and its dialog from the first opening until releaseSharedComposer.
std::unique_ptr<KTTuningComposerController> sharedInstance;

// Item data of a string pop-up: the entry of the note table (-1 for a note
// that is not in it) and the note's name as the tuning file holds it.
constexpr int kNoteTagRole = Qt::UserRole;
// The pop-up shows the name as KTNoteName returns it, so the stored name travels beside it and is
// what gets saved.
constexpr int kNoteNameRole = Qt::UserRole + 1;

// Text of a frequency outside the range, and of the hint while there is one.
const QColor kRefusedColor(200, 30, 30);

// The notes a new tuning starts with, lowest string first.
constexpr std::array<const char*, kKTTuningStringCount> kNewTuningNotes{"E2", "A2", "D3",
                                                                        "G3", "B3", "E4"};

// The key is looked up before the value goes in, so the translation table needs only the text with
// its placeholder.
QString formatted(const char* key, const QString& value) {
    return QString(KTLocalizedQString(key)).replace(QStringLiteral("%@"), value);
}

// A name that the tuning library can store as a file of its own.
bool isStorableName(const QString& name) {
    // A slash would be read as a folder separator, "." and ".." name folders, and a null character
    // would end the path early.
    return !name.contains(QLatin1Char('/')) && name != QLatin1String(".") &&
           name != QLatin1String("..") && !name.contains(QChar(0));
}

} // namespace

// Blocks until the dialog is closed. A dialog that is already loaded is refilled here, which also
// drops whatever a cancelled session left in it; one not yet loaded is filled by awakeFromNib.
void KTTuningComposerController::showTuningComposerWithParentWindow(
    QWidget* parent, const std::optional<KTTuningDescription>& tuning) {
    if (!sharedInstance)
        sharedInstance = std::make_unique<KTTuningComposerController>();
    else if (sharedInstance->window_)
        sharedInstance->updateViewForTuning(tuning);
    KTTuningComposerController& composer = *sharedInstance;
    // Must come before window(): on first use that call runs awakeFromNib, which fills the fields
    // from tuning_.
    composer.setTuning(tuning);

    QDialog* dialog = composer.window();
    // A sheet of the parent: modal to that window only.
    dialog->setParent(parent, dialog->windowFlags() | Qt::Dialog);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setWindowTitle(KTLocalizedQString(tuning ? "Edit Tuning" : "New Tuning"));
    composer.ui_->nameTextField->setFocus();
    composer.ui_->nameTextField->selectAll();
    dialog->exec();

    // The dialog is detached before returning because a QWidget deletes its children: left under
    // the parent, it would be destroyed with it although window_ owns it.
    dialog->hide();
    // The composer outlives any one parent window.
    dialog->setParent(nullptr, dialog->windowFlags());
    if (parent) {
        parent->activateWindow();
        parent->raise();
    }
}

// Null before the first opening and after a release.
KTTuningComposerController* KTTuningComposerController::sharedComposer() {
    return sharedInstance.get();
}

void KTTuningComposerController::releaseSharedComposer() {
    sharedInstance.reset();
}

KTTuningComposerController::KTTuningComposerController() = default;
KTTuningComposerController::~KTTuningComposerController() = default;

// Both window_ and ui_ must be set before awakeFromNib runs, since filling the fields there
// already triggers frequencyEdited, which uses both.
QDialog* KTTuningComposerController::window() {
    if (!window_) {
        window_ = std::make_unique<QDialog>();
        ui_ = std::make_unique<Ui::TuningComposerPanel>();
        ui_->setupUi(window_.get());
        awakeFromNib();
    }
    return window_.get();
}

void KTTuningComposerController::awakeFromNib() {
    stringPopUps_ = {ui_->stringPopUp1, ui_->stringPopUp2, ui_->stringPopUp3,
                     ui_->stringPopUp4, ui_->stringPopUp5, ui_->stringPopUp6};
    freqTextFieldMatrix_ = {ui_->freqTextField0, ui_->freqTextField1, ui_->freqTextField2,
                            ui_->freqTextField3, ui_->freqTextField4, ui_->freqTextField5};
    KTShowAsSecondaryText(ui_->frequencyHint);
    // Taken after the hint has been softened, so that frequencyEdited can return to that shade
    // once the red is no longer needed.
    hintPalette_ = ui_->frequencyHint->palette();
    for (QLineEdit* field : freqTextFieldMatrix_) {
        field->setValidator(new KTFrequencyValidator(field));
        connect(field, &QLineEdit::textChanged, this, &KTTuningComposerController::frequencyEdited);
    }
    // The activated signal comes only from the user's choice. The selection made in selectNote
    // therefore does not replace a tuning's own frequency with the one from the table.
    for (QComboBox* popUp : stringPopUps_)
        connect(popUp, &QComboBox::activated, this,
                [this, popUp](int index) { stringPopUpChanged(popUp, index); });
    connect(ui_->buttonBox, &QDialogButtonBox::accepted, this, &KTTuningComposerController::doOK);
    connect(ui_->buttonBox, &QDialogButtonBox::rejected, this,
            &KTTuningComposerController::doCancel);

    // The pop-ups need their notes first: the next call selects among them and may take
    // frequencies from noteTable_.
    updateAllStringPopUps();
    updateViewForTuning(tuning_);
}

void KTTuningComposerController::updateAllStringPopUps() {
    for (size_t i = 0; i < stringPopUps_.size(); ++i)
        updateStringPopUp(stringPopUps_[i], int(i));
}

// An item's index, its tag and its place in noteTable_ are the same number, which is how a chosen
// note finds its frequency. If no table can be had, the pop-up stays empty and selectNote adds the
// needed note itself.
void KTTuningComposerController::updateStringPopUp(QComboBox* popUp, int stringIndex) {
    noteTable_ = KTTuningManager::allNamesAndFrequencies().value_or(KTNoteTable{});
    popUp->clear();
    popUp->setProperty("stringIndex", stringIndex);
    for (size_t j = 0; j < noteTable_.names.size(); ++j) {
        const std::string& name = noteTable_.names[j];
        popUp->addItem(QString::fromStdString(KTNoteName(name)));
        popUp->setItemData(int(j), int(j), kNoteTagRole);
        popUp->setItemData(int(j), QString::fromStdString(name), kNoteNameRole);
    }
}

// A note the table does not hold (a tuning written elsewhere) is shown as
// an extra item at the end, so that OK keeps it.
void KTTuningComposerController::selectNote(QComboBox* popUp, const std::string& name) {
    const QString title = QString::fromStdString(KTNoteName(name));
    // An extra item from an earlier tuning goes first, so there is at most one. With 60 notes in
    // the table it sits at index 60 with tag -1.
    const int extra = popUp->findData(-1, kNoteTagRole);
    if (extra >= 0)
        popUp->removeItem(extra);
    int index = popUp->findText(title, Qt::MatchExactly);
    if (index < 0) {
        popUp->addItem(title);
        index = popUp->count() - 1;
        popUp->setItemData(index, -1, kNoteTagRole);
        popUp->setItemData(index, QString::fromStdString(name), kNoteNameRole);
    }
    popUp->setCurrentIndex(index);
}

// Without a tuning the fields get the default notes with the standard tuning's frequencies. Gaps
// are filled string by string: a tuning with only four names and four frequencies gets B3 and E4
// for the last two strings, with their frequencies from the note table, or 0 if the table lacks
// them.
void KTTuningComposerController::updateViewForTuning(
    const std::optional<KTTuningDescription>& tuning) {
    KTTuningDescription shown;
    if (tuning) {
        shown = *tuning;
    } else {
        shown.name = KTLocalizedString("New Tuning");
        shown.names.assign(kNewTuningNotes.begin(), kNewTuningNotes.end());
        if (auto standard = KTTuningManager::sharedInstance().tuningDescriptionForTuningName(
                kKTStandardTuningName))
            shown.frequencies = standard->frequencies;
    }
    ui_->nameTextField->setText(QString::fromStdString(shown.name));
    for (size_t i = 0; i < kKTTuningStringCount; ++i) {
        // The note is selected before its tag is read, because the tag belongs to the current
        // item.
        selectNote(stringPopUps_[i], i < shown.names.size() ? shown.names[i] : kNewTuningNotes[i]);
        const int tag = stringPopUps_[i]->currentData(kNoteTagRole).toInt();
        float frequency = 0.0f;
        if (i < shown.frequencies.size())
            frequency = shown.frequencies[i];
        else if (tag >= 0 && size_t(tag) < noteTable_.frequencies.size())
            frequency = noteTable_.frequencies[size_t(tag)];
        showFrequency(int(i), frequency);
    }
}

// Keeps the exact value beside its text, so that frequencyOfField can return it unrounded while
// the text is unchanged.
void KTTuningComposerController::showFrequency(int stringIndex, float frequency) {
    const auto i = size_t(stringIndex);
    shownFrequencies_[i] = frequency;
    shownTexts_[i] = KTFrequencyValidator::textForFrequency(frequency);
    freqTextFieldMatrix_[i]->setText(shownTexts_[i]);
}

// An extra note has tag -1 and no table frequency, so choosing it leaves the field as it is.
void KTTuningComposerController::stringPopUpChanged(QComboBox* popUp, int index) {
    const int stringIndex = popUp->property("stringIndex").toInt();
    const int tag = popUp->itemData(index, kNoteTagRole).toInt();
    if (stringIndex < 0 || size_t(stringIndex) >= kKTTuningStringCount || tag < 0 ||
        size_t(tag) >= noteTable_.frequencies.size())
        return;
    showFrequency(stringIndex, noteTable_.frequencies[size_t(tag)]);
}

// Were 82.4069 shown as 82.41, an untouched field would still give 82.4069, so opening and saving
// a tuning does not shift it. Other text is parsed, and gives 0 if it is not a number.
float KTTuningComposerController::frequencyOfField(int stringIndex) const {
    const auto i = size_t(stringIndex);
    const QString text = freqTextFieldMatrix_[i]->text();
    if (text == shownTexts_[i])
        return shownFrequencies_[i];
    return float(KTFrequencyValidator::numberFromText(text).value_or(0.0));
}

// A validator lets a line edit hold unfinished text while the user types, so each field has to be
// asked whether its text is acceptable as it stands.
bool KTTuningComposerController::frequenciesAreValid() const {
    for (QLineEdit* field : freqTextFieldMatrix_)
        if (!field->hasAcceptableInput())
            return false;
    return true;
}

// A frequency outside the range is shown in red, and OK waits until every
// field holds one inside it.
void KTTuningComposerController::frequencyEdited() {
    // The normal colour comes from the window's palette, as the field's own may still be red from
    // the last edit. All fields are gone through because the signal does not say which one
    // changed.
    for (QLineEdit* field : freqTextFieldMatrix_) {
        QPalette palette = field->palette();
        palette.setColor(QPalette::Text, field->hasAcceptableInput()
                                             ? window_->palette().color(QPalette::Text)
                                             : kRefusedColor);
        field->setPalette(palette);
    }
    const bool valid = frequenciesAreValid();
    okButton()->setEnabled(valid);
    QPalette hint = hintPalette_;
    if (!valid)
        hint.setColor(QPalette::WindowText, kRefusedColor);
    ui_->frequencyHint->setPalette(hint);
}

// Trims the name just as checkTuningFields does, so the name saved is the one that was checked.
// Names and frequencies run in parallel, one of each per string.
KTTuningDescription KTTuningComposerController::newTuningFromFields() const {
    KTTuningDescription tuning;
    tuning.name = ui_->nameTextField->text().trimmed().toStdString();
    for (size_t i = 0; i < freqTextFieldMatrix_.size(); ++i) {
        tuning.names.push_back(
            stringPopUps_[i]->currentData(kNoteNameRole).toString().toStdString());
        tuning.frequencies.push_back(frequencyOfField(int(i)));
    }
    return tuning;
}

// Puts the name into the title where that has a placeholder, then selects the field's text so that
// typing replaces the refused name.
void KTTuningComposerController::refuseName(const char* title, const char* message,
                                            const QString& name) {
    KTRunAlertPanel(formatted(title, name).toStdString(), KTLocalizedString(message),
                    KTLocalizedString("OK"));
    ui_->nameTextField->setFocus();
    ui_->nameTextField->selectAll();
}

// Tells the user about the first rule the name breaks and returns false. The tests that need no
// library lookup come first.
bool KTTuningComposerController::checkTuningFields() {
    const QString name = ui_->nameTextField->text().trimmed();
    if (name.isEmpty()) {
        refuseName("No tuning name specified", "Please select a proper name for your tuning.",
                   name);
        return false;
    }
    if (!isStorableName(name)) {
        refuseName("The name \u201c%@\u201d cannot be used for a tuning",
                   "A tuning name must not contain \u201c/\u201d and must not be \u201c.\u201d or "
                   "\u201c..\u201d.",
                   name);
        return false;
    }
    if (KTTuningManager::nameIsTooLongForAFile(name.toStdString())) {
        refuseName("The name \u201c%@\u201d is too long for a tuning",
                   "A tuning is stored in a file named after it, and this name is longer than "
                   "a file name may be. Please choose a shorter name.",
                   name);
        return false;
    }
    // Editing "Drop D" and keeping that name passes, although the library holds it; a new tuning
    // called "Drop D" is refused, as is another tuning renamed to it.
    if (!KTTuningManager::sharedInstance().customTuningsContainName(name.toStdString()))
        return true;
    // An edited tuning keeps its name.
    if (tuning_ && name.toStdString() == tuning_->name)
        return true;
    refuseName("There already exist a tuning '%@'", "Please select another name for your tuning.",
               name);
    return false;
}

bool KTTuningComposerController::save(const KTTuningDescription& tuning) {
    auto& library = KTTuningManager::sharedInstance();
    // Written first: under an unchanged name the new file takes the old
    // one's place in one rename; under a new name the old file goes only
    // once the new one is complete.
    if (!library.addCustomTuning(tuning))
        return false;
    // Here tuning_ still holds the tuning as it was opened. If its old file cannot be removed,
    // that is only logged: the new one is stored, so the save counts as done.
    if (tuning_ && tuning_->name != tuning.name && !library.deleteTuningWithName(tuning_->name))
        KTLog("Could not remove the tuning %@ after saving it as %@", tuning_->name, tuning.name);
    return true;
}

// Each failure returns with the dialog still open and the input kept, so the user can correct it
// or try again.
void KTTuningComposerController::doOK() {
    if (!checkTuningFields())
        return;
    if (!frequenciesAreValid())
        return;
    const KTTuningDescription tuning = newTuningFromFields();
    if (!save(tuning)) {
        KTRunCriticalAlertPanel(
            formatted("The tuning \u201c%@\u201d could not be saved.",
                      QString::fromStdString(tuning.name))
                .toStdString(),
            formatted("Fretly could not write to the folder %@. Check that it can be created and "
                      "written to, then try again.",
                      QString::fromStdString(KTTuningManager::savedTuningsDirectory()))
                .toStdString(),
            KTLocalizedString("OK"));
        return;
    }
    // Only now may tuning_ change, since save compares the new name with the old one. The
    // preference follows the save, so the name it stores already has its tuning in the library.
    setTuning(tuning);
    KTPreferencesManager::sharedInstance().setTuningName(tuning.name);
    window_->accept();
}

// Nothing has been stored by this point; the edits stay in the fields until the next opening
// refills them.
void KTTuningComposerController::doCancel() {
    window_->reject();
}

// Null until window() has loaded the layout.
QLineEdit* KTTuningComposerController::nameTextField() const {
    return ui_ ? ui_->nameTextField : nullptr;
}
// An index outside 0 to 5 throws std::out_of_range; a negative one becomes a huge size_t and
// throws too.
QComboBox* KTTuningComposerController::stringPopUp(int stringIndex) const {
    return stringPopUps_.at(size_t(stringIndex));
}
QLineEdit* KTTuningComposerController::freqTextField(int stringIndex) const {
    return freqTextFieldMatrix_.at(size_t(stringIndex));
}
// Needs the layout loaded, so window() must have been called before.
QPushButton* KTTuningComposerController::okButton() const {
    return ui_->buttonBox->button(QDialogButtonBox::Ok);
}
QPushButton* KTTuningComposerController::cancelButton() const {
    return ui_->buttonBox->button(QDialogButtonBox::Cancel);
}
