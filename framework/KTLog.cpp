/*
 * Decides whether diagnostics are wanted and writes them as single lines. There are two separate
 * gates: ShouldLog compares a level with a cached preference, while ShouldWarn asks a Qt logging
 * category. KTLogWrite checks neither, so the gate has to come before it. It builds the line on
 * the calling thread and takes the mutex just to deliver it.
 */
#include "framework/KTLog.h"

#include "framework/KTNotificationCenter.h"
#include "framework/KTUserDefaults.h"

#include <QLoggingCategory>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Guards sink(). Both are function-local statics, built on first use, so logging also works while
// other globals are still being initialized.
std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}

KTLogSink& sink() {
    static KTLogSink s;
    return s;
}

std::string processName() {
    static const std::string name = [] {
        std::ifstream comm("/proc/self/comm");
        std::string n;
        std::getline(comm, n);
        return n.empty() ? std::string("fretly") : n;
    }();
    return name;
}

std::string timestamp() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    // The remainder keeps the part within the second, and %03lld pads it: 7 ms prints as ".007".
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    // localtime_r fills our own struct; localtime would share one buffer between threads.
    localtime_r(&t, &tm);
    char buf[48];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    char out[64];
    std::snprintf(out, sizeof out, "%s.%03lld", buf, static_cast<long long>(ms));
    return out;
}

} // namespace

namespace {

// The preference "logLevel", read again whenever the defaults change, so
// that a log call costs one atomic load: no lock and no settings lookup.
std::atomic<int> configuredLevel{0};

void refreshLevel() {
    // Relaxed order is enough because the level stands alone: no other data is published with it.
    configuredLevel.store(KTUserDefaults::standardUserDefaults().integerForKey("logLevel"),
                          std::memory_order_relaxed);
}

int currentLevel() {
    // The static's initializer runs once, and other threads wait for it. Nothing called from
    // inside it may reach ShouldLog on the same thread, since re-entering the initialization is
    // undefined. The token's address serves as the observer's identity and stays valid until the
    // program ends.
    static const bool observing = [] {
        static const char token = 0;
        KTNotificationCenter::defaultCenter().addObserver(
            &token, kUserDefaultsDidChangeNotification,
            [](const KTNotification&) { refreshLevel(); });
        // Read after registering, so that a change made between the two steps is not missed.
        refreshLevel();
        return true;
    }();
    (void)observing;
    return configuredLevel.load(std::memory_order_relaxed);
}

} // namespace

namespace {

// Warnings and above on by default; QT_LOGGING_RULES and the rules files
// of Qt change that.
Q_LOGGING_CATEGORY(appCategory, "fretly.app", QtWarningMsg)
Q_LOGGING_CATEGORY(audioCategory, "fretly.audio", QtWarningMsg)
Q_LOGGING_CATEGORY(analysisCategory, "fretly.analysis", QtWarningMsg)
Q_LOGGING_CATEGORY(tuningCategory, "fretly.tuning", QtWarningMsg)
Q_LOGGING_CATEGORY(prefsCategory, "fretly.prefs", QtWarningMsg)
Q_LOGGING_CATEGORY(updateCategory, "fretly.update", QtWarningMsg)
Q_LOGGING_CATEGORY(viewsCategory, "fretly.views", QtWarningMsg)

const QLoggingCategory& loggingCategory(KTLogCategory category) {
    // Without a default label, compilers can warn when a new category is not handled.
    switch (category) {
    case KTLogCategory::app:
        return appCategory();
    case KTLogCategory::audio:
        return audioCategory();
    case KTLogCategory::analysis:
        return analysisCategory();
    case KTLogCategory::tuning:
        return tuningCategory();
    case KTLogCategory::prefs:
        return prefsCategory();
    case KTLogCategory::update:
        return updateCategory();
    case KTLogCategory::views:
        break;
    }
    return viewsCategory();
}

} // namespace

const char* KTLogCategoryName(KTLogCategory category) {
    return loggingCategory(category).categoryName();
}

bool ShouldWarn(KTLogCategory category) {
    return loggingCategory(category).isWarningEnabled();
}

// With the preference at 1, KTLog (level 1) is written and KTLogErrors (level 2) is not; at 2 both
// are.
bool ShouldLog(int level) {
    const int configured = currentLevel();
    return configured != 0 && configured >= level;
}

void KTLogWrite(const std::string& message) {
    const std::string line = timestamp() + " " + processName() + "[" + std::to_string(getpid()) +
                             ":" + std::to_string(static_cast<long>(syscall(SYS_gettid))) + "] " +
                             message;
    std::lock_guard lock(sinkMutex());
    if (sink()) {
        // Runs with the mutex held, so a sink must not call KTLogWrite or KTSetLogSink: std::mutex
        // cannot be locked twice by one thread.
        sink()(line);
        return;
    }
    // One write per entry so that lines of two threads never interleave.
    const std::string withNewline = line + "\n";
    std::fwrite(withNewline.data(), 1, withNewline.size(), stderr);
    std::fflush(stderr);
}

void KTSetLogSink(KTLogSink s) {
    // Waits for a delivery in progress; once this returns, the old sink is not called again.
    std::lock_guard lock(sinkMutex());
    sink() = std::move(s);
}
