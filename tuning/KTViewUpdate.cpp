/*
 * Carries one tuning result through the notification centre: the sender's struct is packed into a
 * keyed map, posted, and unpacked again by the observer. Optional parts are left out of the map
 * when absent, and reading restores them as absent, so both directions must agree on keys and
 * exact value types.
 */
#include "tuning/KTViewUpdate.h"

#include <cmath>

bool KTSpectrumScale::known() const {
    // NaN already fails the comparisons; the finite checks are there for infinity. A first bin at
    // 0 Hz is valid, a width of 0 is not.
    return binWidth > 0.0f && firstFrequency >= 0.0f && std::isfinite(binWidth) &&
           std::isfinite(firstFrequency);
}

bool KTViewUpdate::hasPitch() const {
    return frequency > kNoPitch && std::isfinite(frequency) && std::isfinite(steps);
}

KTUserInfo KTViewUpdate::userInfo() const {
    KTUserInfo info{{"string", string}, {"steps", steps}, {"frequency", frequency}};
    if (amplitudes)
        info["amplitudes"] = *amplitudes;
    if (!note.empty())
        info["note"] = note;
    if (inTune)
        info["inTune"] = *inTune;
    if (amplitudesScale.known()) {
        info["amplitudesFirstFrequency"] = amplitudesScale.firstFrequency;
        info["amplitudesBinWidth"] = amplitudesScale.binWidth;
    }
    return info;
}

KTViewUpdate KTViewUpdate::fromNotification(const KTNotification& notification) {
    KTViewUpdate update;
    update.string = notification.value<int>("string", 0);
    update.steps = notification.value<float>("steps", 0.0f);
    update.frequency = notification.value<float>("frequency", kNoPitch);
    update.note = notification.value<std::string>("note", std::string());
    // Read by hand rather than with a default, so that a missing or mistyped entry stays empty and
    // is not mistaken for false.
    if (const auto it = notification.userInfo.find("inTune"); it != notification.userInfo.end())
        if (const auto* flag = std::any_cast<bool>(&it->second))
            update.inTune = *flag;
    if (const auto it = notification.userInfo.find("amplitudes"); it != notification.userInfo.end())
        if (const auto* list = std::any_cast<std::vector<float>>(&it->second))
            update.amplitudes = *list;
    // Without these entries both values are 0, which known() rejects.
    update.amplitudesScale = {notification.value<float>("amplitudesFirstFrequency", 0.0f),
                              notification.value<float>("amplitudesBinWidth", 0.0f)};
    return update;
}

void KTPostViewUpdate(const void* sender, const KTViewUpdate& update) {
    KTNotificationCenter::defaultCenter().postNotification(kKTViewsShouldUpdate, sender,
                                                           update.userInfo());
}
