#pragma once
// The update check: downloads the release feed from the update server, picks
// the highest build number in it and, on the main thread, offers a newer
// build or (when asked to) says the installed one is current.
//
// One manager per check. The creator need not keep it: the check's worker
// holds the manager's state until the check has ended. The worker is a
// std::jthread that the update checks own together, not a detached thread:
// when the application begins to quit (aboutToQuit), or the application
// object goes away, every check still running is told to stop and joined;
// a transfer in progress ends at once (libcurl's wait wakes on the stop),
// and its result is dropped.
//
// A check that fails (no connection, an HTTP error, a time-out, an answer
// too large, too many redirects, a certificate that does not verify, a
// connection reset, an empty, malformed or version-less feed) says so in one
// alert when alertIfCurrent is on (check now), and only in the log
// otherwise (the launch check). Only a feed that names a build can be
// "up to date".
//
// The check-now button of the preferences window does, on the main thread:
//
//     KTVersionManager manager(KTVersionManager::downloadPageUrl());
//     manager.setAlertIfCurrent(true);
//     manager.setCompletionHandler([] { ... enable the button again ... });
//     manager.getVersion(KTVersionManager::releaseFeedUrl());
//
// The owner of a manager whose check should not outlive it (the launch
// check's owner, in the application) calls stopCheck() when it goes.
//
// Thread contract: construct, setAlertIfCurrent, setCompletionHandler,
// getVersion and compareVersions on the main thread; the getters on any
// thread; downloadVersionDictFromURL runs on the check's worker. The URL
// helpers read the settings store: call them on the main thread and hand the
// addresses to other threads.
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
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

// Posted on the main thread when a feed naming a build was downloaded; the
// sender is the manager's check (KTVersionManager::checkId()), the user-info
// value kKTNewestVersionKey the highest build text of the feed (a std::string).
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
    // on the main thread, failed, or stopped).
    bool isChecking() const;
    // Called on the main thread when a check of this manager has ended and
    // its alert (if any) has been answered. Not called for a check stopped
    // at quit.
    void setCompletionHandler(std::function<void()> handler);
    // Identifies this manager's check as the sender of the notification.
    const void* checkId() const;

    // True when `serverUrl` (by default the "webServer" setting) is a web
    // address the check can use: http or https, with a host. Whether that
    // host resolves and answers is found out by the check itself, on its
    // worker, with libcurl's resolver and time-outs, so that no caller ever
    // waits for a name lookup.
    static bool versionServerReachable();
    static bool versionServerReachable(const std::string& serverUrl);

    // Starts the check of `feedUrl` on a worker of its own.
    void getVersion(const std::string& feedUrl);
    // The worker's body: fetch, parse, pick, and hand the outcome to the
    // main thread. Ends early when `stop` is requested.
    void downloadVersionDictFromURL(const std::string& url, std::stop_token stop = {});
    // The manager's answer to its notification: compareVersions.
    void downloadVersionDictFinished(const KTNotification& notification);
    // Main thread: stores `version` as newestVersion and shows the
    // new-version alert, or the up-to-date alert when alertIfCurrent is on.
    void compareVersions(const std::optional<std::string>& version);

    // Stops this manager's check, if it runs, and waits for its worker; a
    // stopped check says nothing and its completion handler is not called.
    // Main thread.
    void stopCheck();
    // Stops every check still running and waits for their workers. Main
    // thread; called when the application begins to quit.
    static void stopAllChecks();

    // Addresses on the update server named by the "webServer" setting. A
    // setting that is no http or https address with a host (file:, a
    // script, a bare name) or that carries a query reads as the default,
    // said once in the log: these addresses open in the browser.
    static std::string webServer();       // base address, no trailing slash
    static std::string releaseFeedUrl();  // <webServer>/Fretly/AppInfo.xml
    static std::string downloadPageUrl(); // <webServer>/Fretly/Downloads.html
    static std::string homePageUrl();     // <webServer>/Fretly
    // The "supportMail" setting, and a mail link to it. Only one plain
    // address is taken (local part, "@", domain, none of "?&,;%" and the
    // like), so that the link cannot add headers, recipients or an
    // attachment; anything else reads as the default, said once in the log.
    static std::string supportMail();
    static std::string supportMailUrl(); // mailto:<supportMail>

    // The integer value of a build text as the feed and the bundle write it:
    // leading blanks and a sign, then digits up to the first other character
    // ("1.5" is 1, "abc" is 0, none is 0); clamped to the int range.
    static int integerValue(const std::optional<std::string>& text);

    struct State;
    struct Outcome;

private:
    explicit KTVersionManager(std::shared_ptr<State> state);
    void offerNewVersion();
    void finishCheck(const Outcome& outcome);

    // Copies of a manager share its state; the threads of a check hold it too.
    std::shared_ptr<State> state_;
};
