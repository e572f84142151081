// The controller's subscriptions and the dispatch of tuning results to the
// views through the view-update notification.
#include "KTAppController.h"
#include "KTAudioDevice.h"
#include "KTLog.h"
#include "KTNotificationCenter.h"
#include "KTTuningResult.h"
#include "Notifications.h"

#include <QButtonGroup>

void KTAppController::registerNotifications() {
    auto& center = KTNotificationCenter::defaultCenter();
    center.addObserver(this, kKTAudioHardwareDeviceListDidChange,
                       [this](const KTNotification& n) { audioHardwareDeviceListDidChange(n); });
    center.addObserver(this, kKTAudioPropertyVolumeScalarDidChange,
                       [this](const KTNotification& n) { audioPropertyVolumeScalarDidChange(n); });
    center.addObserver(this, kKTViewsShouldUpdate,
                       [this](const KTNotification& n) { updateViewWithNotification(n); });
}

void KTAppController::deregisterNotifications() {
    KTNotificationCenter::defaultCenter().removeObserver(this);
}

void KTAppController::updateViewsWithTuningResult(const std::shared_ptr<KTTuningResult>& result) {
    KTUserInfo info;
    if (isInAutomode_) {
        info["string"] = result->autoNote();
        info["steps"] = result->autoDifference();
    } else {
        info["string"] = static_cast<int>(selectedGuitarString());
        info["steps"] = result->differenceForGuitarNote();
    }
    if (isAmplitudesWindowShown_ && result->amplitudes())
        info["amplitudes"] = *result->amplitudes();
    KTLogWithLogLevel(9, "View update: string %d steps %f", std::any_cast<int>(info["string"]),
                      std::any_cast<float>(info["steps"]));
    KTNotificationCenter::defaultCenter().postNotification(kKTViewsShouldUpdate, this,
                                                           std::move(info));
}

void KTAppController::updateViewWithNotification(const KTNotification& notification) {
    const int string = notification.value<int>("string", 0);
    if (!fullscreenOn_ && stringMatrix_)
        selectStringCell(string);
    showReading(string, notification.value<float>("steps", 0.0f));
}
