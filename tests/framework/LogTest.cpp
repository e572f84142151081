/*
 * Checks which messages reach the log and how a line looks. A sink set by the fixture collects the
 * finished lines, and messages() strips their prefix so that tests can compare the text alone.
 * Ordinary messages pass when their level is at most the "logLevel" default; warnings ignore that
 * level and obey Qt's logging rules instead.
 */
#include "framework/KTLog.h"
#include "tests/support/TestDefaults.h"
#include "tests/support/TestNames.h"

#include <QLoggingCategory>
#include <gtest/gtest.h>
#include <mutex>
#include <regex>
#include <thread>

namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        KTSetLogSink([this](const std::string& line) {
            // The sink can be called from several threads at once, as in the test with two
            // writers.
            std::lock_guard lock(mutex);
            lines.push_back(line);
        });
    }
    void TearDown() override { KTSetLogSink({}); }
    // Sends one message each at levels 1, 2, 5 and 9; KTLogErrors is level 2.
    void logAllLevels() {
        KTLog("level %d", 1);
        KTLogErrors("level %d", 2);
        KTLogWithLogLevel(5, "level %d", 5);
        KTLogWithLogLevel(9, "level %d", 9);
    }
    // Cuts each line after the first "] ", which ends the process and thread numbers. It takes no
    // lock, so call it only when no other thread is logging.
    std::vector<std::string> messages() {
        std::vector<std::string> out;
        for (const auto& l : lines)
            out.push_back(l.substr(l.find("] ") + 2));
        return out;
    }
    TestDefaults store;
    std::mutex mutex;
    std::vector<std::string> lines;
};

struct LevelCase {
    int configured;
    std::vector<std::string> shown;
};

class LogLevelTest : public LogTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LogLevelTest, ConfiguredLevelFiltersMessages) {
    // 0 stands for a level that was never set, which has to log nothing, just like a negative one.
    if (GetParam().configured != 0)
        store.defaults().setInteger(GetParam().configured, "logLevel");
    logAllLevels();
    EXPECT_EQ(messages(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LogLevelTest,
    ::testing::Values(LevelCase{0, {}}, LevelCase{-3, {}}, LevelCase{1, {"level 1"}},
                      LevelCase{2, {"level 1", "level 2"}},
                      LevelCase{5, {"level 1", "level 2", "level 5"}},
                      LevelCase{12, {"level 1", "level 2", "level 5", "level 9"}}),
    [](const auto& info) { return "Level" + testNamePart(info.param.configured); });

// Warnings reach the log at every level, the detail levels only add to
// them; Qt's logging rules switch a category's warnings off.
TEST_F(LogTest, WarningsAreWrittenAtEveryLevelUnlessTheRulesSilenceThem) {
    for (int level : {0, -3, 1, 9}) {
        store.defaults().setInteger(level, "logLevel");
        KTLogWarning(KTLogCategory::prefs, "Skipped tuning file %@", std::string("/x.plist"));
    }
    EXPECT_EQ(messages(),
              std::vector<std::string>(4, "fretly.prefs: warning: Skipped tuning file /x.plist"));

    lines.clear();
    // Each call replaces the rules set before it. They hold for the whole process, so the empty
    // set at the end restores the defaults for later tests.
    QLoggingCategory::setFilterRules("fretly.update.warning=false");
    KTLogWarning(KTLogCategory::update, "silenced");
    KTLogWarning(KTLogCategory::audio, "still shown");
    QLoggingCategory::setFilterRules("fretly.*.warning=false");
    KTLogWarning(KTLogCategory::audio, "silenced too");
    QLoggingCategory::setFilterRules({});
    EXPECT_EQ(messages(), std::vector<std::string>{"fretly.audio: warning: still shown"});
    EXPECT_STREQ(KTLogCategoryName(KTLogCategory::update), "fretly.update");
}

TEST_F(LogTest, LevelChangeTakesEffectWithTheNextMessage) {
    // No level is set yet, so this message is dropped; setting one needs no restart or new sink.
    KTLogErrors("before");
    store.defaults().setInteger(2, "logLevel");
    KTLogErrors("after");
    EXPECT_EQ(messages(), std::vector<std::string>{"after"});
}

// The level given on the command line counts from the first message, and
// an out-of-range one is clamped rather than turning logging off.
TEST_F(LogTest, ArgumentDomainLevelsCountAndAreClamped) {
    // The number does not fit in 32 bits. Clamped it still lets all four messages through, whereas
    // text that is no number leaves logging off.
    store.defaults().setArgumentDomain({"-logLevel", "99999999999"});
    logAllLevels();
    EXPECT_EQ(messages().size(), 4u);
    lines.clear();
    store.defaults().setArgumentDomain({"-logLevel", "nan"});
    logAllLevels();
    EXPECT_TRUE(messages().empty());
}

TEST_F(LogTest, EntryCarriesTimestampProcessPidAndThread) {
    store.defaults().setInteger(1, "logLevel");
    KTLog("hello %@", std::string("world"));
    ASSERT_EQ(lines.size(), 1u);
    // Date, time with milliseconds, process name and two numbers in brackets, then the message.
    const std::regex entry(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \S+\[\d+:\d+\] hello world)");
    EXPECT_TRUE(std::regex_match(lines[0], entry)) << lines[0];
}

TEST_F(LogTest, TwoThreadsLogWholeLines) {
    store.defaults().setInteger(1, "logLevel");
    auto writer = [](const char* tag) {
        for (int i = 0; i < 200; ++i)
            KTLog("%s %d", tag, i);
    };
    std::thread a(writer, "a"), b(writer, "b");
    a.join();
    b.join();
    // Lost lines would change the count of 2 × 200, and mixed ones would fail the pattern below.
    // Both threads are joined first, so reading without the lock is fine.
    ASSERT_EQ(lines.size(), 400u);
    for (const auto& m : messages())
        EXPECT_TRUE(std::regex_match(m, std::regex("[ab] \\d+"))) << m;
}

} // namespace
