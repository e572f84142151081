#pragma once
// What the main window shows of each tuning result: the target (the
// string, or in chromatic mode the nearest note), its name as detuned, the
// deviation, and whether the reading is confirmed in tune. Runs the reading
// filter so that a pluck's attack neither flashes green nor moves the
// string. The controller owns one and feeds it every result. Main thread
// only.
#include "tuning/KTViewUpdate.h"
#include "tuning/tones/KTReadingFilter.h"

#include <string>
#include <vector>

class KTTuningResult;

class KTDisplayModel {
public:
    enum class Mode { automatic, manual, chromatic };

    // The tuning's own names (string order) and the whole semitones it is
    // detuned by.
    void setTuning(std::vector<std::string> names, int detunedSemitones);
    // The names as shown: each moved by the detune.
    const std::vector<std::string>& shownNames() const { return shownNames_; }
    std::string shownName(int string) const;
    void setReferencePitch(float hz) { referencePitch_ = hz; }

    Mode mode() const { return mode_; }
    // A change of mode, or of the string chosen by hand, forgets the earlier readings.
    void setMode(Mode mode, unsigned selectedString);

    // The view update for `result`: "string" is -1 in chromatic mode, and
    // a reading that is not to be shown (an onset or a doubtful reading on
    // another target) goes out as one without a pitch.
    KTViewUpdate updateForResult(const KTTuningResult& result, unsigned selectedString);
    // The string shown as selected (none in chromatic mode).
    int shownString() const { return mode_ == Mode::chromatic ? -1 : filter_.target(); }

private:
    std::vector<std::string> names_;
    std::vector<std::string> shownNames_;
    float referencePitch_ = 440.0f;
    Mode mode_ = Mode::automatic;
    KTReadingFilter filter_;
    KTReadingFilter chromaticFilter_;
};
