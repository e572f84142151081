/*
 * Creates a folder along with the parents it lacks, and expands a leading tilde to the user's home
 * folder.
 */
#include "prefs/FileManager+KTExtensions.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// "a/b/" and "a/b" name the same folder; the root stays "/".
std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string parentPath(const std::string& path) {
    const auto slash = path.find_last_of('/');
    // A bare name lies in the current folder, which also ends the recursion for relative paths.
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return {};
}

} // namespace

namespace KTFileManager {

bool createDirectoryRecursiveAtPath(const std::string& requested) {
    const std::string path = withoutTrailingSlashes(requested);
    if (path.empty())
        return false;
    struct stat info {};
    if (stat(path.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode);
    // For "/x/a/b" where only "/x" exists, the recursion stops at "/x", then makes "/x/a" and
    // "/x/a/b" on the way back.
    if (!createDirectoryRecursiveAtPath(parentPath(path)))
        return false;
    // Another process may have made it in the meantime; that counts too.
    if (mkdir(path.c_str(), 0777) == 0)
        return true;
    return errno == EEXIST && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string stringByExpandingTildeInPath(const std::string& path) {
    // Only "~" and "~/..." are expanded; "~name" comes back unchanged.
    if (path.empty() || path[0] != '~' || (path.size() > 1 && path[1] != '/'))
        return path;
    const std::string home = homeFolder();
    // A home of "/h/" turns "~/a" into "/h/a", without a doubled slash.
    return home.empty() ? path : withoutTrailingSlashes(home) + path.substr(1);
}

} // namespace KTFileManager
