#pragma once
// In-process notifications. Observers register for a name (from any sender)
// and are removed all at once; a post calls every matching observer
// synchronously on the posting thread. Safe to use from several threads; an
// observer may post, add or remove observers from inside its callback.
#include <any>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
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
    void removeObserver(const void* observer);
    void postNotification(const std::string& name, const void* sender = nullptr,
                          KTUserInfo userInfo = {});

private:
    struct Entry {
        const void* observer;
        std::string name;
        std::shared_ptr<Callback> callback;
        std::shared_ptr<std::atomic<bool>> alive;
    };
    std::mutex mutex_;
    std::vector<Entry> entries_;
};
