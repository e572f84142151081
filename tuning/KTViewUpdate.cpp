#include "tuning/KTViewUpdate.h"

#include <cmath>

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
    return info;
}

KTViewUpdate KTViewUpdate::fromNotification(const KTNotification& notification) {
    KTViewUpdate update;
    update.string = notification.value<int>("string", 0);
    update.steps = notification.value<float>("steps", 0.0f);
    update.frequency = notification.value<float>("frequency", kNoPitch);
    update.note = notification.value<std::string>("note", std::string());
    if (const auto it = notification.userInfo.find("inTune"); it != notification.userInfo.end())
        if (const auto* flag = std::any_cast<bool>(&it->second))
            update.inTune = *flag;
    if (const auto it = notification.userInfo.find("amplitudes"); it != notification.userInfo.end())
        if (const auto* list = std::any_cast<std::vector<float>>(&it->second))
            update.amplitudes = *list;
    return update;
}

void KTPostViewUpdate(const void* sender, const KTViewUpdate& update) {
    KTNotificationCenter::defaultCenter().postNotification(kKTViewsShouldUpdate, sender,
                                                           update.userInfo());
}
