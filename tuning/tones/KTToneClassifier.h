#pragma once
// Which string a measured frequency belongs to, and how far it lies from a
// string's target. Pure functions over a tone list, shared by the analysis
// object of the tuner and by `fretly --analyze`.
//
// An empty tone list stands for "no tones" (a tuning without six
// frequencies): every tone then reads as target 0 and floor 0, so any
// positive frequency is string 5 and every difference is not finite.
#include "tuning/tones/KTTone.h"

#include <optional>

class KTToneClassifier {
public:
    // The highest string whose floor lies strictly below `frequency`, or 0
    // (also for a frequency at or below every floor, and for NaN). Tops are
    // not consulted.
    static int autoNote(const KTToneList& tones, float frequency);
    static int autoNote(const std::optional<KTToneList>& tones, float frequency);

    // Steps from the target of string `note` (0 to 5) to `frequency`;
    // positive when sharp.
    static float differenceForGuitarNote(const KTToneList& tones, float frequency, unsigned note);
    static float differenceForGuitarNote(const std::optional<KTToneList>& tones, float frequency,
                                         unsigned note);

    // The deviation from the string that the last autoNote chose
    // (`genuineGuitarNote`); it does not classify again.
    static float autoDifference(const KTToneList& tones, float frequency,
                                unsigned genuineGuitarNote) {
        return differenceForGuitarNote(tones, frequency, genuineGuitarNote);
    }
    static float autoDifference(const std::optional<KTToneList>& tones, float frequency,
                                unsigned genuineGuitarNote) {
        return differenceForGuitarNote(tones, frequency, genuineGuitarNote);
    }
};
