/*
 * Turns resource names into file paths and serves the version values compiled into the program.
 * The data folder is searched for once, when mainBundle() builds the single instance, so a later
 * change of the environment does not move it. The path lookups join their names to that folder and
 * give an empty result, not an exception, when it is missing.
 */
#include "framework/KTBundle.h"

#include "framework/KTBundleInfo.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path executableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

std::string findResourcePath() {
    // A variable that is set but empty counts as unset. Any other value wins without a look for
    // "Tunings".
    if (const char* env = std::getenv("FRETLY_DATA_DIR"); env && *env)
        return env;
    std::error_code ec;
    const fs::path exeDir = executableDir();
    // For /usr/bin/fretly the first candidate is /usr/bin/../share/fretly, which weakly_canonical
    // shortens to /usr/share/fretly. The second covers a share folder right beside the executable.
    for (const fs::path& candidate :
         {exeDir / ".." / "share" / "fretly", exeDir / "share" / "fretly"}) {
        if (fs::is_directory(candidate / "Tunings", ec))
            return fs::weakly_canonical(candidate, ec).string();
    }
    return FRETLY_BUILD_DATA_DIR;
}

} // namespace

KTBundle::KTBundle()
    : info_{{"CFBundleVersion", FRETLY_BUNDLE_VERSION},
            {"CFBundleExecutable", FRETLY_EXECUTABLE},
            {"CFBundleShortVersionString", FRETLY_SHORT_VERSION},
            {"CFBundleName", "Fretly"}},
      resourcePath_(findResourcePath()) {}

KTBundle& KTBundle::mainBundle() {
    static KTBundle bundle;
    return bundle;
}

std::string KTBundle::objectForInfoDictionaryKey(const std::string& key) const {
    auto it = info_.find(key);
    return it == info_.end() ? std::string() : it->second;
}

std::string KTBundle::pathForResource(const std::string& name, const std::string& type,
                                      const std::string& directory) const {
    fs::path p = fs::path(resourcePath_);
    if (!directory.empty())
        p /= directory;
    // "notes" with type "txt" becomes notes.txt; an empty type adds no dot.
    p /= type.empty() ? name : name + "." + type;
    std::error_code ec;
    return fs::exists(p, ec) ? p.string() : std::string();
}

std::vector<std::string> KTBundle::pathsForResourcesOfType(const std::string& type,
                                                           const std::string& directory) const {
    std::vector<std::string> paths;
    std::error_code ec;
    const std::string suffix = "." + type;
    for (const auto& entry : fs::directory_iterator(fs::path(resourcePath_) / directory, ec)) {
        const std::string file = entry.path().filename().string();
        // The name must be longer than the suffix: for type "txt", a.txt passes but a file called
        // just .txt does not.
        if (entry.is_regular_file(ec) && file.size() > suffix.size() && file.ends_with(suffix))
            paths.push_back(entry.path().string());
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

QImage KTBundle::imageNamed(const std::string& name) {
    return QImage(QString(":/images/%1.png").arg(QString::fromStdString(name)));
}
