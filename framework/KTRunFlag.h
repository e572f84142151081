#pragma once
// A run flag that one thread clears while another waits on it: the waiter
// sleeps between its looks at something else (the reader's sample count)
// and is woken at once when the flag is cleared. Safe from any thread.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

class KTRunFlag {
public:
    explicit KTRunFlag(bool running = true) : running_(running) {}

    bool isSet() const { return running_.load(std::memory_order_acquire); }
    void set(bool running) {
        {
            std::lock_guard lock(mutex_);
            running_.store(running, std::memory_order_release);
        }
        if (!running)
            cleared_.notify_all();
    }
    // Sleeps for `interval` or until the flag is cleared; the flag's state.
    template <typename Rep, typename Period>
    bool sleepWhileSet(std::chrono::duration<Rep, Period> interval) const {
        std::unique_lock lock(mutex_);
        return !cleared_.wait_for(lock, interval, [this] { return !isSet(); });
    }

private:
    std::atomic<bool> running_;
    mutable std::mutex mutex_;
    mutable std::condition_variable cleared_;
};
