#pragma once
// In-process notifications. Observers register for a name (from any sender)
// and are removed all at once; a post calls every matching observer
// synchronously on the posting thread. Safe to use from several threads; an
// observer may post, add or remove observers from inside its callback.
#include <any>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using KTUserInfo = std::map<std::string, std::any>;

struct KTNotification {
    std::string name;
    const void* sender = nullptr;
    KTUserInfo userInfo;

    // The user-info value of `key` as T, or `fallback` when absent or of
    // another type.
    template <typename T> T value(const std::string& key, T fallback = T{}) const {
        auto it = userInfo.find(key);
        if (it == userInfo.end())
            return fallback;
        if (const T* v = std::any_cast<T>(&it->second))
            return *v;
        return fallback;
    }
    bool has(const std::string& key) const { return userInfo.count(key) != 0; }
};

class KTNotificationCenter {
public:
    using Callback = std::function<void(const KTNotification&)>;

    static KTNotificationCenter& defaultCenter();

    // `observer` identifies the registration for removeObserver; it is never
    // dereferenced.
    void addObserver(const void* observer, const std::string& name, Callback callback);
    // Once it returns, no callback of `observer` runs or will run: it waits
    // for callbacks running on other threads (so an observer may remove
    // itself in its destructor), but not for one running on this thread (so
    // a callback may remove its own observer).
    void removeObserver(const void* observer);
    void postNotification(const std::string& name, const void* sender = nullptr,
                          KTUserInfo userInfo = {});

private:
    // One registration, shared with the posts that are calling it.
    struct Registration {
        explicit Registration(Callback c) : callback(std::move(c)) {}
        const Callback callback;
        std::mutex mutex;
        std::condition_variable finished;
        bool alive = true;
        std::vector<std::thread::id> running; // threads inside the callback
    };
    struct Entry {
        const void* observer;
        std::string name;
        std::shared_ptr<Registration> registration;
    };
    static void call(Registration& registration, const KTNotification& note);
    std::mutex mutex_;
    std::vector<Entry> entries_;
};
