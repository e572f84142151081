#include "framework/KTNotificationCenter.h"

KTNotificationCenter& KTNotificationCenter::defaultCenter() {
    static KTNotificationCenter center;
    return center;
}

void KTNotificationCenter::addObserver(const void* observer, const std::string& name,
                                       Callback callback) {
    std::lock_guard lock(mutex_);
    entries_.push_back({observer, name, std::make_shared<Callback>(std::move(callback)),
                        std::make_shared<std::atomic<bool>>(true)});
}

void KTNotificationCenter::removeObserver(const void* observer) {
    std::lock_guard lock(mutex_);
    std::erase_if(entries_, [observer](Entry& e) {
        if (e.observer != observer)
            return false;
        *e.alive = false;
        return true;
    });
}

void KTNotificationCenter::postNotification(const std::string& name, const void* sender,
                                            KTUserInfo userInfo) {
    // Callbacks run without the lock so that they may use the centre; an
    // observer removed by an earlier callback of this post is skipped.
    std::vector<std::pair<std::shared_ptr<Callback>, std::shared_ptr<std::atomic<bool>>>> targets;
    {
        std::lock_guard lock(mutex_);
        for (const Entry& e : entries_)
            if (e.name == name)
                targets.emplace_back(e.callback, e.alive);
    }
    const KTNotification note{name, sender, std::move(userInfo)};
    for (auto& [callback, alive] : targets)
        if (*alive)
            (*callback)(note);
}
