#pragma once
// The tuning a command-line mode classifies readings against, built as the
// tuner builds it: looked up by name in the tuning library (an unknown name
// falls back to the standard tuning) and turned into the six tones at the
// stored reference pitch with no detuning.
#include "prefs/KTTuningDescription.h"
#include "tuning/tones/KTTone.h"

#include <optional>
#include <string>

class KTCommandLineTuning {
public:
    // The tuning named `name`, or the stored "tuningName" when none is given.
    // A fallback to the standard tuning is said in one line on stderr; when
    // not even the standard tuning exists, one line on stderr and nothing.
    // The standard defaults must be registered first.
    static std::optional<KTCommandLineTuning> named(const std::optional<std::string>& name);

    const KTTuningDescription& description() const { return description_; }
    const std::optional<KTToneList>& tones() const { return tones_; }

    // The note name of string 0 to 5, empty when the tuning has none.
    std::string noteName(int string) const;

private:
    explicit KTCommandLineTuning(KTTuningDescription description);

    KTTuningDescription description_;
    std::optional<KTToneList> tones_;
};
