/*
 * Tests how work handed over from another thread reaches the main thread, first through a queue
 * that the test drains by hand and then through one drained by the Qt event loop. In both, perform
 * takes a callable and a flag that says whether the caller waits until it has run. The static
 * KTMainThread functions go through the queue last given to setQueue, which is state of the whole
 * process, so the tests that use them set or clear it themselves.
 */
#include "framework/KTMainThread.h"

#include <QCoreApplication>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {

TEST(KTPumpedMainThreadQueue, QueuedCallsRunOnlyWhenPumpedAndKeepTheirArgument) {
    KTPumpedMainThreadQueue queue;
    std::weak_ptr<int> watch;
    int result = 0;
    // The worker is joined before the checks, so its own reference to the argument is gone and the
    // queued closure alone keeps it alive.
    std::thread([&] {
        auto argument = std::make_shared<int>(7);
        watch = argument;
        queue.perform([argument, &result] { result = *argument; }, false);
    }).join();
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(watch.expired());
    // pump returns the number of calls it ran, and has destroyed the closure by then, which lets
    // the weak pointer expire.
    EXPECT_EQ(queue.pump(), 1);
    EXPECT_EQ(result, 7);
    EXPECT_TRUE(watch.expired());
}

TEST(KTPumpedMainThreadQueue, WaitingCallerBlocksUntilTheCallReturns) {
    KTPumpedMainThreadQueue queue;
    std::atomic<bool> returned{false};
    bool ranOnMain = false;
    std::thread worker([&] {
        queue.perform([&] { ranOnMain = queue.isMainThread(); }, true);
        returned = true;
    });
    // Joining first would deadlock, because the worker stays blocked in perform until this thread
    // pumps.
    EXPECT_TRUE(queue.pumpUntil([&] { return returned.load(); }, 5000));
    worker.join();
    EXPECT_TRUE(ranOnMain);
    queue.perform([&] { ranOnMain = false; }, true); // on the main thread: runs at once
    EXPECT_FALSE(ranOnMain);
}

// A sound-server thread that announces a change before any queue exists must
// not run main-thread work itself, nor wait for a main thread that is not
// there.
TEST(KTMainThreadPerform, WithoutAQueueACallIsDroppedAndNeverRunsOnTheCaller) {
    KTMainThread::setQueue(nullptr);
    std::atomic<int> ran{0};
    std::weak_ptr<int> watch;
    std::thread([&] {
        auto argument = std::make_shared<int>(1);
        watch = argument;
        KTMainThread::perform([&ran, argument] { ran += *argument; }, false);
        KTMainThread::perform([&ran] { ran += 10; }, true); // returns: nobody would answer
    }).join();
    EXPECT_EQ(ran.load(), 0);
    EXPECT_TRUE(watch.expired()) << "the dropped call keeps nothing alive";
}

TEST(KTQtMainThreadQueue, RunsCallsOnTheEventLoopThread) {
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name};
    QCoreApplication app(argc, argv);
    auto queue = std::make_shared<KTQtMainThreadQueue>();
    KTMainThread::setQueue(queue);
    std::atomic<int> order{0};
    int queuedAt = 0, waitedAt = 0;
    bool waitedOnMain = false;
    std::thread worker([&] {
        KTMainThread::perform([&] { queuedAt = ++order; }, false);
        KTMainThread::perform(
            [&] {
                waitedOnMain = KTMainThread::isMainThread();
                waitedAt = ++order;
            },
            true);
        KTMainThread::perform([&] { app.quit(); }, false);
    });
    // Ends the loop after five seconds if the worker's quit never arrives.
    QTimer::singleShot(5000, &app, &QCoreApplication::quit);
    app.exec();
    worker.join();
    // Uninstalls the process-wide queue before app is destroyed, so that no later test posts to an
    // event loop that is gone.
    KTMainThread::setQueue(nullptr);
    EXPECT_EQ(queuedAt, 1);
    EXPECT_EQ(waitedAt, 2);
    EXPECT_TRUE(waitedOnMain);
}

} // namespace
