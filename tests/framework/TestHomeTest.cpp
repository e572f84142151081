// Every test program runs in a home of its own (tests/support/TestHome.cpp):
// HOME and the XDG folders lie in one temporary folder, and the runtime
// folder is private, so that Qt and libpulse use it rather than a shared
// folder of /tmp that would outlive the run.
#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(TestHome, HomeAndXdgFoldersArePrivateToTheRun) {
    const char* home = std::getenv("HOME");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    ASSERT_TRUE(home && runtime);
    const std::filesystem::path root = std::filesystem::path(home).parent_path();
    EXPECT_NE(root.filename().string().find("fretly-test-home-"), std::string::npos) << home;
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                             "XDG_RUNTIME_DIR"}) {
        const char* value = std::getenv(name);
        ASSERT_NE(value, nullptr) << name;
        EXPECT_EQ(std::string(value).rfind(root.string(), 0), 0u) << name << "=" << value;
    }
    // The XDG rule for the runtime folder, which Qt checks before using it.
    struct stat info {};
    ASSERT_EQ(stat(runtime, &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, geteuid());
    EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toStdString(),
              std::string(runtime));
}

} // namespace
