#pragma once
// The application bundle: version values set by the build, and the data
// folder holding "Tunings" and the note table. The data folder is found
// beside the executable when installed (<prefix>/share/fretly), in the build
// tree otherwise; FRETLY_DATA_DIR overrides both.
#include <QImage>
#include <map>
#include <string>
#include <vector>

class KTBundle {
public:
    static KTBundle& mainBundle();

    const std::map<std::string, std::string>& infoDictionary() const { return info_; }
    // Empty when the key is unknown.
    std::string objectForInfoDictionaryKey(const std::string& key) const;

    std::string resourcePath() const { return resourcePath_; }
    // Full path of `name.type` (in `directory` when given), or empty when absent.
    std::string pathForResource(const std::string& name, const std::string& type,
                                const std::string& directory = {}) const;
    // Paths of the files in `directory` whose extension is exactly `type`
    // (case-sensitive), sorted by name.
    std::vector<std::string> pathsForResourcesOfType(const std::string& type,
                                                     const std::string& directory) const;
    // Images are compiled into the executable as Qt resources (":/images/NAME.png").
    static QImage imageNamed(const std::string& name);

    // For tests: look in another data folder.
    void setResourcePath(const std::string& path) { resourcePath_ = path; }
    // For tests: another build number or version. Main thread, while no
    // other thread reads the bundle.
    void setInfoValue(const std::string& key, const std::string& value) { info_[key] = value; }

private:
    KTBundle();
    std::map<std::string, std::string> info_;
    std::string resourcePath_;
};
