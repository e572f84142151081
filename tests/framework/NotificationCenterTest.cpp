/*
 * Checks how a notification centre delivers posts to callbacks registered under an observer's
 * address and a name. Posting runs the matching callbacks synchronously on the posting thread, so
 * results can be read once postNotification has returned or its thread is joined. Removal goes by
 * the observer's address, and is tried from inside a callback, during a callback on another
 * thread, and amid concurrent posts.
 */
#include "framework/KTNotificationCenter.h"

#include <atomic>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

TEST(KTNotificationCenter, DeliversByNameFromAnySenderOnThePostingThread) {
    KTNotificationCenter center;
    int observer = 0;
    std::vector<std::string> seen;
    std::thread::id deliveredOn;
    center.addObserver(&observer, "A", [&](const KTNotification& n) {
        // A post without a "string" entry reads as the fallback, so the second delivery is
        // recorded as "A:-1".
        seen.push_back(n.name + ":" + std::to_string(n.value<int>("string", -1)));
        deliveredOn = std::this_thread::get_id();
    });
    int senderA = 0, senderB = 0;
    center.postNotification("A", &senderA, {{"string", 3}});
    center.postNotification("B", &senderA);
    std::thread([&] { center.postNotification("A", &senderB); }).join();
    EXPECT_EQ(seen, (std::vector<std::string>{"A:3", "A:-1"}));
    EXPECT_NE(deliveredOn, std::this_thread::get_id());
}

TEST(KTNotificationCenter, RemoveObserverDropsAllItsRegistrations) {
    KTNotificationCenter center;
    int observer = 0, other = 0, calls = 0, otherCalls = 0;
    center.addObserver(&observer, "A", [&](const KTNotification&) { ++calls; });
    center.addObserver(&observer, "B", [&](const KTNotification&) { ++calls; });
    center.addObserver(&other, "A", [&](const KTNotification&) { ++otherCalls; });
    center.removeObserver(&observer);
    center.postNotification("A");
    center.postNotification("B");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(otherCalls, 1);
}

TEST(KTNotificationCenter, ObserverMayRemoveItselfAndOthersWhileBeingCalled) {
    KTNotificationCenter center;
    int first = 0, second = 0, secondCalls = 0;
    center.addObserver(&first, "A", [&](const KTNotification&) {
        // Removing the observer whose callback is running must not wait for that callback, or it
        // would deadlock on itself. The second observer is still due in the post under way and has
        // to be skipped.
        center.removeObserver(&first);
        center.removeObserver(&second);
        center.postNotification("nested");
    });
    center.addObserver(&second, "A", [&](const KTNotification&) { ++secondCalls; });
    center.postNotification("A");
    center.postNotification("A");
    EXPECT_EQ(secondCalls, 0);
}

// An observer that removes itself (in its destructor, say) while another
// thread is inside its callback must be able to go away once the removal
// returns: the removal waits for that callback.
TEST(KTNotificationCenter, RemoveObserverWaitsForACallbackRunningOnAnotherThread) {
    KTNotificationCenter center;
    int observer = 0;
    std::promise<void> entered, release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> callbackDone{false};
    center.addObserver(&observer, "A", [&](const KTNotification&) {
        entered.set_value();
        released.wait();
        callbackDone = true;
    });
    std::thread poster([&] { center.postNotification("A"); });
    // Makes sure the callback is running before the removal starts; it then stays inside until
    // release is set.
    entered.get_future().wait();
    auto removal = std::async(std::launch::async, [&] {
        center.removeObserver(&observer);
        return callbackDone.load();
    });
    // The callback cannot finish yet, so a removal that is ready now did not wait for it.
    EXPECT_EQ(removal.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    release.set_value();
    EXPECT_TRUE(removal.get()) << "returned before the running callback had finished";
    poster.join();
}

TEST(KTNotificationCenter, ConcurrentPostsAndRegistrations) {
    KTNotificationCenter center;
    std::atomic<int> calls{0};
    int observer = 0;
    center.addObserver(&observer, "tick", [&](const KTNotification&) { ++calls; });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // Each thread has a local of its own, so removing that address leaves the "tick"
            // observer and the other threads' registrations in place.
            int local = t;
            for (int i = 0; i < 500; ++i) {
                center.addObserver(&local, "other", [](const KTNotification&) {});
                center.postNotification("tick");
                center.removeObserver(&local);
            }
        });
    for (auto& t : threads)
        t.join();
    // 4 threads with 500 posts each: a lost or doubled delivery changes the sum.
    EXPECT_EQ(calls.load(), 2000);
}

} // namespace
