/*
 * Checks the lookups of the main bundle: version values by key, resource files by name, type and
 * folder, and images by name. A missing entry gives an empty string, list or image. The bundle is
 * shared by the whole process.
 */
#include "framework/KTBundle.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

TEST(KTBundle, InfoDictionaryHoldsTheBuildsVersionValues) {
    const auto& bundle = KTBundle::mainBundle();
    EXPECT_FALSE(bundle.objectForInfoDictionaryKey("CFBundleVersion").empty());
    EXPECT_EQ(bundle.objectForInfoDictionaryKey("CFBundleExecutable"), "fretly");
    EXPECT_FALSE(bundle.objectForInfoDictionaryKey("CFBundleShortVersionString").empty());
    EXPECT_EQ(bundle.objectForInfoDictionaryKey("NoSuchKey"), "");
}

TEST(KTBundle, FindsResourcesByNameTypeAndFolder) {
    QTemporaryDir dir;
    const std::filesystem::path root = dir.path().toStdString();
    std::filesystem::create_directories(root / "Tunings");
    // Only a.plist and b.plist may be found in the folder, and in sorted order although b is
    // written first. The extension is matched by case, a backup ending in ~ does not count, and
    // neither does a directory called folder.plist.
    for (const char* f : {"Tunings/b.plist", "Tunings/a.plist", "Tunings/c.PLIST",
                          "Tunings/d.plist~", "Frequencies.plist"})
        std::ofstream(root / f) << "x";
    std::filesystem::create_directories(root / "Tunings" / "folder.plist");

    auto& bundle = KTBundle::mainBundle();
    const std::string saved = bundle.resourcePath();
    bundle.setResourcePath(root.string());
    EXPECT_EQ(bundle.pathForResource("Frequencies", "plist"),
              (root / "Frequencies.plist").string());
    EXPECT_EQ(bundle.pathForResource("Missing", "plist"), "");
    EXPECT_EQ(bundle.pathsForResourcesOfType("plist", "Tunings"),
              (std::vector<std::string>{(root / "Tunings/a.plist").string(),
                                        (root / "Tunings/b.plist").string()}));
    EXPECT_TRUE(bundle.pathsForResourcesOfType("plist", "NoFolder").empty());
    // Later tests need the real path, for instance to find images.
    bundle.setResourcePath(saved);
}

TEST(KTBundle, ImagesAreFoundByName) {
    EXPECT_EQ(KTBundle::imageNamed("Fretly").size(), QSize(256, 256));
    EXPECT_TRUE(KTBundle::imageNamed("NoSuchImage").isNull());
}

} // namespace
