/*
 * Checks how the tuning manager looks up, adds and deletes tunings kept as property lists in an
 * application folder and a custom folder. Each test starts with two application tunings and no
 * custom folder, then changes files directly or through the library and compares the next query,
 * or the disk itself, with what it expects. Files changed behind the manager's back must show in
 * the next query. The tests also pin down what happens to the disk when a call is refused or fails
 * halfway.
 */
#include "TuningLibraryFixture.h"

#include <cmath>
#include <csignal>
#include <map>
#include <sys/resource.h>

namespace {

// Besides being one of the two application tunings, this is the name that lookups of unknown names
// fall back to.
const std::string kStandard = "E A D G B E - Standard";

class TuningManagerTest : public TuningLibraryFixture {
protected:
    void SetUp() override {
        TuningLibraryFixture::SetUp();
        addApplicationTuning(sixStringTuning(kStandard), kStandard + ".plist");
        addApplicationTuning(sixStringTuning("Open G", 73.42f), "Open G.plist");
    }
};

// A custom folder that does not exist yet counts as an empty one: no error, no log line, and the
// combined list equals the application's.
TEST_F(TuningManagerTest, FirstStartOffersTheApplicationTuningsAlone) {
    ASSERT_FALSE(fs::exists(customDir()));
    const KTTuningDescriptions application = library.applicationTuningDescriptions();
    EXPECT_EQ(application.size(), 2u);
    EXPECT_TRUE(library.customTuningDescriptions().empty());
    EXPECT_EQ(library.allTuningDescriptions(), application);
    EXPECT_FALSE(library.customTuningsContainName("Open G"));
    EXPECT_FALSE(library.customTuningsContainName(kStandard));
    EXPECT_TRUE(log.empty());
}

// Custom tunings live in the XDG data folder; a relative XDG_DATA_HOME is
// ignored, as the XDG rules say.
TEST_F(TuningManagerTest, CustomTuningsLiveInTheXdgDataFolder) {
    EXPECT_EQ(KTTuningManager::savedTuningsDirectory(),
              homePath() + "/.local/share/Fretly/Tunings/");
    const fs::path dataHome = fs::path(homePath()) / "data";
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    EXPECT_EQ(KTTuningManager::savedTuningsDirectory(), dataHome.string() + "/Fretly/Tunings/");
    ASSERT_TRUE(library.addCustomTuning(sixStringTuning("Drop D", 73.42f)));
    EXPECT_TRUE(fs::is_regular_file(dataHome / "Fretly/Tunings/Drop D.plist"));
    EXPECT_TRUE(library.customTuningsContainName("Drop D"));
    setenv("XDG_DATA_HOME", "relative/data", 1);
    EXPECT_EQ(KTTuningManager::savedTuningsDirectory(),
              homePath() + "/.local/share/Fretly/Tunings/");
    // TearDown sets this variable only when it was set before the test, so the test has to clear
    // its own value.
    unsetenv("XDG_DATA_HOME");
}

TEST_F(TuningManagerTest, CustomTuningShadowsTheApplicationTuningOfItsName) {
    const KTTuningDescription custom = sixStringTuning("Open G", 80.0f);
    ASSERT_TRUE(library.addCustomTuning(custom));

    // The custom version, at 80.0, wins in the combined list and in the lookup by name, while the
    // application's own list keeps 73.42. Since one entry replaces the other, the combined list
    // still has two tunings, not three.
    EXPECT_EQ(library.allTuningDescriptions().at("Open G"), custom);
    EXPECT_EQ(library.tuningDescriptionForTuningName("Open G"), custom);
    EXPECT_EQ(library.applicationTuningDescriptions().at("Open G").frequencies[0], 73.42f);
    EXPECT_TRUE(library.customTuningsContainName("Open G"));
    EXPECT_EQ(library.allTuningDescriptions().size(), 2u);
}

TEST_F(TuningManagerTest, LookupFallsBackToTheStandardTuningThenToNothing) {
    EXPECT_EQ(library.tuningDescriptionForTuningName("Open G")->name, "Open G");
    EXPECT_EQ(library.tuningDescriptionForTuningName("Nashville")->name, kStandard);
    EXPECT_EQ(library.tuningDescriptionForTuningName("open g")->name, kStandard)
        << "names compare case-sensitively";

    // Without the standard tuning the fallback has nothing to give, so an unknown name yields an
    // empty result. An exact match does not depend on the fallback and still works.
    fs::remove(applicationDir() / (kStandard + ".plist"));
    EXPECT_FALSE(library.tuningDescriptionForTuningName("Nashville"));
    EXPECT_TRUE(library.tuningDescriptionForTuningName("Open G"));
}

TEST_F(TuningManagerTest, ReadsOnlyFilesWhoseExtensionIsExactlyPlist) {
    for (const fs::path& folder : {applicationDir(), customDir()}) {
        fs::create_directories(folder);
        // These files hold a valid tuning, so their extension is the only reason to pass over
        // them. "Capo.PLIST" shows that case matters.
        for (const char* ignored : {"Capo.PLIST", "Capo.txt", "Capo.plist~", "Capo.plist.bak"})
            ASSERT_TRUE(KTTuningFile::writeTuning(sixStringTuning("Capo"), folder / ignored));
        // A folder with the right extension must be skipped without spoiling the rest of the
        // listing.
        fs::create_directories(folder / "Folder.plist");
        ASSERT_TRUE(KTTuningFile::writeTuning(sixStringTuning("Nashville"), folder / "x.plist"));
    }
    const KTTuningDescriptions custom = library.customTuningDescriptions();
    EXPECT_EQ(custom.size(), 1u);
    EXPECT_TRUE(custom.contains("Nashville")) << "found by the name inside the file";
    EXPECT_FALSE(library.applicationTuningDescriptions().contains("Capo"));
    EXPECT_TRUE(library.applicationTuningDescriptions().contains("Nashville"));
}

// Two files in one folder claim the name "Twin", and the one in b.plist is expected to win with
// 81.0. Directory iteration promises no order, so this result needs a fixed one, in which the
// later file replaces the earlier.
TEST_F(TuningManagerTest, FilesOfTheSameNameGiveOneTuning) {
    ASSERT_TRUE(
        KTTuningFile::writeTuning(sixStringTuning("Twin", 80.0f), applicationDir() / "a.plist"));
    ASSERT_TRUE(
        KTTuningFile::writeTuning(sixStringTuning("Twin", 81.0f), applicationDir() / "b.plist"));
    EXPECT_EQ(library.applicationTuningDescriptions().at("Twin").frequencies[0], 81.0f);
}

TEST_F(TuningManagerTest, AddOnFirstStartCreatesTheFoldersAndReplacesOnTheSecond) {
    // Not even ".local" exists here, so the first add has to create the whole chain of folders.
    ASSERT_FALSE(fs::exists(fs::path(homePath()) / ".local"));
    ASSERT_TRUE(library.addCustomTuning(sixStringTuning("Drop D", 73.42f)));
    const fs::path file = customDir() / "Drop D.plist";
    ASSERT_TRUE(fs::is_regular_file(file));

    ASSERT_TRUE(library.addCustomTuning(sixStringTuning("Drop D", 72.0f)));
    EXPECT_EQ(library.customTuningDescriptions().at("Drop D").frequencies[0], 72.0f);
    // Counts the folder's entries. One entry shows that the second add replaced the file and did
    // not put another beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(customDir()), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
}

TEST_F(TuningManagerTest, AddRefusesADescriptionThatWouldNotReadBack) {
    // This description has six names but only five frequencies; the next one has frequencies but
    // no names.
    KTTuningDescription five = sixStringTuning("Five");
    five.frequencies.pop_back();
    KTTuningDescription noNames = sixStringTuning("No names");
    noNames.names.clear();
    EXPECT_FALSE(library.addCustomTuning(five));
    EXPECT_FALSE(library.addCustomTuning(noNames));
    // NaN compares false with everything, so a test such as "below the minimum or above the
    // maximum" would let it through. 19.9 and 2000.5 probe the low and the high end of the range.
    for (float bad : {std::nanf(""), 0.0f, -82.41f, 19.9f, 2000.5f, INFINITY})
        EXPECT_FALSE(library.addCustomTuning(sixStringTuning("Bad", bad))) << bad;
    EXPECT_FALSE(library.addCustomTuning(sixStringTuning("Tab\tname")));
    // A refusal must come before any change to the disk, so even the folder has not been created.
    EXPECT_FALSE(fs::exists(customDir()));
}

TEST_F(TuningManagerTest, DeleteFindsTheTuningByTheNameInsideItsFile) {
    ASSERT_TRUE(library.addCustomTuning(sixStringTuning("Drop D")));
    EXPECT_TRUE(library.deleteTuningWithName("Drop D"));
    // The first call removed the file, so a repeated delete finds nothing and answers false.
    EXPECT_FALSE(library.deleteTuningWithName("Drop D"));
    EXPECT_FALSE(library.customTuningsContainName("Drop D"));

    EXPECT_FALSE(library.deleteTuningWithName("Open G")) << "application tunings stay";
    EXPECT_TRUE(fs::exists(applicationDir() / "Open G.plist"));

    // "Delta" kept in "My tuning.plist" is deleted by its name; a file named
    // after the tuning but holding another one stays.
    ASSERT_TRUE(
        KTTuningFile::writeTuning(sixStringTuning("Delta"), customDir() / "My tuning.plist"));
    ASSERT_TRUE(KTTuningFile::writeTuning(sixStringTuning("Other"), customDir() / "Delta.plist"));
    EXPECT_TRUE(library.deleteTuningWithName("Delta"));
    EXPECT_FALSE(library.customTuningsContainName("Delta"));
    EXPECT_FALSE(fs::exists(customDir() / "My tuning.plist"));
    EXPECT_TRUE(library.customTuningsContainName("Other"));

    // A folder has no tuning inside it, so the name "Folder" matches nothing and the folder must
    // survive.
    fs::create_directories(customDir() / "Folder.plist");
    EXPECT_FALSE(library.deleteTuningWithName("Folder"));
    EXPECT_TRUE(fs::is_directory(customDir() / "Folder.plist"));
}

TEST_F(TuningManagerTest, AddNeverOverwritesAFileThatHoldsAnotherTuning) {
    fs::create_directories(customDir());
    ASSERT_TRUE(
        KTTuningFile::writeTuning(sixStringTuning("Delta"), customDir() / "My tuning.plist"));
    // The obvious file for this name, "My tuning.plist", already holds "Delta". The new tuning
    // therefore goes to "My tuning 2.plist", and both can be read afterwards.
    ASSERT_TRUE(library.addCustomTuning(sixStringTuning("My tuning", 80.0f)));
    const auto custom = library.customTuningDescriptions();
    EXPECT_EQ(custom.at("Delta").frequencies[0], 82.41f);
    EXPECT_EQ(custom.at("My tuning").frequencies[0], 80.0f);
    EXPECT_TRUE(fs::exists(customDir() / "My tuning 2.plist"));

    // Changing a stored tuning rewrites the file that holds it.
    ASSERT_TRUE(library.addCustomTuning(sixStringTuning("Delta", 77.78f)));
    // "Delta" lives in "My tuning.plist", so the new 77.78 goes there. A separate "Delta.plist"
    // would leave two files with the same tuning name.
    EXPECT_FALSE(fs::exists(customDir() / "Delta.plist"));
    EXPECT_EQ(library.customTuningDescriptions().at("Delta").frequencies[0], 77.78f);
    std::string whyNot;
    EXPECT_EQ(KTTuningFile::readTuning(customDir() / "My tuning.plist", whyNot)->name, "Delta");
}

// Every file below HOME with its contents.
std::map<std::string, std::string> snapshot(const std::string& root) {
    // Folders are entered too, with "/" in place of contents, so that a created or removed empty
    // folder also changes the result.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        files[entry.path().string()] = entry.is_regular_file() ? fileContents(entry.path()) : "/";
    return files;
}

TEST_F(TuningManagerTest, NamesThatAreNotPlainFileNamesTouchNothing) {
    ASSERT_TRUE(library.addCustomTuning(sixStringTuning("Drop D")));
    // These files lie where careless joining of name and extension would lead: "../Escape" to the
    // file outside the folder, ".." to "...plist" and "." to "..plist".
    writeFile(customDir().parent_path() / "Escape.plist", "outside");
    writeFile(customDir() / "...plist", "dots");
    writeFile(customDir() / "..plist", "dot");
    const auto before = snapshot(homePath());

    // The explicit length of 8 keeps the NUL and the "x" in the string. Cut at the NUL, as C file
    // functions do, the name would become "Drop D" and hit the stored tuning.
    const std::string names[] = {"",    ".",       "..",      "../Escape",
                                 "a/b", "/Drop D", "Drop D/", std::string("Drop D\0x", 8)};
    for (const std::string& name : names) {
        EXPECT_FALSE(library.addCustomTuning(sixStringTuning(name))) << name;
        EXPECT_FALSE(library.deleteTuningWithName(name)) << name;
    }
    EXPECT_EQ(snapshot(homePath()), before);
}

TEST_F(TuningManagerTest, FailedWriteLeavesTheExistingFileUnchanged) {
    ASSERT_TRUE(library.addCustomTuning(sixStringTuning("Drop D", 73.42f)));
    const fs::path file = customDir() / "Drop D.plist";
    const std::string before = fileContents(file);

    // Writes beyond 64 bytes fail (EFBIG), halfway into the new file; works
    // as root too, where permissions would not stop the write.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Only the soft limit is lowered; the hard limit stays, so the process may raise it again
    // afterwards.
    rlimit tiny = saved;
    tiny.rlim_cur = 64;
    // By default SIGXFSZ ends the process. With the signal ignored, the write returns an error
    // that the library can handle.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    // The result is kept and checked later, because the limit holds for every file this process
    // writes, including test output sent to a file. Limit and signal handler are put back first.
    const bool written = library.addCustomTuning(sixStringTuning("Drop D", 70.0f));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(written);
    EXPECT_EQ(fileContents(file), before);
    // The half-written new file must be gone as well, leaving the old one alone in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(customDir()), fs::directory_iterator()), 1);
}

TEST_F(TuningManagerTest, UncreatableDirectoryIsLoggedAndNothingWritten) {
    // A regular file in place of ".local" makes it impossible to create folders below it, even for
    // root.
    writeFile(fs::path(homePath()) / ".local", "a file where a folder belongs");
    EXPECT_FALSE(library.addCustomTuning(sixStringTuning("Drop D")));
    // The text has to match the logged line letter for letter, spelling included, and must appear
    // in just one line.
    EXPECT_EQ(logLinesWith("Could not create diretory for Tunings (should be " +
                           KTTuningManager::savedTuningsDirectory() + ")"),
              1u);
    EXPECT_TRUE(library.customTuningDescriptions().empty());
}

TEST_F(TuningManagerTest, SavedTuningsDirectoryFollowsHome) {
    // Joining with "" adds a trailing slash. Path comparison counts that as a last, empty element,
    // so the slash is checked too.
    EXPECT_EQ(fs::path(KTTuningManager::savedTuningsDirectory()), customDir() / "");
}

TEST_F(TuningManagerTest, NoteTableComesFromTheDataFolder) {
    EXPECT_FALSE(KTTuningManager::allNamesAndFrequencies());
    // A tuning file can stand in for the note table, since it carries lists of names and
    // frequencies; the tuning's own name plays no part.
    writeFile(fs::path(dataPath()) / "Frequencies.plist",
              KTTuningFile::xmlForTuning(sixStringTuning("ignored")));
    const auto table = KTTuningManager::allNamesAndFrequencies();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->names.front(), "E2");
    EXPECT_EQ(table->frequencies.back(), 329.63f);
}

} // namespace
