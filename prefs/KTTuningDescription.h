#pragma once
// A tuning: its name (its identity) and the note names and target
// frequencies of the six strings, lowest string first; and the note table
// from which tunings are composed.
#include <map>
#include <string>
#include <vector>

// Keys of a tuning file, an XML property list whose root dictionary holds
// "Name" (string), "Names" (six strings) and "Frequencies" (six reals, Hz).
inline constexpr const char* kKTTuningNameEntry = "Name";
inline constexpr const char* kKTTuningNamesEntry = "Names";
inline constexpr const char* kKTTuningFrequenciesEntry = "Frequencies";

inline constexpr size_t kKTTuningStringCount = 6;

struct KTTuningDescription {
    std::string name;
    std::vector<std::string> names;
    std::vector<float> frequencies;

    bool operator==(const KTTuningDescription&) const = default;
};

// Tunings by name.
using KTTuningDescriptions = std::map<std::string, KTTuningDescription>;

// Note names and their frequencies; entry j of one list belongs to entry j of
// the other.
struct KTNoteTable {
    std::vector<std::string> names;
    std::vector<float> frequencies;
};
