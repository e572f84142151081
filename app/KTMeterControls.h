#pragma once
// The meter's choices in the main window: needle or strobe and the semitone
// or the fine cent scale (Window menu), "Any note" (Tuning menu), and the
// tuning pop-up with the detune in the row above the input's. The choices
// are stored as preferences; applyPreferences() shows what they say.
// Main thread only.
#include <QObject>
#include <functional>

class KTFrequencyView;
class KTStrobeView;
class QAction;
class QComboBox;
class QLabel;
class QMenu;

class KTMeterControls : public QObject {
public:
    struct Callbacks {
        // The user switched "Any note" on or off.
        std::function<void(bool on)> chromaticChosen;
        // The user chose another tuning in the pop-up; it is stored already.
        std::function<void()> tuningChosen;
    };
    explicit KTMeterControls(Callbacks callbacks) : callbacks_(std::move(callbacks)) {}

    // Adds the items to the menus, takes over the pop-up and the detune
    // label, and makes the strobe view (hidden; the caller lays it out).
    void build(QMenu* windowMenu, QMenu* tuningMenu, QComboBox* tuningPopUp, QLabel* detuneLabel);
    // Lists the tunings with the stored one current; names the detune.
    void updateTuningPopUp(int detunedSemitones);
    // Needle or strobe, the scale and the check marks, as the preferences say.
    void applyPreferences(KTFrequencyView* needle);
    void setChromaticChecked(bool on);

    KTStrobeView* strobeView() const { return strobeView_; }
    QComboBox* tuningPopUp() const { return tuningPopUp_; }
    QAction* chromaticMenuItem() const { return chromaticMenuItem_; }
    QAction* strobeMenuItem() const { return strobeMenuItem_; }
    QAction* fineScaleMenuItem() const { return fineScaleMenuItem_; }

private:
    void buildWindowMenuItems(QMenu* windowMenu);

    Callbacks callbacks_;
    QAction* needleMenuItem_ = nullptr;
    QAction* strobeMenuItem_ = nullptr;
    QAction* fineScaleMenuItem_ = nullptr;
    QAction* chromaticMenuItem_ = nullptr;
    QComboBox* tuningPopUp_ = nullptr;
    QLabel* detuneLabel_ = nullptr;
    KTStrobeView* strobeView_ = nullptr;
};
