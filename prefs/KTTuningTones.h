#pragma once
// The target tones of a tuning, as the tuner and the command line build
// them: the tuning's six frequencies as tones with capture ranges, every
// target shifted by `steps`.
#include "prefs/KTTuningDescription.h"
#include "tuning/tones/KTTone.h"

#include <optional>

// Nothing when the tuning has no frequencies or not exactly six. Logs each
// frequency at level 1.
std::optional<KTToneList> KTTonesForTuning(const std::optional<KTTuningDescription>& tuning,
                                           float steps);
