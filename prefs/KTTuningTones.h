#pragma once
// The target tones of a tuning, as the tuner and the command line build
// them: the tuning's six frequencies, written for A4 = 440 Hz, moved to the
// player's reference pitch, as tones with capture ranges, every target
// shifted by `steps`.
#include "prefs/KTTuningDescription.h"
#include "tuning/tones/KTTone.h"

#include <optional>

// Nothing when the tuning has no frequencies or not exactly six. Logs each
// target at level 1. At a reference of 440 Hz the tuning's frequencies are
// taken unchanged.
std::optional<KTToneList> KTTonesForTuning(const std::optional<KTTuningDescription>& tuning,
                                           float steps, float referencePitch);

// `frequency`, written for A4 = 440 Hz, at A4 = `referencePitch`.
float KTFrequencyAtReferencePitch(float frequency, float referencePitch);
