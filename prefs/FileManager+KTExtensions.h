#pragma once
// File-system operations the tuning library needs beyond std::filesystem.
#include <string>

namespace KTFileManager {

// True when a folder exists at `path` afterwards. Missing parents are created
// first, climbing until an existing folder is met; false when a plain file
// occupies the path or one of its parents, or a folder cannot be made.
bool createDirectoryRecursiveAtPath(const std::string& path);

// `path` with a leading "~" replaced by the home folder ($HOME, else the
// password database); unchanged when no home folder can be determined.
std::string stringByExpandingTildeInPath(const std::string& path);

} // namespace KTFileManager
