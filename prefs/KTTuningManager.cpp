#include "prefs/KTTuningManager.h"

#include "framework/KTBundle.h"
#include "framework/KTLog.h"
#include "prefs/FileManager+KTExtensions.h"
#include "prefs/KTPreferencesManager.h"
#include "prefs/KTTuningFile.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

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

KTTuningDescriptions tuningsFromFiles(const std::vector<std::string>& paths) {
    KTTuningDescriptions tunings;
    for (const std::string& path : paths) {
        std::string whyNot;
        if (auto tuning = KTTuningFile::readTuning(path, whyNot))
            tunings[tuning->name] = std::move(*tuning);
        else
            KTLog("Skipped tuning file %@: %@", path, whyNot);
    }
    return tunings;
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

} // namespace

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
        KTLog("Skipped note table %@: %@", path, whyNot);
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

bool KTTuningManager::deleteTuningWithName(const std::string& name) const {
    if (!isFileName(name))
        return false;
    const fs::path path = customTuningPath(name);
    std::error_code ec;
    // A folder of that name is not a tuning file and stays.
    const fs::file_status status = fs::symlink_status(path, ec);
    if (ec || !fs::exists(status) || fs::is_directory(status))
        return false;
    return fs::remove(path, ec) && !ec;
}

bool KTTuningManager::addCustomTuning(const KTTuningDescription& description) const {
    if (!isFileName(description.name) || description.names.size() != kKTTuningStringCount ||
        description.frequencies.size() != kKTTuningStringCount)
        return false;
    const std::string directory = savedTuningsDirectory();
    if (!KTFileManager::createDirectoryRecursiveAtPath(directory)) {
        KTLog("Could not create diretory for Tunings (should be %@)", directory);
        return false;
    }
    return KTTuningFile::writeTuning(description, customTuningPath(description.name));
}
