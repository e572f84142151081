/*
 * Posts notifications to a centre, either at once or by a detour over the main thread.
 */
#include "audio/KTNotificationQueue+KTExtensions.h"
#include "framework/KTMainThread.h"

KTNotificationQueue& KTNotificationQueue::defaultQueue() {
    static KTNotificationQueue queue(KTNotificationCenter::defaultCenter());
    return queue;
}

void KTNotificationQueue::enqueueNotificationNow(const KTNotification& notification) {
    center_.postNotification(notification.name, notification.sender, notification.userInfo);
}

void KTNotificationQueue::enqueueNotificationOnMainThreadNow(KTNotification notification) {
    // The closure owns the notification, but holds the queue by pointer, so the queue must outlive
    // it.
    KTMainThread::perform(
        [this, notification = std::move(notification)] { enqueueNotificationNow(notification); },
        false);
}
