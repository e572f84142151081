#pragma once
// Calls handed to the main thread. The application installs a queue backed by
// the Qt event loop; tests install a KTPumpedMainThreadQueue and run the
// queued calls themselves, so that no event loop is needed.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class KTMainThreadQueue {
public:
    virtual ~KTMainThreadQueue() = default;
    // Runs `call` on the main thread. With `waitUntilDone` the caller blocks
    // until it has returned (it runs at once when called on the main thread).
    virtual void perform(std::function<void()> call, bool waitUntilDone) = 0;
    virtual bool isMainThread() const = 0;
};

namespace KTMainThread {
void setQueue(std::shared_ptr<KTMainThreadQueue> queue);
std::shared_ptr<KTMainThreadQueue> queue();
// Hands `call` to the installed queue. Without a queue the call is never run
// on the caller's thread: it is dropped (destroyed unrun) and logged at
// level 2, and a waiting caller returns at once.
void perform(std::function<void()> call, bool waitUntilDone);
bool isMainThread();
} // namespace KTMainThread

// Posts to the Qt event loop of QCoreApplication's thread.
class KTQtMainThreadQueue : public KTMainThreadQueue {
public:
    void perform(std::function<void()> call, bool waitUntilDone) override;
    bool isMainThread() const override;
};

// Queued calls wait until the owner thread (the one that made the queue)
// calls pump(). For tests.
class KTPumpedMainThreadQueue : public KTMainThreadQueue {
public:
    KTPumpedMainThreadQueue();
    void perform(std::function<void()> call, bool waitUntilDone) override;
    bool isMainThread() const override;
    // Runs the calls queued so far; returns how many ran.
    int pump();
    // Pumps until `done` answers true or `timeoutMs` passes; true when done.
    bool pumpUntil(const std::function<bool()>& done, int timeoutMs);

private:
    std::thread::id owner_;
    std::mutex mutex_;
    std::condition_variable queued_;
    std::deque<std::function<void()>> calls_;
};
