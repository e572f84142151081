#pragma once
// The notification queue of the audio layer: its listeners run on threads of
// the hardware layer and hand each notification to the main thread here, so
// that every observer runs on the main thread.
#include "framework/KTNotificationCenter.h"

class KTNotificationQueue {
public:
    explicit KTNotificationQueue(KTNotificationCenter& center) : center_(center) {}
    // The queue of the default notification centre.
    static KTNotificationQueue& defaultQueue();

    // Posts `notification` to the queue's centre before returning.
    void enqueueNotificationNow(const KTNotification& notification);
    // Has enqueueNotificationNow run on the main thread without waiting for
    // it. Safe to call from any thread.
    void enqueueNotificationOnMainThreadNow(KTNotification notification);

private:
    KTNotificationCenter& center_;
};
