#pragma once
// The tuning composer: a dialog, modal to the preferences window, in which
// the user names a custom tuning and picks for each string a note of the
// note table, whose frequency may then be typed over (20 to 2000 Hz). OK
// checks the name, stores the tuning through the tuning library and makes
// it the current tuning. A save never loses a tuning: the new file is
// written completely before an edited tuning's old file is removed, and a
// failed write keeps the dialog open with the user's input.
//
// One composer for the whole run; between openings its window is hidden.
// Main thread only.
#include "prefs/KTTuningDescription.h"

#include <QObject>
#include <QPalette>
#include <array>
#include <memory>
#include <optional>

class QComboBox;
class QDialog;
class QLineEdit;
class QPushButton;
class QWidget;
namespace Ui {
class TuningComposerPanel;
}

class KTTuningComposerController : public QObject {
    Q_OBJECT
public:
    // Shows the composer for `tuning` (nothing: a new tuning) modal to
    // `parent` and returns when the dialog has ended.
    static void
    showTuningComposerWithParentWindow(QWidget* parent,
                                       const std::optional<KTTuningDescription>& tuning);
    // The composer of this run, or null before the first opening.
    static KTTuningComposerController* sharedComposer();
    static void releaseSharedComposer();

    KTTuningComposerController();
    ~KTTuningComposerController() override;

    // The dialog, loading its layout (and running awakeFromNib) on first use.
    QDialog* window();
    void awakeFromNib();

    void doOK();
    void doCancel();
    bool checkTuningFields();
    KTTuningDescription newTuningFromFields() const;
    // `index` is the item of `popUp` the user picked.
    void stringPopUpChanged(QComboBox* popUp, int index);
    void updateAllStringPopUps();
    void updateStringPopUp(QComboBox* popUp, int stringIndex);
    void updateViewForTuning(const std::optional<KTTuningDescription>& tuning);

    const std::optional<KTTuningDescription>& tuning() const { return tuning_; }
    void setTuning(const std::optional<KTTuningDescription>& tuning) { tuning_ = tuning; }

    // The controls, for tests.
    QLineEdit* nameTextField() const;
    QComboBox* stringPopUp(int stringIndex) const;
    QLineEdit* freqTextField(int stringIndex) const;
    QPushButton* okButton() const;
    QPushButton* cancelButton() const;

private:
    bool frequenciesAreValid() const;
    void frequencyEdited();
    void showFrequency(int stringIndex, float frequency);
    float frequencyOfField(int stringIndex) const;
    void selectNote(QComboBox* popUp, const std::string& name);
    // Writes `tuning`, then removes the file of the edited tuning when it
    // had another name. False when nothing could be written.
    bool save(const KTTuningDescription& tuning);
    void refuseName(const char* title, const char* message, const QString& name);

    std::unique_ptr<QDialog> window_;
    std::unique_ptr<Ui::TuningComposerPanel> ui_;
    std::array<QComboBox*, kKTTuningStringCount> stringPopUps_{};
    std::array<QLineEdit*, kKTTuningStringCount> freqTextFieldMatrix_{};
    // What each frequency field was last set to, so that a value nobody
    // typed over is stored exactly rather than as its rounded text.
    std::array<float, kKTTuningStringCount> shownFrequencies_{};
    std::array<QString, kKTTuningStringCount> shownTexts_{};
    KTNoteTable noteTable_;
    QPalette hintPalette_;
    std::optional<KTTuningDescription> tuning_;
};
