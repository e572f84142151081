/*
 * Holds one measurement's values: the constructor takes the string and both deviations, and the
 * rest keep their defaults until set.
 */
#include "tuning/worker/KTTuningResult.h"

KTTuningResult::KTTuningResult(int autoNote, float autoDifference, float differenceForGuitarNote) {
    setAutoNote(autoNote);
    setAutoDifference(autoDifference);
    setDifferenceForGuitarNote(differenceForGuitarNote);
}

void KTTuningResult::setAmplitudes(std::optional<std::vector<float>> amplitudes,
                                   float firstFrequency, float binWidth) {
    // Moved, so a caller's temporary spectrum is not copied.
    amplitudes_ = std::move(amplitudes);
    amplitudesFirstFrequency_ = firstFrequency;
    amplitudesBinWidth_ = binWidth;
}
