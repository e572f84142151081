// The update check end to end against the loopback server: the feed is
// downloaded on a thread of its own, compared on the main thread, and the
// alerts (answered by script) do what their buttons say.
#include "framework/KTAlertPanel.h"
#include "framework/KTBundle.h"
#include "framework/KTMainThread.h"
#include "framework/KTNotificationCenter.h"
#include "prefs/KTPreferencesManager.h"
#include "tests/support/EventLoop.h"
#include "tests/support/FeedServer.h"
#include "tests/support/TestDefaults.h"
#include "tests/update/UrlRecorder.h"
#include "update/KTVersionManager.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr const char* kCouldNotConnect =
    "Could not connect to the update server. "
    "Make sure you can connect to the Internet, then try again.";

constexpr const char* kNewVersionTitle = "A new version of Fretly is available!";
constexpr const char* kUpToDateTitle = "Your Version of Fretly is up to date.";
constexpr const char* kFailedTitle = "Could not check for updates.";

TEST(VersionNumbers, ReadAsTheirLeadingInteger) {
    // Blanks and a sign may come before the digits, and reading stops at the first other
    // character, so "1.5" gives 1 and "+7b" gives 7. Text without leading digits, empty text and
    // no text give 0. A number beyond the range of int is clamped to INT_MAX or INT_MIN instead of
    // wrapping around.
    const std::vector<std::pair<std::optional<std::string>, int>> cases{{"13", 13},
                                                                        {" 14", 14},
                                                                        {"1.5", 1},
                                                                        {"14.9", 14},
                                                                        {"fourteen", 0},
                                                                        {"", 0},
                                                                        {std::nullopt, 0},
                                                                        {"-3", -3},
                                                                        {"+7b", 7},
                                                                        {"0014", 14},
                                                                        {"99999999999", INT_MAX},
                                                                        {"-99999999999", INT_MIN}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(KTVersionManager::integerValue(text), value) << text.value_or("(none)");
}

TEST(UpdateServerAddresses, FollowTheWebServerSetting) {
    TestDefaults store;
    EXPECT_EQ(KTVersionManager::releaseFeedUrl(), "https://fretly-tuner.org/Fretly/AppInfo.xml");
    // The slash at the end of the setting must not be doubled when a path is added: the addresses
    // below have one slash before "Fretly", although the setting already ends in one.
    store.defaults().setString("http://127.0.0.1:8123/", kKTWebServerKey);
    EXPECT_EQ(KTVersionManager::releaseFeedUrl(), "http://127.0.0.1:8123/Fretly/AppInfo.xml");
    EXPECT_EQ(KTVersionManager::downloadPageUrl(), "http://127.0.0.1:8123/Fretly/Downloads.html");
    EXPECT_EQ(KTVersionManager::homePageUrl(), "http://127.0.0.1:8123/Fretly");
    EXPECT_EQ(KTVersionManager::supportMailUrl(), "mailto:support@fretly-tuner.org");
}

// Links built from settings open only what they are meant for: a web page
// (http, https) and a mail to one address without headers or attachments.
TEST(UpdateServerAddresses, SettingsThatWouldOpenSomethingElseReadAsTheDefaults) {
    TestDefaults store;
    for (const char* server : {"file:///etc", "javascript:alert(1)", "ftp://example.org", "http://",
                               "example.org", "https://example.org/?x=1"}) {
        store.defaults().setString(server, kKTWebServerKey);
        EXPECT_EQ(KTVersionManager::homePageUrl(), "https://fretly-tuner.org/Fretly") << server;
    }
    store.defaults().setString("https://mirror.example.org:8443/", kKTWebServerKey);
    EXPECT_EQ(KTVersionManager::homePageUrl(), "https://mirror.example.org:8443/Fretly");

    // In a mailto link "?" begins the headers and "&" parts them, a comma adds a second recipient,
    // and "%3F" is an encoded "?". The rest have no "@" or two, lack one side of it, or hold a
    // blank or a line break.
    for (const char* mail : {"x@y?attach=/etc/shadow", "x@y&cc=z@w", "x@y,z@w", "x@y%3Fbody=1",
                             "no-at-sign", "@y", "x@", "a@b@c", "x @y", "x@y\nBcc: z@w"}) {
        store.defaults().setString(mail, kKTSupportMailKey);
        EXPECT_EQ(KTVersionManager::supportMailUrl(), "mailto:support@fretly-tuner.org") << mail;
    }
    store.defaults().setString("help.desk+fretly@example.org", kKTSupportMailKey);
    EXPECT_EQ(KTVersionManager::supportMailUrl(), "mailto:help.desk+fretly@example.org");
}

// A check on the main thread of a real event loop, with build 13 installed.
class VersionCheck : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.running());
        KTMainThread::setQueue(std::make_shared<KTQtMainThreadQueue>());
        // The panel gets the address of alerts, so answers set and alerts recorded later go
        // through this one object. TearDown takes the pointer back before the member is destroyed.
        KTAlertPanel::installScript(&alerts);
        KTPreferencesManager::registerStandardDefaults();
        store.defaults().setString(server.url(), kKTWebServerKey);
        installedBuild = KTBundle::mainBundle().objectForInfoDictionaryKey("CFBundleVersion");
        // With 13 installed, a feed naming 14 is newer and one naming 13 is current.
        KTBundle::mainBundle().setInfoValue("CFBundleVersion", "13");
    }
    void TearDown() override {
        KTBundle::mainBundle().setInfoValue("CFBundleVersion", installedBuild);
        KTAlertPanel::installScript(nullptr);
        KTMainThread::setQueue(nullptr);
    }
    // Runs one check of `feedUrl` until it has ended.
    KTVersionManager check(bool alertIfCurrent,
                           const std::string& feedUrl = KTVersionManager::releaseFeedUrl()) {
        // The default address is worked out at the time of the call, after SetUp has pointed the
        // web server setting at the loopback server. The manager is handed back once its check has
        // ended, so that a caller can still ask it for newestVersion().
        KTVersionManager manager(KTVersionManager::downloadPageUrl());
        manager.setAlertIfCurrent(alertIfCurrent);
        manager.getVersion(feedUrl);
        EXPECT_TRUE(processEventsUntil([&] { return !manager.isChecking(); }));
        return manager;
    }
    std::vector<std::string> titles() const {
        std::vector<std::string> shown;
        for (const KTAlert& alert : alerts.shown)
            shown.push_back(alert.title);
        return shown;
    }

    TestDefaults store;
    FeedServer server;
    KTAlertPanel::Script alerts;
    UrlRecorder browser;
    std::string installedBuild;
};

enum class Heard { Nothing, NewVersion, UpToDate, Failed };

struct FeedCase {
    const char* name;
    std::optional<std::string> body; // none: no feed on the server (404)
    Heard atLaunch;                  // alertIfCurrent off
    Heard onCheckNow;                // alertIfCurrent on
    // What newestVersion() must return after the check, in the feed's own spelling: "014" stays
    // "014". Cases that fail expect an empty string.
    std::string newest = {};
    // The failure alert's message; the feed's address ("tls:" for the TLS
    // port, or a whole address).
    std::string reason = {};
    std::string path = "/Fretly/AppInfo.xml";
};

// Builds nested entities: lol1 is ten times "lol" and each further level is ten times the one
// before, so &lol9; stands for 10^9 copies, about 3 GB of text, from a document of about a
// kilobyte. The BillionLaughs case expects it to be refused as unreadable.
std::string billionLaughs() {
    std::string doc = "<?xml version=\"1.0\"?>\n<!DOCTYPE AppInfo [\n <!ENTITY lol \"lol\">\n";
    for (int i = 1; i <= 9; ++i) {
        doc += " <!ENTITY lol" + std::to_string(i) + " \"";
        for (int j = 0; j < 10; ++j)
            doc += i == 1 ? "&lol;" : "&lol" + std::to_string(i - 1) + ";";
        doc += "\">\n";
    }
    // The second release is a plain 14. Were the parser to drop the bad entry and go on, the check
    // would announce that build instead of failing.
    return doc + "]>\n<AppInfo><Releases><Release><BundleVersion>&lol9;</BundleVersion></Release>"
                 "<Release><BundleVersion>14</BundleVersion></Release></Releases></AppInfo>\n";
}

// The padding sits in a comment after a feed that names build 14, so its size, more than 1,048,576
// characters, is the one ground for refusing it. Reading just the front of the answer would find a
// newer version, which the Oversized case rules out.
std::string oversized() {
    std::string feed = FeedServer::feed({"14"});
    return feed + "<!-- " + std::string(1024 * 1024, 'x') + " -->\n";
}

constexpr const char* kNoVersion = "The release list from the update server names no version.";
constexpr const char* kUnreadable = "The release list from the update server could not be read.";

class FeedCheck : public VersionCheck,
                  public ::testing::WithParamInterface<std::tuple<FeedCase, bool>> {};

TEST_P(FeedCheck, AlertsOnlyForANewerBuildOrWhenAskedToSayItIsCurrent) {
    const auto& [feed, alertIfCurrent] = GetParam();
    if (feed.body)
        server.setFile("/Fretly/AppInfo.xml", *feed.body);
    std::string url = server.url() + feed.path;
    // The "tls:" prefix is tested first because it does not begin with a slash either and would
    // otherwise be taken for a whole address. Dropping its four characters turns
    // "tls:/Fretly/AppInfo.xml" into a path for the TLS port.
    if (feed.path.starts_with("tls:")) {
        if (server.tlsUrl().empty())
            GTEST_SKIP() << "no openssl to make the server's certificate";
        url = server.tlsUrl() + feed.path.substr(4);
    } else if (!feed.path.starts_with("/")) {
        url = feed.path;
    }
    const KTVersionManager manager = check(alertIfCurrent, url);

    const Heard expected = alertIfCurrent ? feed.onCheckNow : feed.atLaunch;
    switch (expected) {
    case Heard::Nothing:
        EXPECT_TRUE(alerts.shown.empty()) << alerts.shown[0].title;
        break;
    case Heard::NewVersion:
        EXPECT_EQ(titles(), std::vector<std::string>{kNewVersionTitle});
        break;
    case Heard::UpToDate:
        EXPECT_EQ(titles(), std::vector<std::string>{kUpToDateTitle});
        break;
    case Heard::Failed:
        ASSERT_EQ(titles(), std::vector<std::string>{kFailedTitle});
        EXPECT_EQ(alerts.shown[0].message, feed.reason);
        break;
    }
    EXPECT_EQ(manager.newestVersion(), feed.newest);
    // A single request must do, whatever the feed held: the check does not try again after a bad
    // answer. Cases with a path of their own are left out of the count.
    if (feed.path == "/Fretly/AppInfo.xml") {
        EXPECT_EQ(server.requestsFor("/Fretly/AppInfo.xml"), 1);
    }
}

using H = Heard;
// Each of the 20 feeds runs with alertIfCurrent off and on, 40 tests in all. Versions count by
// their whole part: "014" and "14" tie at 14 and the first is kept, "1.5" counts as 1 and is older
// than 13, "13.9" counts as 13 and loses to "14.2". "fourteen" is reported as no version, not as
// an old build. At launch the failures stay silent.
INSTANTIATE_TEST_SUITE_P(
    Feeds, FeedCheck,
    ::testing::Combine(
        ::testing::Values(
            FeedCase{"HighestInTheMiddle", FeedServer::feed({"12", "14", "13"}), H::NewVersion,
                     H::NewVersion, "14"},
            FeedCase{"TiesKeepTheFirst", FeedServer::feed({"014", "14"}), H::NewVersion,
                     H::NewVersion, "014"},
            FeedCase{"EqualBuild", FeedServer::feed({"12", "13"}), H::Nothing, H::UpToDate, "13"},
            FeedCase{"DecimalIsItsWholePart", FeedServer::feed({"1.5"}), H::Nothing, H::UpToDate,
                     "1.5"},
            FeedCase{"DecimalOfANewerBuild", FeedServer::feed({"13.9", "14.2"}), H::NewVersion,
                     H::NewVersion, "14.2"},
            FeedCase{"Letters", FeedServer::feed({"fourteen"}), H::Nothing, H::Failed, "",
                     kNoVersion},
            FeedCase{"NoBundleVersion",
                     "<AppInfo><Releases><Release><Version>2.0</Version></Release></Releases>"
                     "</AppInfo>",
                     H::Nothing, H::Failed, "", kNoVersion},
            FeedCase{"CaptivePortal",
                     "<html><head><title>Sign in</title></head><body>Wi-Fi</body></html>",
                     H::Nothing, H::Failed, "", kNoVersion},
            FeedCase{"Malformed", "<AppInfo><Releases><Release><BundleVersion>14</BundleVersion>",
                     H::Nothing, H::Failed, "", kUnreadable},
            FeedCase{"BillionLaughs", billionLaughs(), H::Nothing, H::Failed, "", kUnreadable},
            FeedCase{"EmptyBody", "", H::Nothing, H::Failed, "",
                     "The update server sent an empty release list."},
            FeedCase{"NotFound", std::nullopt, H::Nothing, H::Failed, "",
                     "The update server answered with HTTP status 404."},
            FeedCase{"ServerError", std::nullopt, H::Nothing, H::Failed, "",
                     "The update server answered with HTTP status 500.", "/status/500"},
            FeedCase{"ConnectionReset", std::nullopt, H::Nothing, H::Failed, "",
                     "The connection to the update server was lost.", "/reset"},
            FeedCase{"Oversized", oversized(), H::Nothing, H::Failed, "",
                     "The answer of the update server is too large for a release list."},
            FeedCase{"RedirectLoop", std::nullopt, H::Nothing, H::Failed, "",
                     "The update server redirected the request too many times.", "/redirect/50"},
            FeedCase{"RedirectToAFile", std::nullopt, H::Nothing, H::Failed, "",
                     "The address of the update server is not a web address.", "/to-file"},
            FeedCase{"BadCertificate", FeedServer::feed({"14"}), H::Nothing, H::Failed, "",
                     "The certificate of the update server could not be verified.",
                     "tls:/Fretly/AppInfo.xml"},
            FeedCase{"UnknownHost", std::nullopt, H::Nothing, H::Failed, "", kCouldNotConnect,
                     "http://fretly-update.invalid/Fretly/AppInfo.xml"},
            FeedCase{"NoServer", std::nullopt, H::Nothing, H::Failed, "", kCouldNotConnect,
                     "http://127.0.0.1:1/Fretly/AppInfo.xml"}),
        ::testing::Bool()),
    [](const auto& info) {
        // Gives names such as EqualBuild_CheckNow. GoogleTest needs them unique and made of
        // letters, digits and underscores, so a new FeedCase::name must keep to that.
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "_CheckNow" : "_AtLaunch");
    });

TEST_F(VersionCheck, TheNewVersionAlertNamesTheApplicationAndOffersThreeButtons) {
    server.setFile("/Fretly/AppInfo.xml", FeedServer::feed({"14"}));
    check(false);
    ASSERT_EQ(alerts.shown.size(), 1u);
    const KTAlert& alert = alerts.shown[0];
    EXPECT_EQ(alert.message, "Please click Download to get the new version of Fretly.");
    EXPECT_EQ(alert.defaultButton, "Download...");
    EXPECT_EQ(alert.alternateButton, "Disable");
    EXPECT_EQ(alert.otherButton, "Remind Me Later");
    // Closing the box must not switch checking off.
    EXPECT_EQ(alert.escapeReturn, KTAlertOtherReturn);
}

TEST_F(VersionCheck, TheButtonsOpenTheDownloadPageDisableChecksOrDoNothing) {
    server.setFile("/Fretly/AppInfo.xml", FeedServer::feed({"14"}));
    struct Answer {
        int button;
        QStringList opened;
        bool checkForUpdates;
    };
    const QString page = QString::fromStdString(server.url() + "/Fretly/Downloads.html");
    for (const Answer& answer :
         {Answer{KTAlertDefaultReturn, {page}, true}, Answer{KTAlertAlternateReturn, {}, false},
          Answer{KTAlertOtherReturn, {}, true}}) {
        // The Disable round switches checking off in the shared preferences, so it is switched on
        // again before each round; without that the Remind Me Later round would start from false
        // and fail.
        KTPreferencesManager::sharedInstance().setCheckForUpdates(true);
        browser.opened.clear();
        // Queues one answer and empties the list of shown alerts. The assignment keeps the same
        // object, so the pointer installed in SetUp stays valid.
        alerts = {{answer.button}, {}};
        check(false);
        EXPECT_EQ(alerts.shown.size(), 1u) << answer.button;
        EXPECT_EQ(browser.opened, answer.opened) << answer.button;
        EXPECT_EQ(KTPreferencesManager::sharedInstance().checkForUpdates(), answer.checkForUpdates)
            << answer.button;
    }
}

TEST_F(VersionCheck, EachManagerAnswersItsOwnCheckOnly) {
    server.setFile("/Fretly/AppInfo.xml", FeedServer::feed({"14"}));
    KTVersionManager launch(KTVersionManager::downloadPageUrl());
    KTVersionManager checkNow(KTVersionManager::downloadPageUrl());
    checkNow.setAlertIfCurrent(true);
    std::vector<const void*> senders;
    // The address of senders serves as the observer's key and the lambda writes to the vector, so
    // the observer has to be removed before the vector goes out of scope.
    KTNotificationCenter::defaultCenter().addObserver(
        &senders, kKTDownloadVersionDictFinished,
        [&senders](const KTNotification& n) { senders.push_back(n.sender); });
    launch.getVersion(KTVersionManager::releaseFeedUrl());
    checkNow.getVersion(KTVersionManager::releaseFeedUrl());
    EXPECT_TRUE(processEventsUntil([&] { return !launch.isChecking() && !checkNow.isChecking(); }));
    KTNotificationCenter::defaultCenter().removeObserver(&senders);
    // Two alerts, not four: a manager that also took the other's finished notification would
    // announce the build a second time.
    EXPECT_EQ(titles(), (std::vector<std::string>{kNewVersionTitle, kNewVersionTitle}));
    EXPECT_EQ(senders.size(), 2u);
    EXPECT_EQ(launch.newestVersion(), "14");
    EXPECT_EQ(checkNow.newestVersion(), "14");
}

TEST_F(VersionCheck, AManagerLetGoOfStillAnswers) {
    server.setFile("/Fretly/AppInfo.xml", FeedServer::feed({"14"}));
    {
        KTVersionManager manager(KTVersionManager::downloadPageUrl());
        manager.getVersion(KTVersionManager::releaseFeedUrl());
    }
    // The manager was destroyed before the loop ran, so the check must keep what it needs by
    // itself. With no manager left to ask, the test waits for the alert instead of isChecking().
    EXPECT_TRUE(processEventsUntil([&] { return !alerts.shown.empty(); }));
    EXPECT_EQ(titles(), std::vector<std::string>{kNewVersionTitle});
}

TEST_F(VersionCheck, AServerThatNeverAnswersEndsByTheTimeOutWhileTheLoopRuns) {
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    // Twenty ticks at 50 ms take about one second, well within the request's time-out, so
    // isChecking() must still hold then.
    timer.start(50);
    KTVersionManager manager(KTVersionManager::downloadPageUrl());
    manager.setAlertIfCurrent(true);
    manager.getVersion(server.url() + "/hang/Fretly/AppInfo.xml");
    // The main thread goes on handling events while the request hangs ...
    EXPECT_TRUE(processEventsUntil([&] { return ticks >= 20; }));
    EXPECT_TRUE(manager.isChecking());
    EXPECT_EQ(server.requestsFor("/hang/Fretly/AppInfo.xml"), 1);
    // ... and the check gives up by itself, saying why.
    EXPECT_TRUE(processEventsUntil([&] { return !manager.isChecking(); }, 60000));
    ASSERT_EQ(titles(), std::vector<std::string>{kFailedTitle});
    EXPECT_EQ(alerts.shown[0].message, "The update server did not answer in time.");
}

// The seconds the server held the connection of `path` open, from its log.
std::optional<double> secondsOpen(const FeedServer& server, const std::string& path) {
    // Looks for a line such as "closed /hang/quit after 0.3" and takes the first that matches. No
    // result means that the log does not show the connection closed yet;
    // QuittingStopsAndJoinsACheckMidDownload polls until it does.
    const std::string prefix = "closed " + path + " after ";
    for (const std::string& line : server.log())
        if (line.starts_with(prefix))
            return std::stod(line.substr(prefix.size()));
    return std::nullopt;
}

// Quitting stops a check in the middle of its download and waits for its
// worker: the transfer ends then, not at its own 10 s time-out, and nothing
// is said about it.
TEST_F(VersionCheck, QuittingStopsAndJoinsACheckMidDownload) {
    const std::string path = "/hang/quit";
    bool completed = false;
    KTVersionManager manager(KTVersionManager::downloadPageUrl());
    manager.setAlertIfCurrent(true);
    manager.setCompletionHandler([&completed] { completed = true; });
    manager.getVersion(server.url() + path);
    EXPECT_TRUE(processEventsUntil([&] { return server.requestsFor(path) == 1; }));
    // quit() has no effect before the loop runs, so it is left to a timer that fires once exec()
    // has started.
    QTimer::singleShot(0, [] { QCoreApplication::quit(); });
    QCoreApplication::exec(); // ends with aboutToQuit
    // No events are processed between the end of exec() and this line: the check must have been
    // ended during the quit itself.
    EXPECT_FALSE(manager.isChecking());
    EXPECT_TRUE(processEventsUntil([&] { return secondsOpen(server, path).has_value(); }));
    // Half of the 10 s time-out is the limit, so a transfer that merely ran out cannot pass. The
    // 99 makes a missing log line fail as well.
    EXPECT_LT(secondsOpen(server, path).value_or(99), 5.0);
    RecordProperty("secondsTheServerHeldTheRequest",
                   std::to_string(secondsOpen(server, path).value_or(99)));
    // The condition is never met, so this runs the loop for the full 200 ms and gives a late alert
    // or completion the chance to show up.
    processEventsUntil([] { return false; }, 200);
    EXPECT_TRUE(alerts.shown.empty());
    EXPECT_FALSE(completed);
}

TEST_F(VersionCheck, OnlyAWebAddressNamesTheServer) {
    EXPECT_TRUE(KTVersionManager::versionServerReachable());
    // The .invalid domain does not resolve, yet the address passes: the form of the address
    // decides, not a connection to the host.
    EXPECT_TRUE(KTVersionManager::versionServerReachable("https://fretly-update.invalid"));
    for (const char* server : {"ftp://127.0.0.1", "file:///etc", "127.0.0.1", "not a url", ""})
        EXPECT_FALSE(KTVersionManager::versionServerReachable(server)) << server;
}

} // namespace
