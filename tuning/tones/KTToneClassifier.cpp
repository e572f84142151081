/*
 * Maps a frequency to a string by comparing it with the tones' floors, and measures its distance
 * from a string's target. The overloads taking an optional list pass through orEmpty to the plain
 * ones, and toneAt stands in for indexes outside the list.
 */
#include "tuning/tones/KTToneClassifier.h"

#include "tuning/tones/KTTone.h"

namespace {

constexpr int kHighestString = 5;

const KTToneList& orEmpty(const std::optional<KTToneList>& tones) {
    // Static, so the returned reference outlives the call.
    static const KTToneList empty;
    return tones ? *tones : empty;
}

// A missing tone reads as target 0 and floor 0.
KTTone toneAt(const KTToneList& tones, unsigned index) {
    return index < tones.size() ? tones[index] : KTTone(0.0f);
}

} // namespace

int KTToneClassifier::autoNote(const KTToneList& tones, float frequency) {
    // Stops at the first floor below the frequency, which relies on floors rising with the index.
    // String 0 is the fallback; its floor is never compared.
    for (int note = kHighestString; note > 0; --note) {
        if (frequency > toneAt(tones, note).floor())
            return note;
    }
    return 0;
}

int KTToneClassifier::autoNote(const std::optional<KTToneList>& tones, float frequency) {
    return autoNote(orEmpty(tones), frequency);
}

float KTToneClassifier::differenceForGuitarNote(const KTToneList& tones, float frequency,
                                                unsigned note) {
    return KTDifferenceInSteps(frequency, toneAt(tones, note).frequency());
}

float KTToneClassifier::differenceForGuitarNote(const std::optional<KTToneList>& tones,
                                                float frequency, unsigned note) {
    return differenceForGuitarNote(orEmpty(tones), frequency, note);
}
