#pragma once
// A timer that fires on the main event loop every `intervalMs` until
// invalidated (or destroyed). Main thread only.
#include <functional>
#include <memory>

class QTimer;

class KTRepeatingTimer {
public:
    KTRepeatingTimer(int intervalMs, std::function<void()> fire);
    ~KTRepeatingTimer();
    KTRepeatingTimer(const KTRepeatingTimer&) = delete;
    KTRepeatingTimer& operator=(const KTRepeatingTimer&) = delete;

    void invalidate();
    // Starts an invalidated timer again; its next tick comes one interval
    // from now. Nothing happens while it is still running.
    void resume();
    bool isValid() const;
    int interval() const;
    // Runs the callback once now, as a tick of the timer would (tests use it).
    void fire();

private:
    std::unique_ptr<QTimer> timer_;
    std::function<void()> fire_;
};
