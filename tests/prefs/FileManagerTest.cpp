/*
 * Checks two file helpers against the real file system and environment: creating a folder with its
 * missing parents, and expanding a leading tilde. Each folder case runs in its own temporary
 * directory, optionally after a plain file has been put in the way.
 */
#include "TuningLibraryFixture.h"
#include "prefs/FileManager+KTExtensions.h"

namespace {

// `created` is expected both as the returned answer and as what the disk shows afterwards, so it
// is also true for a folder that was there before.
struct DirectoryCase {
    const char* what;
    const char* plainFile; // made below the temporary folder first, if any
    const char* path;      // below the temporary folder
    bool created;
};

class CreateDirectoryTest : public ::testing::TestWithParam<DirectoryCase> {
protected:
    QTemporaryDir dir;
    fs::path root() const { return dir.path().toStdString(); }
};

TEST_P(CreateDirectoryTest, AnswersWhetherAFolderExistsAfterwards) {
    const DirectoryCase& c = GetParam();
    if (*c.plainFile)
        writeFile(root() / c.plainFile, "plain");
    const std::string path = (root() / c.path).string();
    EXPECT_EQ(KTFileManager::createDirectoryRecursiveAtPath(path), c.created);
    EXPECT_EQ(fs::is_directory(path), c.created);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, CreateDirectoryTest,
    ::testing::Values(
        DirectoryCase{"existing_folder", "", "", true},
        DirectoryCase{"missing_parents", "", "Library/Application Support/Fretly", true},
        DirectoryCase{"trailing_slash", "", "a/b/", true},
        DirectoryCase{"plain_file_at_path", "Tunings", "Tunings", false},
        DirectoryCase{"plain_file_at_a_parent", "Library", "Library/Fretly/Tunings", false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(ExpandTilde, ReplacesOnlyALeadingTildeWithHome) {
    const char* saved = std::getenv("HOME");
    // Copied before HOME is changed, since setenv may invalidate the text that getenv pointed to.
    const std::string restore = saved ? saved : "";
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(KTFileManager::stringByExpandingTildeInPath("~/Library/x/"),
              "/home/player/Library/x/");
    EXPECT_EQ(KTFileManager::stringByExpandingTildeInPath("~"), "/home/player");
    EXPECT_EQ(KTFileManager::stringByExpandingTildeInPath("~other/x"), "~other/x");
    EXPECT_EQ(KTFileManager::stringByExpandingTildeInPath("/srv/~/x"), "/srv/~/x");
    setenv("HOME", restore.c_str(), 1);
}

} // namespace
