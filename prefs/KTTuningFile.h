#pragma once
// Reading and writing tuning files and the note table (property lists, XML
// or binary on reading, XML on writing). Files that do not have the expected
// shape are refused with a reason, never half-read.
#include "prefs/KTTuningDescription.h"

#include <cstddef>
#include <optional>
#include <string>

// A tuning file is a few hundred bytes; anything much larger is not one.
inline constexpr std::size_t kKTMaximumTuningFileSize = 1024 * 1024;

namespace KTTuningFile {

// The tuning in the file at `path`, or nothing with `whyNot` set.
std::optional<KTTuningDescription> readTuning(const std::string& path, std::string& whyNot);

// The note table in the file at `path`, or nothing with `whyNot` set.
std::optional<KTNoteTable> readNoteTable(const std::string& path, std::string& whyNot);

// The XML property list of `tuning`.
std::string xmlForTuning(const KTTuningDescription& tuning);

// Writes `tuning` to `path` through a temporary file in the same folder that
// then replaces the target, so a failed write leaves an existing file as it
// was.
bool writeTuning(const KTTuningDescription& tuning, const std::string& path);

} // namespace KTTuningFile
