/*
 * Delivers named notifications synchronously while observers come and go on other threads. A post
 * copies the matching registrations under the centre's lock, then calls them in turn without it.
 * Each registration has its own lock, which guards whether it is alive and which threads are
 * inside its callback; removal takes the entries out first, then marks each dead and waits on that
 * record.
 */
#include "framework/KTNotificationCenter.h"

#include <algorithm>

KTNotificationCenter& KTNotificationCenter::defaultCenter() {
    static KTNotificationCenter center;
    return center;
}

void KTNotificationCenter::addObserver(const void* observer, const std::string& name,
                                       Callback callback) {
    std::lock_guard lock(mutex_);
    // Duplicates are kept: an observer added twice for one name is called twice per post.
    entries_.push_back({observer, name, std::make_shared<Registration>(std::move(callback))});
}

void KTNotificationCenter::removeObserver(const void* observer) {
    // Collected so that the wait below happens without the centre's lock, which a running callback
    // may need to finish.
    std::vector<std::shared_ptr<Registration>> removed;
    {
        std::lock_guard lock(mutex_);
        std::erase_if(entries_, [&](Entry& e) {
            if (e.observer != observer)
                return false;
            removed.push_back(e.registration);
            return true;
        });
    }
    const auto self = std::this_thread::get_id();
    for (const auto& r : removed) {
        std::unique_lock lock(r->mutex);
        r->alive = false;
        r->finished.wait(lock, [&] {
            return std::all_of(r->running.begin(), r->running.end(),
                               [&](std::thread::id t) { return t == self; });
        });
    }
}

// Runs the callback unless the registration was removed, noting the thread
// inside it for removeObserver.
void KTNotificationCenter::call(Registration& r, const KTNotification& note) {
    const auto self = std::this_thread::get_id();
    {
        std::lock_guard lock(r.mutex);
        if (!r.alive)
            return;
        // Noted under the same lock as the check, so removeObserver either sees this thread or
        // stops the call.
        r.running.push_back(self);
    }
    struct Leave {
        Registration& r;
        std::thread::id self;
        ~Leave() {
            std::lock_guard lock(r.mutex);
            // Erases one occurrence only: a nested post on this thread leaves the outer call's
            // entry in place.
            r.running.erase(std::find(r.running.begin(), r.running.end(), self));
            r.finished.notify_all();
        }
    } leave{r, self};
    r.callback(note);
}

void KTNotificationCenter::postNotification(const std::string& name, const void* sender,
                                            KTUserInfo userInfo) {
    // Callbacks run without the centre's lock so that they may use the
    // centre; an observer removed by an earlier callback of this post is
    // skipped.
    std::vector<std::shared_ptr<Registration>> targets;
    {
        std::lock_guard lock(mutex_);
        for (const Entry& e : entries_)
            if (e.name == name)
                targets.push_back(e.registration);
    }
    const KTNotification note{name, sender, std::move(userInfo)};
    for (const auto& target : targets)
        call(*target, note);
}
