/*
 * Exercises a settings store kept in an INI file: typed reads and writes, what reaches the file,
 * and what happens when the path holds something else. Command-line values win over stored ones,
 * stored ones over registered defaults, and a key found nowhere reads as false, zero or nothing.
 * Only stored values are saved, so several tests open a second store on the same path or read the
 * file itself.
 */
#include "framework/KTLog.h"
#include "framework/KTNotificationCenter.h"
#include "tests/support/TestDefaults.h"
#include "tests/support/TestNames.h"

#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

TEST(KTUserDefaults, AbsentValuesReadAsFalseZeroOrNone) {
    TestDefaults store;
    auto& d = store.defaults();
    EXPECT_FALSE(d.boolForKey("missing"));
    EXPECT_EQ(d.integerForKey("missing"), 0);
    EXPECT_EQ(d.floatForKey("missing"), 0.0f);
    EXPECT_EQ(d.stringForKey("missing"), "");
    EXPECT_TRUE(d.dataForKey("missing").isNull());
    EXPECT_FALSE(d.objectForKey("missing").isValid());
}

TEST(KTUserDefaults, TypedValuesSurviveAReload) {
    TestDefaults store;
    {
        // The scope ends this store before the path is opened again, so the values are read back
        // by a fresh object.
        KTUserDefaults d(store.path());
        d.setBool(true, "isInAutoMode");
        d.setInteger(9, "logLevel");
        d.setFloat(0.06f, "KTExtendedPrecision");
        d.setString("Drop D", "tuningName");
        // The explicit length keeps the leading zero byte, which would otherwise end the string at
        // once; 0xff is no valid UTF-8, so the data cannot pass through as text.
        d.setData(QByteArray("\x00\x01\xff", 3), "needleColor");
        EXPECT_TRUE(d.synchronize());
    }
    KTUserDefaults reloaded(store.path());
    EXPECT_TRUE(reloaded.boolForKey("isInAutoMode"));
    EXPECT_EQ(reloaded.integerForKey("logLevel"), 9);
    EXPECT_FLOAT_EQ(reloaded.floatForKey("KTExtendedPrecision"), 0.06f);
    EXPECT_EQ(reloaded.stringForKey("tuningName"), "Drop D");
    EXPECT_EQ(reloaded.dataForKey("needleColor"), QByteArray("\x00\x01\xff", 3));
}

TEST(KTUserDefaults, RegisteredDefaultsAnswerOnlyForUnstoredKeysAndAreNotSaved) {
    TestDefaults store;
    auto& d = store.defaults();
    d.registerDefaults({{"minAmplitude", 2.0}, {"checkForUpdates", true}});
    EXPECT_FLOAT_EQ(d.floatForKey("minAmplitude"), 2.0f);
    d.setFloat(3.5f, "minAmplitude");
    EXPECT_FLOAT_EQ(d.floatForKey("minAmplitude"), 3.5f);
    // Removal uncovers the registered value again: the key reads 2.0, then 3.5, then 2.0.
    d.removeObjectForKey("minAmplitude");
    EXPECT_FLOAT_EQ(d.floatForKey("minAmplitude"), 2.0f);
    d.synchronize();
    // checkForUpdates was registered but never set, so it must be absent here.
    QSettings onDisk(store.path(), QSettings::IniFormat);
    EXPECT_FALSE(onDisk.contains("checkForUpdates"));
}

TEST(KTUserDefaults, EveryWritePostsTheChangeNotification) {
    TestDefaults store;
    int observer = 0, posts = 0;
    const void* sender = nullptr;
    // The default centre is shared by the whole process and the callback refers to locals, so the
    // observer has to be removed before the test returns.
    KTNotificationCenter::defaultCenter().addObserver(&observer, kUserDefaultsDidChangeNotification,
                                                      [&](const KTNotification& n) {
                                                          ++posts;
                                                          sender = n.sender;
                                                      });
    store.defaults().setBool(true, "a");
    // Writing the value already stored still posts, so the three calls give three posts although
    // this one changes nothing.
    store.defaults().setBool(true, "a");
    store.defaults().removeObjectForKey("a");
    KTNotificationCenter::defaultCenter().removeObserver(&observer);
    EXPECT_EQ(posts, 3);
    EXPECT_EQ(sender, &store.defaults());
}

// One text from the command line with its reading as a boolean and as an integer: "YES" is true
// and 1, while "9" is true and 9.
struct ArgumentCase {
    std::string value;
    bool asBool;
    int asInteger;
};

class ArgumentDomainTest : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(ArgumentDomainTest, CommandLineValuesOverrideStoredOnes) {
    TestDefaults store;
    auto& d = store.defaults();
    // Stores the opposite of the expected value, so that reading the expected one shows that the
    // command line won.
    d.setBool(!GetParam().asBool, "debug");
    d.setInteger(3, "logLevel");
    // A word with one dash is a key and takes the next word as its value; words with two dashes,
    // and what follows them, come back in their order. Of the seven words here four are taken and
    // three remain.
    auto rest = d.setArgumentDomain(
        {"--listen", "-debug", GetParam().value, "-logLevel", GetParam().value, "--count", "2"});
    EXPECT_EQ(rest, (std::vector<std::string>{"--listen", "--count", "2"}));
    EXPECT_EQ(d.boolForKey("debug"), GetParam().asBool);
    EXPECT_EQ(d.integerForKey("logLevel"), GetParam().asInteger);
    KTUserDefaults stored(store.path());
    EXPECT_EQ(stored.integerForKey("logLevel"), 3); // the run's override is never saved
}

INSTANTIATE_TEST_SUITE_P(Booleans, ArgumentDomainTest,
                         ::testing::Values(ArgumentCase{"YES", true, 1},
                                           ArgumentCase{"NO", false, 0},
                                           ArgumentCase{"true", true, 1},
                                           ArgumentCase{"false", false, 0},
                                           ArgumentCase{"1", true, 1}, ArgumentCase{"0", false, 0},
                                           ArgumentCase{"9", true, 9}),
                         [](const auto& info) { return "Value" + testNamePart(info.param.value); });

TEST(KTUserDefaults, NegativeNumbersAreValuesNotKeys) {
    TestDefaults store;
    // If "-3" were taken for a key, it would no longer be the value of logLevel and the pairs
    // after it would shift.
    auto rest = store.defaults().setArgumentDomain({"-logLevel", "-3", "-checkForUpdates", "NO"});
    EXPECT_TRUE(rest.empty());
    EXPECT_EQ(store.defaults().integerForKey("logLevel"), -3);
    EXPECT_FALSE(store.defaults().boolForKey("checkForUpdates"));
}

// A number beyond the type asked for, from the command line or a settings
// file edited by hand, is clamped to the type's range instead of being
// converted with undefined behaviour.
struct ClampCase {
    const char* text;
    int asInteger;
    float asFloat;
};

// Each case runs its text through both the command line and a stored double.
class NumberClampTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(NumberClampTest, NumbersAreClampedToTheirTypesRange) {
    TestDefaults store;
    store.defaults().setArgumentDomain({"-logLevel", GetParam().text});
    EXPECT_EQ(store.defaults().integerForKey("logLevel"), GetParam().asInteger);
    EXPECT_EQ(store.defaults().floatForKey("logLevel"), GetParam().asFloat);
    // The same number by the other route: stored as a double and clamped when it is read as an
    // integer.
    store.defaults().setDouble(std::strtod(GetParam().text, nullptr), "stored");
    EXPECT_EQ(store.defaults().integerForKey("stored"), GetParam().asInteger);
}

constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int kMinInt = std::numeric_limits<int>::min();
constexpr float kMaxFloat = std::numeric_limits<float>::max();

// The two ranges are clamped separately: 99999999999 is too large for an int but fits a float, so
// it keeps its size there, while 1e300 exceeds both. Infinity ends at the same limits, and nan,
// which lies near neither end, reads as zero.
INSTANTIATE_TEST_SUITE_P(Numbers, NumberClampTest,
                         ::testing::Values(ClampCase{"99999999999", kMaxInt, 99999999999.0f},
                                           ClampCase{"-99999999999", kMinInt, -99999999999.0f},
                                           ClampCase{"1e300", kMaxInt, kMaxFloat},
                                           ClampCase{"-1e300", kMinInt, -kMaxFloat},
                                           ClampCase{"inf", kMaxInt, kMaxFloat},
                                           ClampCase{"nan", 0, 0.0f}));

} // namespace

namespace {

// Reads the raw bytes, so that a comparison also sees comments, key order and line ends. A file
// that cannot be opened gives an empty string.
std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Collects the log lines written while it lives. The sink refers to this object, so it must not be
// copied or moved, and the destructor puts an empty sink in its place before the lines go away.
struct LogLines {
    std::vector<std::string> lines;
    LogLines() {
        KTSetLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogLines() { KTSetLogSink({}); }
};

// A launch sets the mode, the device and the colours it read: the same
// values again leave the file (and the user's comments) as they are.
TEST(KTUserDefaults, WritingTheStoredValuesAgainLeavesTheFileAlone) {
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/fretly.ini";
    // The comment and the order of the keys are what a rewrite could lose, so the file is compared
    // byte for byte.
    const std::string written = "; my settings\n[General]\nisInAutoMode=true\nKTNeedleThickness=3\n"
                                "deviceUID=alsa_input.usb-guitar\nneedleColor=@ByteArray(ab)\n";
    std::ofstream(path) << written;
    {
        KTUserDefaults d(QString::fromStdString(path));
        d.setBool(true, "isInAutoMode");
        // The file holds the text "3", so 3.0 has to count as equal by value, not by type or
        // spelling.
        d.setFloat(3.0f, "KTNeedleThickness");
        d.setString("alsa_input.usb-guitar", "deviceUID");
        d.setData(QByteArray("ab"), "needleColor");
        // Removing a key that was never stored is no change either.
        d.removeObjectForKey("neverStored");
        EXPECT_TRUE(d.synchronize());
    }
    EXPECT_EQ(contents(path), written);
    {
        // The counterpart: a value that differs does reach the file, here without synchronize, by
        // the time the store is destroyed.
        KTUserDefaults d(QString::fromStdString(path));
        d.setBool(false, "isInAutoMode");
    }
    EXPECT_NE(contents(path).find("isInAutoMode=false"), std::string::npos) << contents(path);
}

// Dotfile managers link the settings file into place: the link stays, and
// the file it leads to is replaced in its own folder.
TEST(KTUserDefaults, ALinkToARegularFileIsFollowedAndKept) {
    QTemporaryDir dir;
    const std::filesystem::path root = dir.path().toStdString();
    std::filesystem::create_directories(root / "dotfiles");
    std::ofstream(root / "dotfiles/fretly.ini") << "[General]\ntuningName=Drop D\n";
    std::filesystem::create_symlink(root / "dotfiles/fretly.ini", root / "fretly.ini");
    {
        KTUserDefaults d(QString::fromStdString((root / "fretly.ini").string()));
        // Shows that the store read through the link, before anything is written.
        EXPECT_EQ(d.stringForKey("tuningName"), "Drop D");
        d.setString("Open G", "tuningName");
        EXPECT_TRUE(d.synchronize());
    }
    EXPECT_TRUE(std::filesystem::is_symlink(root / "fretly.ini"));
    EXPECT_NE(contents((root / "dotfiles/fretly.ini").string()).find("tuningName=Open G"),
              std::string::npos);
    std::vector<std::string> left;
    // A save that left its working file behind would show here as a second name.
    for (const auto& entry : std::filesystem::directory_iterator(root / "dotfiles"))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"fretly.ini"}) << "no temporary file left behind";
}

// A settings path that is, or leads to, no settings file is refused with one
// log line; the settings live in memory for the run and the thing at the path
// stays what it was (opening the FIFO would hang, saving would replace it).
TEST(KTUserDefaults, ASettingsPathThatIsNoRegularFileIsRefusedAndLeftAlone) {
    QTemporaryDir dir;
    const std::filesystem::path root = dir.path().toStdString();
    ASSERT_EQ(mkfifo((root / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directories(root / "folder");
    std::filesystem::create_symlink(root / "fifo", root / "link-to-fifo");
    std::filesystem::create_symlink(root / "folder", root / "link-to-folder");
    std::filesystem::create_symlink(root / "nothing", root / "link-to-nothing");
    // Binding the socket below is what creates the socket file at its path.
    const int socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = (root / "socket").string();
    // sun_path is a short fixed array, and the copy needs room for the closing zero, hence less
    // than and not equal.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    for (const char* name :
         {"fifo", "folder", "socket", "link-to-fifo", "link-to-folder", "link-to-nothing"}) {
        const std::filesystem::path path = root / name;
        // symlink_status looks at the link and not at its target, so a link replaced by a regular
        // file would show, even for link-to-nothing.
        const auto before = std::filesystem::symlink_status(path).type();
        // Made before the store, so that it also catches what the constructor and the destructor
        // log; a new one for each name starts the count at zero.
        LogLines log;
        {
            KTUserDefaults d(QString::fromStdString(path.string()));
            EXPECT_FALSE(d.isBackedByFile()) << name;
            d.setString("Drop D", "tuningName");
            EXPECT_EQ(d.stringForKey("tuningName"), "Drop D") << name;
            // The value can be read back from memory, but synchronize has to report that nothing
            // was saved.
            EXPECT_FALSE(d.synchronize()) << name;
        }
        // Counted after the store is gone: opening, the failed save and the destructor together
        // give one line.
        EXPECT_EQ(log.lines.size(), 1u) << name;
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), before) << name;
    }
    // Neither the folder's own name nor the link to it led to a file being written inside.
    EXPECT_TRUE(std::filesystem::is_empty(root / "folder"));
    close(socketFd);
}

} // namespace
