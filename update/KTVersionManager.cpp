#include "update/KTVersionManager.h"

#include "framework/KTAlertPanel.h"
#include "framework/KTBundle.h"
#include "framework/KTFormat.h"
#include "framework/KTLocalizedString.h"
#include "framework/KTLog.h"
#include "framework/KTMainThread.h"
#include "framework/KTNotificationCenter.h"
#include "framework/KTUserDefaults.h"
#include "update/KTFeedDownload.h"
#include "update/KTReleaseFeed.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>
#include <any>
#include <atomic>
#include <cctype>
#include <climits>
#include <cstring>
#include <list>
#include <mutex>
#include <set>
#include <thread>

// What a check found: a feed naming a build, or why there is none.
struct KTVersionManager::Outcome {
    std::optional<std::string> newestVersion; // set when the check succeeded
    KTFetchStatus fetch = KTFetchStatus::Ok;
    long httpStatus = 0;
    enum class Feed { Read, Empty, Malformed, NoVersion } feed = Feed::Read;
};

namespace {

// The preference that turns the check at launch on and off ("Disable" turns
// it off). The preferences store, a layer beside this one, reads the same
// key in its checkForUpdates().
constexpr const char* kCheckForUpdatesKey = "checkForUpdates";

// The workers of all checks. A finished worker is joined when the next
// check starts; stopAll() asks every one to stop and joins it.
class Workers {
public:
    ~Workers() { stop(nullptr); }

    void start(const void* owner, std::function<void(std::stop_token)> body) {
        std::list<Worker> finished;
        {
            std::lock_guard lock(mutex_);
            for (auto it = workers_.begin(); it != workers_.end();) {
                auto next = std::next(it);
                if (*it->done)
                    finished.splice(finished.end(), workers_, it);
                it = next;
            }
            auto done = std::make_shared<std::atomic<bool>>(false);
            workers_.push_back(
                {owner, done, std::jthread([body = std::move(body), done](std::stop_token stop) {
                     body(stop);
                     *done = true;
                 })});
        }
        // `finished` joins its threads here, outside the lock.
    }

    // Asks the workers of `owner` (of every owner, for null) to stop and
    // joins them.
    void stop(const void* owner) {
        std::list<Worker> stopping;
        {
            std::lock_guard lock(mutex_);
            for (auto it = workers_.begin(); it != workers_.end();) {
                auto next = std::next(it);
                if (!owner || it->owner == owner)
                    stopping.splice(stopping.end(), workers_, it);
                it = next;
            }
        }
        for (Worker& worker : stopping)
            worker.thread.request_stop();
        // Each jthread joins as `stopping` goes.
    }

private:
    struct Worker {
        const void* owner;
        std::shared_ptr<std::atomic<bool>> done;
        std::jthread thread;
    };
    std::mutex mutex_;
    std::list<Worker> workers_;
};

Workers& workers() {
    static Workers instance;
    return instance;
}

// Main thread: stops the checks when the event loop ends (aboutToQuit) and,
// as a last resort, when the application object goes away.
void watchApplication() {
    static QCoreApplication* watched = nullptr;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || watched == app)
        return;
    watched = app;
    QObject::connect(app, &QCoreApplication::aboutToQuit, &KTVersionManager::stopAllChecks);
    QObject::connect(app, &QObject::destroyed, &KTVersionManager::stopAllChecks);
}

// A check is running from getVersion until its worker and its main-thread
// answer (if any) have both ended.
struct CheckUnderway {
    std::shared_ptr<KTVersionManager::State> state;
    explicit CheckUnderway(std::shared_ptr<KTVersionManager::State> s);
    ~CheckUnderway();
};

// A setting that would open something else than it is meant to is said
// once per value in a run, whatever the log level.
void refuseSetting(const char* key, const std::string& value, const std::string& instead) {
    static std::mutex mutex;
    static std::set<std::string> refused;
    std::lock_guard lock(mutex);
    if (refused.insert(std::string(key) + "=" + value).second)
        KTLogWarning(KTLogCategory::update, "Refused %@ '%@': using %@", std::string(key), value,
                     instead);
}

// One address and nothing else: local part, "@", domain, with none of the
// characters that would add a header, a body, an attachment or a second
// recipient to the mail ("?", "&", ",", ";", "%") or leave the mail link.
bool isPlainMailAddress(const std::string& address) {
    const size_t at = address.find('@');
    if (at == 0 || at == std::string::npos || at + 1 >= address.size() ||
        address.find('@', at + 1) != std::string::npos)
        return false;
    for (unsigned char c : address)
        if (c <= ' ' || c >= 0x7f || std::strchr("?&,;%/\\:<>\"'()[]", c))
            return false;
    return true;
}

void openInBrowser(const std::string& address) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

using Outcome = KTVersionManager::Outcome;

// Why a check failed, in a sentence the user can act on.
std::string failureReason(const Outcome& outcome) {
    switch (outcome.fetch) {
    case KTFetchStatus::Ok:
        break;
    case KTFetchStatus::CouldNotConnect:
        return KTLocalizedString("Could not connect to the update server.") + " " +
               KTLocalizedString("Make sure you can connect to the Internet, then try again.");
    case KTFetchStatus::HttpError:
        return KTFormat(KTLocalizedString("The update server answered with HTTP status %@."),
                        std::to_string(outcome.httpStatus));
    case KTFetchStatus::TimedOut:
        return KTLocalizedString("The update server did not answer in time.");
    case KTFetchStatus::TooLarge:
        return KTLocalizedString(
            "The answer of the update server is too large for a release list.");
    case KTFetchStatus::TooManyRedirects:
        return KTLocalizedString("The update server redirected the request too many times.");
    case KTFetchStatus::BadCertificate:
        return KTLocalizedString("The certificate of the update server could not be verified.");
    case KTFetchStatus::ConnectionLost:
        return KTLocalizedString("The connection to the update server was lost.");
    case KTFetchStatus::Refused:
        return KTLocalizedString("The address of the update server is not a web address.");
    case KTFetchStatus::Cancelled:
    case KTFetchStatus::Failed:
        return KTLocalizedString("The connection to the update server failed.");
    }
    switch (outcome.feed) {
    case Outcome::Feed::Empty:
        return KTLocalizedString("The update server sent an empty release list.");
    case Outcome::Feed::Malformed:
        return KTLocalizedString("The release list from the update server could not be read.");
    case Outcome::Feed::NoVersion:
    case Outcome::Feed::Read:
        break;
    }
    return KTLocalizedString("The release list from the update server names no version.");
}

} // namespace

struct KTVersionManager::State {
    explicit State(std::string page) : productPage(std::move(page)) {}
    ~State() { KTNotificationCenter::defaultCenter().removeObserver(this); }

    const std::string productPage;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<bool> alertIfCurrent{false};
    std::atomic<int> underway{0};
    mutable std::mutex mutex;
    std::string newestVersion;
    std::function<void()> completion; // main thread only
};

namespace {

CheckUnderway::CheckUnderway(std::shared_ptr<KTVersionManager::State> s) : state(std::move(s)) {
    ++state->underway;
}
CheckUnderway::~CheckUnderway() {
    --state->underway;
}

} // namespace

KTVersionManager::KTVersionManager(std::string productPage)
    : state_(std::make_shared<State>(std::move(productPage))) {
    watchApplication();
    std::weak_ptr<State> weak = state_;
    const void* id = state_.get();
    // Each manager answers the results of its own check only, so a launch
    // check and a check-now that overlap raise one alert each, not two.
    KTNotificationCenter::defaultCenter().addObserver(
        id, kKTDownloadVersionDictFinished, [weak, id](const KTNotification& notification) {
            if (notification.sender != id)
                return;
            if (auto state = weak.lock())
                KTVersionManager(state).downloadVersionDictFinished(notification);
        });
}

KTVersionManager::KTVersionManager(std::shared_ptr<State> state) : state_(std::move(state)) {}

KTVersionManager::~KTVersionManager() = default;

const std::string& KTVersionManager::productPage() const {
    return state_->productPage;
}
bool KTVersionManager::alertIfCurrent() const {
    return state_->alertIfCurrent;
}
void KTVersionManager::setAlertIfCurrent(bool flag) {
    state_->alertIfCurrent = flag;
}
std::string KTVersionManager::newestVersion() const {
    std::lock_guard lock(state_->mutex);
    return state_->newestVersion;
}
bool KTVersionManager::isChecking() const {
    return state_->underway > 0;
}
void KTVersionManager::setCompletionHandler(std::function<void()> handler) {
    state_->completion = std::move(handler);
}
const void* KTVersionManager::checkId() const {
    return state_.get();
}

bool KTVersionManager::versionServerReachable() {
    return versionServerReachable(webServer());
}

bool KTVersionManager::versionServerReachable(const std::string& serverUrl) {
    const QUrl url(QString::fromStdString(serverUrl), QUrl::StrictMode);
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") &&
           !url.host().isEmpty();
}

void KTVersionManager::getVersion(const std::string& feedUrl) {
    auto underway = std::make_shared<CheckUnderway>(state_);
    workers().start(state_.get(), [state = state_, underway, feedUrl](std::stop_token stop) mutable {
        KTVersionManager(state).downloadVersionDictFromURL(feedUrl, stop);
        // Let go of the state before the worker ends: the last holder may
        // be the main thread's answer, not this thread.
        underway.reset();
        state.reset();
    });
}

void KTVersionManager::downloadVersionDictFromURL(const std::string& url, std::stop_token stop) {
    const KTFetchResult download = KTFetchURL(url, {}, stop);
    if (stop.stop_requested())
        return;
    Outcome outcome;
    outcome.fetch = download.status;
    outcome.httpStatus = download.httpStatus;
    if (download.status == KTFetchStatus::Ok) {
        const KTReleaseFeed feed = KTReleaseFeed::fromBytes(download.body);
        if (download.body.empty())
            outcome.feed = Outcome::Feed::Empty;
        else if (!feed.parsed)
            outcome.feed = Outcome::Feed::Malformed;
        else if (!feed.newestVersion)
            outcome.feed = Outcome::Feed::NoVersion;
        else
            outcome.newestVersion = feed.newestVersion;
    }
    // Queued rather than waited for: the worker never blocks on a main
    // thread that may be quitting. Without a main-thread queue the call is
    // dropped, and the check ends with it.
    auto underway = std::make_shared<CheckUnderway>(state_);
    KTMainThread::perform(
        [state = state_, underway, outcome] {
            if (std::this_thread::get_id() != state->mainThread)
                return;
            KTVersionManager(state).finishCheck(outcome);
        },
        false);
}

void KTVersionManager::finishCheck(const Outcome& outcome) {
    if (outcome.newestVersion) {
        KTNotificationCenter::defaultCenter().postNotification(
            kKTDownloadVersionDictFinished, checkId(),
            KTUserInfo{{kKTNewestVersionKey, std::any(*outcome.newestVersion)}});
    } else {
        const std::string reason = failureReason(outcome);
        // The launch check says nothing to the user; the log tells why,
        // whatever the log level.
        KTLogWarning(KTLogCategory::update, "The update check failed: %@", reason);
        if (alertIfCurrent())
            KTRunAlertPanel(KTLocalizedString("Could not check for updates."), reason,
                            KTLocalizedString("OK"));
    }
    if (state_->completion) {
        // The handler may let go of this manager: call a copy.
        const std::function<void()> completion = state_->completion;
        completion();
    }
}

void KTVersionManager::downloadVersionDictFinished(const KTNotification& notification) {
    std::optional<std::string> version;
    if (notification.has(kKTNewestVersionKey))
        version = notification.value<std::string>(kKTNewestVersionKey);
    compareVersions(version);
}

void KTVersionManager::stopAllChecks() {
    workers().stop(nullptr);
}

void KTVersionManager::stopCheck() {
    workers().stop(state_.get());
}

void KTVersionManager::compareVersions(const std::optional<std::string>& version) {
    {
        std::lock_guard lock(state_->mutex);
        state_->newestVersion = version.value_or(std::string());
    }
    const KTBundle& bundle = KTBundle::mainBundle();
    if (integerValue(version) > integerValue(bundle.objectForInfoDictionaryKey("CFBundleVersion")))
        offerNewVersion();
    else if (alertIfCurrent())
        KTRunInformationalAlertPanel(KTLocalizedString("Your Version of Fretly is up to date."),
                                     KTLocalizedString("There is no newer version downloadable."),
                                     KTLocalizedString("OK"));
}

void KTVersionManager::offerNewVersion() {
    // The name users know the application by; the executable's is lower case.
    const std::string name = KTBundle::mainBundle().objectForInfoDictionaryKey("CFBundleName");
    KTAlert alert;
    alert.style = KTAlertStyle::Informational;
    alert.title = KTFormat(KTLocalizedString("A new version of %@ is available!"), name);
    alert.message =
        KTFormat(KTLocalizedString("Please click Download to get the new version of %@."), name);
    alert.defaultButton = KTLocalizedString("Download...");
    alert.alternateButton = KTLocalizedString("Disable");
    alert.otherButton = KTLocalizedString("Remind Me Later");
    // Closing the box is no request to stop checking.
    alert.escapeReturn = KTAlertOtherReturn;
    switch (KTAlertPanel::run(alert)) {
    case KTAlertDefaultReturn:
        openInBrowser(productPage());
        break;
    case KTAlertAlternateReturn:
        KTUserDefaults::standardUserDefaults().setBool(false, kCheckForUpdatesKey);
        break;
    default:
        break;
    }
}

std::string KTVersionManager::webServer() {
    std::string server = KTUserDefaults::standardUserDefaults().stringForKey(kKTWebServerKey);
    while (!server.empty() && server.back() == '/')
        server.pop_back();
    if (server.empty())
        return kKTDefaultWebServer;
    // The website, the download page and the feed open in a browser or go to
    // libcurl: only a web address may stand here (not file:, not a script).
    if (!versionServerReachable(server) || QUrl(QString::fromStdString(server)).hasQuery()) {
        refuseSetting(kKTWebServerKey, server, kKTDefaultWebServer);
        return kKTDefaultWebServer;
    }
    return server;
}

std::string KTVersionManager::releaseFeedUrl() {
    return webServer() + "/Fretly/AppInfo.xml";
}
std::string KTVersionManager::downloadPageUrl() {
    return webServer() + "/Fretly/Downloads.html";
}
std::string KTVersionManager::homePageUrl() {
    return webServer() + "/Fretly";
}

std::string KTVersionManager::supportMail() {
    const std::string address =
        KTUserDefaults::standardUserDefaults().stringForKey(kKTSupportMailKey);
    if (address.empty())
        return kKTDefaultSupportMail;
    if (!isPlainMailAddress(address)) {
        refuseSetting(kKTSupportMailKey, address, kKTDefaultSupportMail);
        return kKTDefaultSupportMail;
    }
    return address;
}
std::string KTVersionManager::supportMailUrl() {
    return "mailto:" + supportMail();
}

int KTVersionManager::integerValue(const std::optional<std::string>& text) {
    if (!text)
        return 0;
    const std::string& s = *text;
    size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    long long value = 0;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
        value = value * 10 + (s[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            break;
    }
    value = negative ? -value : value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}
