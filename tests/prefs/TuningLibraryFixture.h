/*
 * Gives each test its own folders by redirecting process-wide state in SetUp and putting it back
 * in TearDown. The helpers put files into these folders and the tests look at them through the
 * shared tuning manager, so it is the files that carry a test's state. A derived fixture that
 * overrides SetUp has to call this one first, before it adds tunings or uses the library.
 */
#pragma once
// A tuning library on temporary folders: HOME (and with it the custom
// tunings directory, XDG_DATA_HOME being unset), the data folder with its
// "Tunings", and the settings store. Log lines at level 1 are captured.
#include "framework/KTBundle.h"
#include "framework/KTLog.h"
#include "prefs/KTTuningFile.h"
#include "prefs/KTTuningManager.h"
#include "tests/support/TestDefaults.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace fs = std::filesystem;

// Only the lowest frequency varies, so tests tell two versions of a tuning apart by
// `frequencies[0]`. The note name stays E2 whatever value is passed.
inline KTTuningDescription sixStringTuning(const std::string& name, float lowest = 82.41f) {
    return {name,
            {"E2", "A2", "D3", "G3", "B3", "E4"},
            {lowest, 110.0f, 146.83f, 196.0f, 246.94f, 329.63f}};
}

// Binary mode keeps the bytes as stored, for exact comparison. A file that cannot be opened gives
// an empty string.
inline std::string fileContents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void writeFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the bytes can be read back at
    // once.
    std::ofstream(path, std::ios::binary) << bytes;
}

class TuningLibraryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid() && data.isValid());
        store.defaults().setInteger(1, "logLevel");
        // The values are copied before setenv and unsetenv, which may invalidate the pointers from
        // getenv. An empty optional means that the variable was not set.
        if (const char* h = std::getenv("HOME"))
            savedHome = h;
        if (const char* d = std::getenv("XDG_DATA_HOME"))
            savedDataHome = d;
        setenv("HOME", home.path().toStdString().c_str(), 1);
        unsetenv("XDG_DATA_HOME");
        savedResources = KTBundle::mainBundle().resourcePath();
        KTBundle::mainBundle().setResourcePath(dataPath());
        fs::create_directories(applicationDir());
        KTSetLogSink([this](const std::string& line) { log.push_back(line); });
    }

    void TearDown() override {
        // The sink holds `this`, so it has to go before the fixture is destroyed.
        KTSetLogSink({});
        KTBundle::mainBundle().setResourcePath(savedResources);
        if (savedHome)
            setenv("HOME", savedHome->c_str(), 1);
        else
            unsetenv("HOME");
        if (savedDataHome)
            setenv("XDG_DATA_HOME", savedDataHome->c_str(), 1);
    }

    std::string homePath() const { return home.path().toStdString(); }
    std::string dataPath() const { return data.path().toStdString(); }
    fs::path applicationDir() const { return fs::path(dataPath()) / "Tunings"; }
    // Spelled out here rather than asked of the manager, so that tests can compare the two. It
    // does not follow a later change of XDG_DATA_HOME.
    fs::path customDir() const { return fs::path(homePath()) / ".local/share/Fretly/Tunings"; }

    void addApplicationTuning(const KTTuningDescription& tuning, const std::string& file) {
        ASSERT_TRUE(KTTuningFile::writeTuning(tuning, (applicationDir() / file).string()));
    }

    // Log lines that mention `text`.
    size_t logLinesWith(const std::string& text) const {
        size_t n = 0;
        // A line counts once, however often it holds the text.
        for (const std::string& line : log)
            n += line.find(text) != std::string::npos;
        return n;
    }

    TestDefaults store;
    QTemporaryDir home;
    QTemporaryDir data;
    std::optional<std::string> savedHome;
    std::optional<std::string> savedDataHome;
    std::string savedResources;
    std::vector<std::string> log;
    KTTuningManager& library = KTTuningManager::sharedInstance();
};
