/*
 * Turns a tuning result into a view update in three steps: pick the target and deviation for the
 * mode, pass them through a reading filter, and copy the filter's decision out. Chromatic mode has
 * a filter of its own, so the string held by the other one survives a visit to that mode.
 */
#include "app/KTDisplayModel.h"

#include "tuning/tones/KTNoteNames.h"
#include "tuning/worker/KTTuningResult.h"

#include <cmath>

void KTDisplayModel::setTuning(std::vector<std::string> names, int detunedSemitones) {
    names_ = std::move(names);
    // Rebuilt in the same order, so one string index serves both lists.
    shownNames_.clear();
    for (const std::string& name : names_)
        shownNames_.push_back(KTTransposedNoteName(name, detunedSemitones));
}

std::string KTDisplayModel::shownName(int string) const {
    // An index outside the list, such as -1, gives an empty name.
    return string >= 0 && size_t(string) < shownNames_.size() ? shownNames_[size_t(string)]
                                                              : std::string();
}

void KTDisplayModel::setMode(Mode mode, unsigned selectedString) {
    mode_ = mode;
    // Manual mode starts on the chosen string; the other modes keep the filter's present target,
    // so the string doesn't jump on a switch.
    filter_.reset(mode == Mode::manual ? int(selectedString) : filter_.target());
    chromaticFilter_.reset(0);
}

KTViewUpdate KTDisplayModel::updateForResult(const KTTuningResult& result,
                                             unsigned selectedString) {
    KTViewUpdate update;
    const float frequency = result.frequency();
    // NaN fails the comparison and infinity the second test.
    const bool hasPitch = frequency > KTViewUpdate::kNoPitch && std::isfinite(frequency);
    KTReadingFilter::Reading reading;
    reading.onset = result.hasOnset();
    KTReadingFilter::Decision decision;
    if (mode_ == Mode::chromatic) {
        const auto note = KTNearestNoteForFrequency(frequency, referencePitch_);
        // Without a note the target and steps keep their defaults, and the reading counts as
        // having no pitch.
        reading.hasPitch = hasPitch && note.has_value();
        if (note) {
            reading.target = note->midi;
            reading.steps = note->steps;
        }
        decision = chromaticFilter_.take(reading);
        update.string = -1;
        // Named from the filter's target, not from this reading's note, which the filter may have
        // held back.
        update.note = KTNoteNameForMidi(decision.target);
    } else {
        const bool automatic = mode_ == Mode::automatic;
        reading.hasPitch = hasPitch;
        reading.target = automatic ? result.autoNote() : int(selectedString);
        reading.steps = automatic ? result.autoDifference() : result.differenceForGuitarNote();
        decision = filter_.take(reading, automatic);
        update.string = decision.target;
        update.note = shownName(decision.target);
    }
    // A decision without steps still carries its target, so the string and note stay shown while
    // the pitch is blanked.
    if (decision.steps) {
        update.frequency = frequency;
        update.steps = *decision.steps;
        update.inTune = decision.inTune;
    } else {
        update.frequency = KTViewUpdate::kNoPitch;
        update.steps = 0.0f;
    }
    return update;
}
