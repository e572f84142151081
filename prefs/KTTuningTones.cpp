#include "prefs/KTTuningTones.h"

#include "framework/KTLog.h"

std::optional<KTToneList> KTTonesForTuning(const std::optional<KTTuningDescription>& tuning,
                                           float steps) {
    if (!tuning || tuning->frequencies.empty())
        return std::nullopt;
    KTToneList tones;
    for (float frequency : tuning->frequencies) {
        KTLog("Add frequency: %f", frequency);
        tones.push_back(KTTone::toneWithFrequency(frequency));
    }
    return KTTone::guitarTonesWithFrequencies(tones, steps);
}
