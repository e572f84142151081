#pragma once
// Reading and writing tuning files and the note table (property lists, XML
// or binary on reading, XML on writing). Files that do not have the expected
// shape are refused with a reason, never half-read.
#include "prefs/KTTuningDescription.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A tuning file is a few hundred bytes; anything much larger is not one.
inline constexpr std::size_t kKTMaximumTuningFileSize = 1024 * 1024;
// Target frequencies outside this range are no guitar string's.
inline constexpr float kKTLowestTuningFrequency = 20.0f;
inline constexpr float kKTHighestTuningFrequency = 2000.0f;

namespace KTTuningFile {

// The tuning in the file at `path`, or nothing with `whyNot` set.
std::optional<KTTuningDescription> readTuning(const std::string& path, std::string& whyNot);

// The tuning held by the bytes of a tuning file (XML or binary).
std::optional<KTTuningDescription> tuningFromBytes(std::string_view bytes, std::string& whyNot);

// The note table in the file at `path`, or nothing with `whyNot` set.
std::optional<KTNoteTable> readNoteTable(const std::string& path, std::string& whyNot);
std::optional<KTNoteTable> noteTableFromBytes(std::string_view bytes, std::string& whyNot);

// Why `tuning` cannot be a tuning (an empty name or one with a control
// character, a frequency that is not finite within 20 to 2000 Hz), or none.
std::optional<std::string> whyInvalid(const KTTuningDescription& tuning);

// The XML property list of `tuning`.
std::string xmlForTuning(const KTTuningDescription& tuning);

// Writes `tuning` to `path` through a temporary file in the same folder that
// then replaces the target, so a failed write leaves an existing file as it
// was.
bool writeTuning(const KTTuningDescription& tuning, const std::string& path);

} // namespace KTTuningFile
