/*
 * Turns the name a user typed into a tuning in two stages: a tolerant match against the library's
 * names, then a lookup that may answer with a different tuning. named() compares the name it gets
 * back with the one it asked for, which is how it notices the fallback. Warnings go to stderr, so
 * stdout is left to the readings.
 */
#include "cli/KTCommandLineTuning.h"

#include "prefs/KTPreferencesManager.h"
#include "prefs/KTTuningManager.h"
#include "prefs/KTTuningTones.h"

#include <QString>
#include <cstdio>
#include <vector>

namespace {

// The one tuning that `wanted` names: its exact name, else the one whose name
// it is in another case, else the one whose name holds it (in any case).
// Several candidates are put into `candidates` and nothing is chosen.
std::optional<std::string> matchingTuningName(const std::string& wanted,
                                              std::vector<std::string>& candidates) {
    const KTTuningDescriptions all = KTTuningManager::sharedInstance().allTuningDescriptions();
    // An exact hit wins first, so two names that differ only in case can both still be reached.
    if (all.contains(wanted))
        return wanted;
    const QString key = QString::fromStdString(wanted);
    const auto pick = [&](auto&& matches) -> std::optional<std::string> {
        // Each pass starts afresh, so the caller sees the candidates of the last pass that ran.
        candidates.clear();
        for (const auto& [name, tuning] : all)
            if (matches(QString::fromStdString(name)))
                candidates.push_back(name);
        return candidates.size() == 1 ? std::optional(candidates.front()) : std::nullopt;
    };
    if (auto name =
            pick([&](const QString& n) { return n.compare(key, Qt::CaseInsensitive) == 0; }))
        return name;
    // Several names equal but for case stay ambiguous; the wider search would find them all again.
    // A blank key must stop here too, since an empty text is contained in every name.
    if (!candidates.empty() || key.trimmed().isEmpty())
        return std::nullopt;
    return pick([&](const QString& n) { return n.contains(key, Qt::CaseInsensitive); });
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "'" : ", '") + name + "'";
    return text;
}

} // namespace

// description_ is declared before tones_ and so is initialised first; the tones must be computed
// from it, not from the parameter, which has been moved from.
KTCommandLineTuning::KTCommandLineTuning(KTTuningDescription description)
    : description_(std::move(description)),
      tones_(KTTonesForTuning(description_, 0,
                              KTPreferencesManager::sharedInstance().referencePitch())) {}

std::optional<KTCommandLineTuning>
KTCommandLineTuning::named(const std::optional<std::string>& name) {
    const std::string wanted = name.value_or(KTPreferencesManager::sharedInstance().tuningName());
    std::vector<std::string> candidates;
    // Without a single match the wanted text itself goes to the lookup, which leaves the fallback
    // to the tuning manager.
    const std::string chosen = matchingTuningName(wanted, candidates).value_or(wanted);
    auto description = KTTuningManager::sharedInstance().tuningDescriptionForTuningName(chosen);
    if (!description) {
        std::fprintf(stderr, "fretly: no tuning named '%s' and no standard tuning '%s'\n",
                     wanted.c_str(), kKTStandardTuningName);
        return std::nullopt;
    }
    // For example, "drop" with "Drop C" and "Drop D" in the library gives two candidates and no
    // choice, so the fallback is reported with both names. A unique partial match makes `chosen`
    // the full name and prints nothing.
    if (description->name != chosen && candidates.size() > 1)
        std::fprintf(stderr, "fretly: '%s' names %zu tunings (%s); using '%s'\n", wanted.c_str(),
                     candidates.size(), joined(candidates).c_str(), description->name.c_str());
    else if (description->name != chosen)
        std::fprintf(stderr, "fretly: no tuning named '%s'; using '%s'\n", wanted.c_str(),
                     description->name.c_str());
    return KTCommandLineTuning(std::move(*description));
}

std::string KTCommandLineTuning::noteName(int string) const {
    const auto& names = description_.names;
    return string >= 0 && size_t(string) < names.size() ? names[string] : std::string();
}
