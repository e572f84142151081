/*
 * Turns a tuning into target tones: each written frequency is scaled to the reference pitch, and
 * the whole list goes with `steps` to KTTone, whose answer is returned unchanged.
 */
#include "prefs/KTTuningTones.h"

#include "framework/KTLog.h"

float KTFrequencyAtReferencePitch(float frequency, float referencePitch) {
    // At a reference of 432 Hz, a written 110 Hz becomes 108 Hz.
    return referencePitch == 440.0f ? frequency : frequency * (referencePitch / 440.0f);
}

std::optional<KTToneList> KTTonesForTuning(const std::optional<KTTuningDescription>& tuning,
                                           float steps, float referencePitch) {
    if (!tuning || tuning->frequencies.empty())
        return std::nullopt;
    KTToneList tones;
    for (float written : tuning->frequencies) {
        const float frequency = KTFrequencyAtReferencePitch(written, referencePitch);
        KTLog("Add frequency: %f", frequency);
        tones.push_back(KTTone::toneWithFrequency(frequency));
    }
    return KTTone::guitarTonesWithFrequencies(tones, steps);
}
