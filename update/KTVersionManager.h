#pragma once
// The update check: downloads the release feed from the update server, picks
// the highest build number in it and, on the main thread, offers a newer
// build or (when asked to) says the installed one is current.
//
// One manager per check. The creator need not keep it: the threads of a
// check hold the manager's state until the check has ended, and a check
// whose download or parsing fails ends without a word. Quitting never waits
// for a check; results that arrive after the application has begun to quit
// are dropped.
//
// The check-now button of the preferences window does, on the main thread:
//
//     KTVersionManager manager(KTVersionManager::downloadPageUrl());
//     manager.setAlertIfCurrent(true);
//     if (!KTVersionManager::versionServerReachable())
//         ... show its own "Could not connect" alert and stop ...
//     manager.getVersion(KTVersionManager::releaseFeedUrl());
//
// Thread contract: construct, setAlertIfCurrent and compareVersions on the
// main thread; getVersion, versionServerReachable and the getters on any
// thread; downloadVersionDictFromURL runs on the download thread that
// getVersion starts. The URL helpers read the settings store: call them on
// the main thread and hand the addresses to other threads.
#include <memory>
#include <optional>
#include <string>

struct KTNotification;

// Setting with the update server's base address, scheme included
// ("https://fretly-tuner.org", or "http://127.0.0.1:8080" for a local test
// server). The release feed, the download page and the home page live on it.
inline constexpr const char* kKTWebServerKey = "webServer";
inline constexpr const char* kKTDefaultWebServer = "https://fretly-tuner.org";
// Setting with the support mail address the about box writes to.
inline constexpr const char* kKTSupportMailKey = "supportMail";
inline constexpr const char* kKTDefaultSupportMail = "support@fretly-tuner.org";

// Posted on the download thread when a feed was downloaded and parsed; the
// sender is the manager's check (KTVersionManager::checkId()), the user-info
// value kKTNewestVersionKey the highest build text of the feed (a std::string,
// absent when the feed names none).
inline constexpr const char* kKTDownloadVersionDictFinished = "downloadVersionDictFinished";
inline constexpr const char* kKTNewestVersionKey = "newestVersion";

class KTVersionManager {
public:
    // initWithProductPage: `productPage` is the page "Download..." opens.
    explicit KTVersionManager(std::string productPage);
    ~KTVersionManager();
    KTVersionManager(const KTVersionManager&) = default;
    KTVersionManager& operator=(const KTVersionManager&) = default;

    const std::string& productPage() const;
    // When on, a check that finds no newer build says so in an alert.
    // Off by default (the launch check).
    bool alertIfCurrent() const;
    void setAlertIfCurrent(bool flag);
    // The highest build text of the last feed compared; empty before that
    // and when the feed named none.
    std::string newestVersion() const;
    // True from getVersion until the check has ended (compared and answered
    // on the main thread, or failed).
    bool isChecking() const;
    // Identifies this manager's check as the sender of the notification.
    const void* checkId() const;

    // True when the host of the "webServer" setting (or of `serverUrl`)
    // resolves within a short time-out (two seconds). A resolver that hangs
    // costs the caller no more than that.
    static bool versionServerReachable();
    static bool versionServerReachable(const std::string& serverUrl);

    // Starts the download of `feedUrl` on a new detached thread.
    void getVersion(const std::string& feedUrl);
    // The download thread's body: fetch, parse, pick, post the notification.
    void downloadVersionDictFromURL(const std::string& url);
    // The manager's answer to its notification: compareVersions on the main
    // thread.
    void downloadVersionDictFinished(const KTNotification& notification);
    // Main thread: stores `version` as newestVersion and shows the
    // new-version alert, or the up-to-date alert when alertIfCurrent is on.
    void compareVersions(const std::optional<std::string>& version);

    // Addresses on the update server named by the "webServer" setting.
    static std::string webServer();       // base address, no trailing slash
    static std::string releaseFeedUrl();  // <webServer>/Fretly/AppInfo.xml
    static std::string downloadPageUrl(); // <webServer>/Fretly/Downloads.html
    static std::string homePageUrl();     // <webServer>/Fretly
    // The "supportMail" setting, and a mail link to it.
    static std::string supportMail();
    static std::string supportMailUrl(); // mailto:<supportMail>

    // The integer value of a build text as the feed and the bundle write it:
    // leading blanks and a sign, then digits up to the first other character
    // ("1.5" is 1, "abc" is 0, none is 0); clamped to the int range.
    static int integerValue(const std::optional<std::string>& text);

    struct State;

private:
    explicit KTVersionManager(std::shared_ptr<State> state);
    void offerNewVersion();

    // Copies of a manager share its state; the threads of a check hold it too.
    std::shared_ptr<State> state_;
};
