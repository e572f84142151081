/*
 * Hands closures from any thread to the one that counts as main, through a process-wide queue
 * object that can be replaced at run time. The free functions take a copy of the installed pointer
 * under a lock and delegate to it. One implementation posts to the Qt event loop; the other keeps
 * closures in a deque that its owner thread drains by pumping. In both, a waiting call made on the
 * main thread runs inline, because blocking there would stop the very loop that has to run it.
 */
#include "framework/KTMainThread.h"

#include "framework/KTLog.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <chrono>

namespace {
// Guards the pointer alone and is released before the queue is used, so a call may itself install
// another queue.
std::mutex queueMutex;
std::shared_ptr<KTMainThreadQueue> installedQueue;
} // namespace

namespace KTMainThread {

void setQueue(std::shared_ptr<KTMainThreadQueue> q) {
    std::lock_guard lock(queueMutex);
    installedQueue = std::move(q);
}

std::shared_ptr<KTMainThreadQueue> queue() {
    std::lock_guard lock(queueMutex);
    // The copy keeps the queue alive for its user even if setQueue replaces it meanwhile.
    return installedQueue;
}

// Without a queue there is no main thread to hand the call to. Running it
// here would do main-thread work on a worker or sound-server thread, and
// keeping it would grow without bound while nobody installs a queue: it is
// dropped, and said so.
void perform(std::function<void()> call, bool waitUntilDone) {
    if (auto q = queue()) {
        q->perform(std::move(call), waitUntilDone);
        return;
    }
    KTLogErrors("No main-thread queue: a call for the main thread was dropped");
    call = nullptr;
}

bool isMainThread() {
    auto q = queue();
    return q ? q->isMainThread() : true;
}

} // namespace KTMainThread

void KTQtMainThreadQueue::perform(std::function<void()> call, bool waitUntilDone) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        KTLogErrors("No event loop: a call for the main thread was dropped");
        return;
    }
    if (waitUntilDone && isMainThread()) {
        call();
        return;
    }
    QMetaObject::invokeMethod(app, std::move(call),
                              waitUntilDone ? Qt::BlockingQueuedConnection : Qt::QueuedConnection);
}

bool KTQtMainThreadQueue::isMainThread() const {
    QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

KTPumpedMainThreadQueue::KTPumpedMainThreadQueue() : owner_(std::this_thread::get_id()) {}

bool KTPumpedMainThreadQueue::isMainThread() const {
    return std::this_thread::get_id() == owner_;
}

void KTPumpedMainThreadQueue::perform(std::function<void()> call, bool waitUntilDone) {
    if (waitUntilDone && isMainThread()) {
        call();
        return;
    }
    if (!waitUntilDone) {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
        queued_.notify_all();
        return;
    }
    // Shared with the closure, which still unlocks the mutex after setting the flag, when the
    // waiter may already have left this frame.
    auto done = std::make_shared<bool>(false);
    auto doneMutex = std::make_shared<std::mutex>();
    auto doneCv = std::make_shared<std::condition_variable>();
    {
        std::lock_guard lock(mutex_);
        calls_.push_back([call = std::move(call), done, doneMutex, doneCv] {
            call();
            std::lock_guard l(*doneMutex);
            *done = true;
            doneCv->notify_all();
        });
        queued_.notify_all();
    }
    std::unique_lock l(*doneMutex);
    // The flag is tested before sleeping, so a call that was pumped before this line is not
    // missed.
    doneCv->wait(l, [&] { return *done; });
}

int KTPumpedMainThreadQueue::pump() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Running the batch without the lock lets a call queue more calls; those wait for the next
        // pump. If one of three calls adds a fourth, this returns 3 and leaves 1.
        batch.swap(calls_);
    }
    for (auto& call : batch)
        call();
    return static_cast<int>(batch.size());
}

bool KTPumpedMainThreadQueue::pumpUntil(const std::function<bool()>& done, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        pump();
        if (done())
            return true;
        // Checked after pumping, so even a timeout of 0 runs the queued calls once.
        if (std::chrono::steady_clock::now() >= deadline)
            return done();
        // Short waits: `done` may turn true without a new call being queued.
        std::unique_lock lock(mutex_);
        queued_.wait_for(lock, std::chrono::milliseconds(5), [&] { return !calls_.empty(); });
    }
}
