#pragma once
// Automatic or manual mode and the string the user selected, as the string
// selector, the automatic switch and the string items of the Tuning and
// tray menus show them. The worker hears of each chosen string through a
// callback, the menus' check marks through another. Main thread only: the
// worker asks for the string on the main thread when it starts and is told
// of every later change.
#include "framework/KTLocalizedString.h"

#include <QObject>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class KTReadoutView;
class QAction;
class QButtonGroup;
class QCheckBox;
class QPushButton;

class KTStringSelection : public QObject {
public:
    struct Controls {
        std::array<QPushButton*, 6> cells{};
        QCheckBox* autoSwitch = nullptr;
        // The menu items of both menus toggle the mode or select their "tag".
        std::array<QAction*, 2> modeItems{};
        std::array<QAction*, 6> menuItems{};
        std::array<QAction*, 6> trayItems{};
        KTReadoutView* readout = nullptr;
    };
    struct Callbacks {
        // The worker measures against `string` from its next window.
        std::function<void(unsigned string)> stringChosen;
        // The mode or the string changed: the menus' check marks follow.
        std::function<void()> changed;
    };
    explicit KTStringSelection(Callbacks callbacks) : callbacks_(std::move(callbacks)) {}

    // Groups the cells into the string selector and connects the controls.
    void attach(const Controls& controls);

    bool isInAutomode() const { return isInAutomode_; }
    void setIsInAutomode(bool flag);
    void toggleBetweenAutoAndManualTuning(QObject* sender);
    unsigned selectedGuitarString() const { return selectedGuitarString_; }
    void setSelectedGuitarString(unsigned string);
    void stringSelectionDidChange(QObject* sender);
    // The tuning's note names on the cells, the readout and the menu items.
    void updateStringMatrix();
    void updateStringMenuItems();
    // Names the strings again when the note names changed to letters or
    // solfège since they were last named.
    void noteNamingMayHaveChanged();
    // Lights the cell of the detected string; a tag of no cell (-1: no
    // string) lights none.
    void selectStringCell(int tag);
    // The names shown are the tuning's moved by the detune.
    void setDetune(int semitones) { detune_ = semitones; }
    // "Any note": no string can be chosen and the automatic switch rests.
    void setChromatic(bool chromatic);
    // The note names the selector shows, kept for the status bar readout so
    // that a reading does not read the tuning files again.
    const std::vector<std::string>& shownStringNames() const { return shownStringNames_; }

    QButtonGroup* stringMatrix() const { return stringMatrix_; }
    QAction* stringMenuItem(int index) const { return controls_.menuItems[size_t(index)]; }
    QAction* stringTrayItem(int index) const { return controls_.trayItems[size_t(index)]; }

private:
    void connectControls();

    Callbacks callbacks_;
    Controls controls_;
    QButtonGroup* stringMatrix_ = nullptr;
    std::vector<std::string> shownStringNames_;
    std::optional<KTNoteNaming> namedWith_;
    bool isInAutomode_ = false;
    unsigned selectedGuitarString_ = 0;
    int detune_ = 0;
    bool chromatic_ = false;
};
