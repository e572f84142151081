#include "cli/KTCommandLineTuning.h"

#include "prefs/KTPreferencesManager.h"
#include "prefs/KTTuningManager.h"
#include "prefs/KTTuningTones.h"

#include <cstdio>

KTCommandLineTuning::KTCommandLineTuning(KTTuningDescription description)
    : description_(std::move(description)),
      tones_(KTTonesForTuning(description_, 0,
                              KTPreferencesManager::sharedInstance().referencePitch())) {}

std::optional<KTCommandLineTuning>
KTCommandLineTuning::named(const std::optional<std::string>& name) {
    const std::string wanted = name.value_or(KTPreferencesManager::sharedInstance().tuningName());
    auto description = KTTuningManager::sharedInstance().tuningDescriptionForTuningName(wanted);
    if (!description) {
        std::fprintf(stderr, "fretly: no tuning named '%s' and no standard tuning '%s'\n",
                     wanted.c_str(), kKTStandardTuningName);
        return std::nullopt;
    }
    if (description->name != wanted)
        std::fprintf(stderr, "fretly: no tuning named '%s'; using '%s'\n", wanted.c_str(),
                     description->name.c_str());
    return KTCommandLineTuning(std::move(*description));
}

std::string KTCommandLineTuning::noteName(int string) const {
    const auto& names = description_.names;
    return string >= 0 && size_t(string) < names.size() ? names[string] : std::string();
}
