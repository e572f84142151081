#include "prefs/KTTuningManager.h"

#include "framework/KTBundle.h"
#include "framework/KTLog.h"
#include "prefs/FileManager+KTExtensions.h"
#include "prefs/KTPreferencesManager.h"
#include "prefs/KTTuningFile.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kTuningsFolder = "Tunings";
constexpr const char* kTuningExtension = "plist";
constexpr const char* kNoteTableName = "Frequencies";

// Paths of the regular files in `folder` whose extension is exactly ".plist",
// sorted so that the result does not depend on the listing order.
std::vector<std::string> tuningFilesIn(const std::string& folder) {
    std::vector<std::string> paths;
    std::error_code ec;
    const std::string extension = std::string(".") + kTuningExtension;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const fs::path& path = entry.path();
        if (path.extension() == extension && entry.is_regular_file(ec))
            paths.push_back(path.string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Every listing reads the folders again, many times per change; a bad file
// is reported the first time it is met for a reason, not at every listing.
void logSkippedOnce(const std::string& path, const std::string& whyNot) {
    static std::set<std::string> logged;
    if (logged.insert(path + '\n' + whyNot).second)
        KTLogWarning(KTLogCategory::prefs, "Skipped tuning file %@: %@", path, whyNot);
}

// The tunings of the files, each with the path it came from; a later file
// of the same name replaces an earlier one.
std::map<std::string, std::pair<KTTuningDescription, std::string>>
tuningsWithPaths(const std::vector<std::string>& paths) {
    std::map<std::string, std::pair<KTTuningDescription, std::string>> tunings;
    for (const std::string& path : paths) {
        std::string whyNot;
        if (auto tuning = KTTuningFile::readTuning(path, whyNot)) {
            const std::string name = tuning->name;
            tunings.insert_or_assign(name, std::make_pair(std::move(*tuning), path));
        } else {
            logSkippedOnce(path, whyNot);
        }
    }
    return tunings;
}

KTTuningDescriptions tuningsFromFiles(const std::vector<std::string>& paths) {
    KTTuningDescriptions tunings;
    for (auto& [name, entry] : tuningsWithPaths(paths))
        tunings[name] = std::move(entry.first);
    return tunings;
}

// The custom tuning files whose "Name" is `name`, whatever they are called.
std::vector<std::string> customFilesNamed(const std::string& name) {
    std::vector<std::string> found;
    for (const std::string& path : tuningFilesIn(KTTuningManager::savedTuningsDirectory())) {
        std::string whyNot;
        const auto tuning = KTTuningFile::readTuning(path, whyNot);
        if (tuning && tuning->name == name)
            found.push_back(path);
        else if (!tuning)
            logSkippedOnce(path, whyNot);
    }
    return found;
}

// A name that stands for exactly one file inside the custom tunings
// directory, and nothing outside it.
bool isFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::string customTuningPath(const std::string& name) {
    return (fs::path(KTTuningManager::savedTuningsDirectory()) / (name + "." + kTuningExtension))
        .string();
}

// Where a new tuning of that name goes: "<name>.plist", or "<name> 2.plist"
// and so on when a file of that name holds something else, which is never
// overwritten. Empty when a folder stands at "<name>.plist": the tuning
// cannot have the file it is named after, and no other name is made up.
std::string freeCustomTuningPath(const std::string& name) {
    std::error_code ec;
    std::string path = customTuningPath(name);
    if (fs::is_directory(fs::symlink_status(path, ec)))
        return {};
    for (int n = 2; fs::exists(fs::symlink_status(path, ec)); ++n)
        path = customTuningPath(name + " " + std::to_string(n));
    return path;
}

} // namespace

bool KTTuningManager::nameIsTooLongForAFile(const std::string& name) {
    // The nearest existing folder on the way to the directory answers for
    // the file system the file would go to.
    fs::path folder = savedTuningsDirectory();
    std::error_code ec;
    while (!folder.empty() && !fs::is_directory(folder, ec) && folder != folder.root_path())
        folder = folder.parent_path();
    long limit = folder.empty() ? -1 : pathconf(folder.c_str(), _PC_NAME_MAX);
    if (limit <= 0)
        limit = 255;
    constexpr size_t kSuffix = std::char_traits<char>::length(" 99.") + 5; // + "plist"
    return name.size() + kSuffix > size_t(limit);
}

KTTuningManager& KTTuningManager::sharedInstance() {
    static KTTuningManager instance;
    return instance;
}

std::optional<KTNoteTable> KTTuningManager::allNamesAndFrequencies() {
    const std::string path =
        KTBundle::mainBundle().pathForResource(kNoteTableName, kTuningExtension);
    if (path.empty())
        return std::nullopt;
    std::string whyNot;
    std::optional<KTNoteTable> table = KTTuningFile::readNoteTable(path, whyNot);
    if (!table)
        KTLogWarning(KTLogCategory::prefs, "Skipped note table %@: %@", path, whyNot);
    return table;
}

std::string KTTuningManager::savedTuningsDirectory() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/')
        return std::string(dataHome) + "/Fretly/Tunings/";
    return KTFileManager::stringByExpandingTildeInPath(kKTSavedTuningsDirectoryPath);
}

KTTuningDescriptions KTTuningManager::tuningsFromDirectory(const std::string& path) const {
    return tuningsFromFiles(tuningFilesIn(path));
}

KTTuningDescriptions KTTuningManager::applicationTuningDescriptions() const {
    return tuningsFromFiles(
        KTBundle::mainBundle().pathsForResourcesOfType(kTuningExtension, kTuningsFolder));
}

KTTuningDescriptions KTTuningManager::customTuningDescriptions() const {
    return tuningsFromDirectory(savedTuningsDirectory());
}

KTTuningDescriptions KTTuningManager::allTuningDescriptions() const {
    KTTuningDescriptions all = applicationTuningDescriptions();
    for (auto& [name, tuning] : customTuningDescriptions())
        all[name] = std::move(tuning);
    return all;
}

std::optional<KTTuningDescription>
KTTuningManager::tuningDescriptionForTuningName(const std::string& name) const {
    const KTTuningDescriptions all = allTuningDescriptions();
    for (const std::string& candidate : {name, std::string(kKTStandardTuningName)}) {
        if (auto it = all.find(candidate); it != all.end())
            return it->second;
    }
    return std::nullopt;
}

bool KTTuningManager::customTuningsContainName(const std::string& name) const {
    return customTuningDescriptions().contains(name);
}

// Removes every custom file that holds the tuning, whatever it is called:
// another file of the same name would otherwise take its place.
bool KTTuningManager::deleteTuningWithName(const std::string& name) const {
    bool removed = false;
    for (const std::string& path : customFilesNamed(name)) {
        std::error_code ec;
        removed = (fs::remove(path, ec) && !ec) || removed;
    }
    return removed;
}

// A tuning already stored is replaced in the file that holds it (the one
// the listings take, when there are several); a new one gets a file of its
// own. The write goes through a temporary file, so the old file stays
// whole when the new one cannot be written.
bool KTTuningManager::addCustomTuning(const KTTuningDescription& description) const {
    if (!isFileName(description.name) || description.names.size() != kKTTuningStringCount ||
        description.frequencies.size() != kKTTuningStringCount ||
        KTTuningFile::whyInvalid(description))
        return false;
    const std::string directory = savedTuningsDirectory();
    if (!KTFileManager::createDirectoryRecursiveAtPath(directory)) {
        KTLogWarning(KTLogCategory::prefs, "Could not create diretory for Tunings (should be %@)",
                     directory);
        return false;
    }
    const std::vector<std::string> stored = customFilesNamed(description.name);
    const std::string path =
        stored.empty() ? freeCustomTuningPath(description.name) : stored.back();
    return KTTuningFile::writeTuning(description, path);
}
