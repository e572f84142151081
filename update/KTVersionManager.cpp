#include "update/KTVersionManager.h"

#include "framework/KTAlertPanel.h"
#include "framework/KTBundle.h"
#include "framework/KTFormat.h"
#include "framework/KTLocalizedString.h"
#include "framework/KTMainThread.h"
#include "framework/KTNotificationCenter.h"
#include "framework/KTThread.h"
#include "framework/KTUserDefaults.h"
#include "update/KTFeedDownload.h"
#include "update/KTHostResolver.h"
#include "update/KTReleaseFeed.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>
#include <atomic>
#include <cctype>
#include <climits>
#include <mutex>
#include <thread>

namespace {

constexpr std::chrono::milliseconds kReachabilityTimeout{2000};
// The preference that turns the check at launch on and off ("Disable" turns
// it off). The preferences store, a layer beside this one, reads the same
// key in its checkForUpdates().
constexpr const char* kCheckForUpdatesKey = "checkForUpdates";

// The gate between check threads and the rest of the process. Once the
// application has begun to quit it is closed: transfers still running are
// cancelled, their results dropped, and their threads touch nothing outside
// their own state (the notification centre and the main-thread queue may be
// gone by the time they wake). Never destroyed, since those threads may
// outlive every static object.
struct Gate {
    std::mutex mutex;
    std::atomic<bool> closed{false};
    QCoreApplication* watched = nullptr; // main thread only
};

Gate& gate() {
    static Gate* instance = new Gate;
    return *instance;
}

void closeGate() {
    std::lock_guard lock(gate().mutex);
    gate().closed = true;
}

// Main thread: closes the gate when the event loop ends (aboutToQuit) and,
// as a last resort, when the application object goes away.
void watchApplication() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || gate().watched == app)
        return;
    gate().watched = app;
    QObject::connect(app, &QCoreApplication::aboutToQuit, closeGate);
    QObject::connect(app, &QObject::destroyed, closeGate);
}

// A check is running from getVersion until its download thread and its
// main-thread answer (if any) have both ended.
struct CheckUnderway {
    std::shared_ptr<KTVersionManager::State> state;
    explicit CheckUnderway(std::shared_ptr<KTVersionManager::State> s);
    ~CheckUnderway();
};

void openInBrowser(const std::string& address) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

} // namespace

struct KTVersionManager::State {
    explicit State(std::string page) : productPage(std::move(page)) {}
    ~State() {
        std::lock_guard lock(gate().mutex);
        if (!gate().closed)
            KTNotificationCenter::defaultCenter().removeObserver(this);
    }

    const std::string productPage;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<bool> alertIfCurrent{false};
    std::atomic<int> underway{0};
    mutable std::mutex mutex;
    std::string newestVersion;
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
const void* KTVersionManager::checkId() const {
    return state_.get();
}

bool KTVersionManager::versionServerReachable() {
    return versionServerReachable(webServer());
}

bool KTVersionManager::versionServerReachable(const std::string& serverUrl) {
    const QUrl url(QString::fromStdString(serverUrl), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https"))
        return false;
    return KTHostResolves(url.host().toStdString(), kReachabilityTimeout);
}

void KTVersionManager::getVersion(const std::string& feedUrl) {
    auto underway = std::make_shared<CheckUnderway>(state_);
    KTDetachNewThread([state = state_, underway, feedUrl] {
        KTVersionManager(state).downloadVersionDictFromURL(feedUrl);
    });
}

void KTVersionManager::downloadVersionDictFromURL(const std::string& url) {
    const KTFetchResult download = KTFetchURL(url, {}, &gate().closed);
    if (download.status != KTFetchStatus::Ok || download.body.empty())
        return;
    const KTReleaseFeed feed = KTReleaseFeed::fromBytes(download.body);
    if (!feed.parsed)
        return;
    KTUserInfo info;
    if (feed.newestVersion)
        info[kKTNewestVersionKey] = *feed.newestVersion;
    std::lock_guard lock(gate().mutex);
    if (!gate().closed)
        KTNotificationCenter::defaultCenter().postNotification(kKTDownloadVersionDictFinished,
                                                               checkId(), std::move(info));
}

void KTVersionManager::downloadVersionDictFinished(const KTNotification& notification) {
    std::optional<std::string> version;
    if (notification.has(kKTNewestVersionKey))
        version = notification.value<std::string>(kKTNewestVersionKey);
    // Queued rather than waited for: the result keeps the manager's state
    // alive until it has been answered, and a download thread never blocks
    // on a main thread that may be quitting.
    auto underway = std::make_shared<CheckUnderway>(state_);
    KTMainThread::perform(
        [state = state_, underway, version] {
            // After the gate closed, or when the queue ran the call on the
            // calling thread because the application is gone: drop it.
            if (gate().closed || std::this_thread::get_id() != state->mainThread)
                return;
            KTVersionManager(state).compareVersions(version);
        },
        false);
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
    return server.empty() ? kKTDefaultWebServer : server;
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
    std::string address = KTUserDefaults::standardUserDefaults().stringForKey(kKTSupportMailKey);
    return address.empty() ? kKTDefaultSupportMail : address;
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
