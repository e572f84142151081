// The controller's subscriptions and the dispatch of tuning results to the
// views through the view-update notification.
#include "app/KTAppController.h"
#include "audio/KTAudioDevice.h"
#include "audio/KTAudioNotifications.h"
#include "framework/KTLog.h"
#include "framework/KTMainThread.h"
#include "framework/KTNotificationCenter.h"
#include "framework/KTUserDefaults.h"
#include "tuning/KTViewUpdate.h"
#include "tuning/worker/KTTuningResult.h"

#include <QButtonGroup>

// All subscriptions are made under this object as the observer, which is what lets
// deregisterNotifications drop them with one call.
void KTAppController::registerNotifications() {
    auto& center = KTNotificationCenter::defaultCenter();
    center.addObserver(this, kKTAudioHardwareDeviceListDidChange,
                       [this](const KTNotification& n) { audioHardwareDeviceListDidChange(n); });
    center.addObserver(this, kKTAudioPropertyVolumeScalarDidChange,
                       [this](const KTNotification& n) { audioPropertyVolumeScalarDidChange(n); });
    center.addObserver(this, kKTViewsShouldUpdate,
                       [this](const KTNotification& n) { updateViewWithNotification(n); });
    // Preferences may be written on any thread; the controller works on the main one.
    std::weak_ptr<int> alive = lifeToken_;
    center.addObserver(this, kUserDefaultsDidChangeNotification,
                       [this, alive](const KTNotification&) {
                           if (KTMainThread::isMainThread())
                               return preferencesDidChange();
                           // The queued call may run after the controller has gone. It therefore
                           // tests the weak token before it touches any member.
                           KTMainThread::perform(
                               [this, alive] {
                                   if (alive.lock())
                                       preferencesDidChange();
                               },
                               false);
                       });
}

void KTAppController::deregisterNotifications() {
    KTNotificationCenter::defaultCenter().removeObserver(this);
}

// The steps of a result are copied into the update unconverted, so both types must use the same
// value for "no pitch".
static_assert(KTViewUpdate::kNoPitch == KTPitchEstimator::kNoPitch);

// Turns one result into what the views need, read according to the mode at this moment, and posts
// it; updateViewWithNotification does the drawing.
void KTAppController::updateViewsWithTuningResult(const std::shared_ptr<KTTuningResult>& result) {
    KTViewUpdate update;
    update.frequency = result->frequency();
    if (isInAutomode_) {
        update.string = result->autoNote();
        update.steps = result->autoDifference();
    } else {
        // In manual mode the string shown is the user's choice, whatever was heard, and the steps
        // are measured against that string.
        update.string = static_cast<int>(selectedGuitarString());
        update.steps = result->differenceForGuitarNote();
    }
    // The spectrum is copied only while its panel is open, which keeps the other updates small.
    if (isAmplitudesWindowShown_)
        update.amplitudes = result->amplitudes();
    KTLogWithLogLevel(9, "View update: string %d steps %f", update.string, update.steps);
    KTPostViewUpdate(this, update);
}

void KTAppController::updateViewWithNotification(const KTNotification& notification) {
    const KTViewUpdate update = KTViewUpdate::fromNotification(notification);
    // In full screen the string buttons are left as they are. In automatic mode this is how the
    // heard string lights up, without changing the user's selection.
    if (!fullscreenOn_ && stringMatrix_)
        selectStringCell(update.string);
    showReading(update.string, update.steps);
    // Cheap to call for each reading, as the icon is redrawn only when the line's rounded position
    // changes.
    if (isInDockTuning_)
        drawApplicationIconForSteps(update.steps);
}
