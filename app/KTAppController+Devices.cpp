// The input device: the stored choice, the device pop-up with its data
// sources, the volume slider, and following devices as they come and go.
#include "app/KTAppController.h"
#include "audio/KTAudioDevice.h"
#include "framework/KTLog.h"
#include "framework/KTNotificationCenter.h"
#include "prefs/KTPreferencesManager.h"
#include "ui_MainWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

namespace {

constexpr int kSliderSteps = 1000;

// The pop-up is filled and later searched by this text, so both must build it here; a title put
// together elsewhere would not be found again.
QString itemTitle(const std::string& deviceName, const std::optional<std::string>& source) {
    if (!source)
        return QString::fromStdString(deviceName);
    return QString("%1 - %2").arg(QString::fromStdString(deviceName),
                                  QString::fromStdString(*source));
}

// Adds an item, replacing an older one of the same title.
void addPopUpItem(QComboBox* popUp, const QString& title, int tag, const QVariant& source) {
    if (int old = popUp->findText(title, Qt::MatchExactly); old >= 0)
        popUp->removeItem(old);
    popUp->addItem(title, tag);
    // The tag sits in the default Qt::UserRole and the source one role above it; doDeviceChange
    // reads both back. An invalid QVariant marks a device without a selectable source.
    popUp->setItemData(popUp->count() - 1, source, Qt::UserRole + 1);
}

} // namespace

// Makes the stored UID and source the current device, falling back on the system's default input.
// Callers that want another device write the preferences first and then call this.
void KTAppController::setPreferedDevice() {
    auto& prefs = KTPreferencesManager::sharedInstance();
    const std::string uid = prefs.deviceUID();
    const std::string source = prefs.deviceSourceName();
    if (device_) {
        const auto currentUID = device_->deviceUID();
        const auto currentSource = device_->dataSourceForRecordDirection();
        // Nothing is done only when both UID and source are stored and match the device in use.
        // With an empty stored source the device is looked up again, and setDevice decides whether
        // it changed.
        if (!uid.empty() && currentUID && *currentUID == uid && !source.empty() && currentSource &&
            *currentSource == source)
            return;
    }
    auto device = uid.empty() ? nullptr : KTAudioDevice::deviceWithUID(uid);
    // Reached with no stored UID as well as with one that finds no device. The fallback is written
    // to the preferences, so the default replaces the earlier choice; without any input device the
    // UID is stored empty.
    if (!device) {
        KTLog("Could not set device, try default system device");
        device = KTAudioDevice::defaultInputDevice();
        if (device && device->canSetDataSourceForRecordDirection())
            prefs.setDeviceSourceName(device->dataSourceForRecordDirection().value_or(""));
        prefs.setDeviceUID(device ? device->deviceUID().value_or("") : "");
    } else if (device->canSetDataSourceForRecordDirection() && !source.empty()) {
        KTLog("Seting device data source: %@", source);
        device->setDataSourceForRecordDirection(source);
        prefs.setDeviceSourceName(source);
    }
    setDevice(device);
}

// Swaps the current device and moves the property listener along with it. The comparison is by
// object, not UID, so a different object for the same hardware counts as a change. Null is
// allowed: it clears the readout and leaves the slider where it was.
void KTAppController::setDevice(const std::shared_ptr<KTAudioDevice>& device) {
    if (device == device_)
        return;
    // Must come before the assignment, which drops this reference to the old device and may be the
    // last one holding it.
    if (device_)
        device_->removePropertyListener();
    device_ = device;
    if (!device_) {
        if (deviceReadout_)
            deviceReadout_->clear();
        return;
    }
    device_->addPropertyListener();
    if (deviceReadout_)
        deviceReadout_->setText(QString::fromStdString(device_->deviceName().value_or("")));
    if (ui_)
        setVolumeSliderValue(ui_->volumeSlider, device_->volumeForChannel(0, kKTRecordDirection));
}

void KTAppController::setVolumeSliderValue(QSlider* slider, float volume) {
    // Keeps setValue from emitting valueChanged, so that a connected slot does not take a
    // displayed volume for the user's own move.
    const QSignalBlocker blocker(slider);
    // Rounds to the nearest step: a volume of 0.4567 gives 457, where a plain cast would give 456.
    slider->setValue(static_cast<int>(std::lround(volume * kSliderSteps)));
}

// Rebuilds the list from the devices present now, with one item per data source where the source
// can be chosen and one per device otherwise. A missing device list counts as empty.
void KTAppController::updateDevicePopUp() {
    QComboBox* popUp = ui_->devicePopUpButton;
    // Clearing and refilling move the current index; blocked signals keep that from looking like a
    // choice by the user.
    const QSignalBlocker blocker(popUp);
    popUp->clear();
    for (const auto& device : KTAudioDevice::allInputDevices().value_or(KTAudioDevice::List{})) {
        const std::string name = device->deviceName().value_or("");
        const int tag = static_cast<int>(device->deviceID());
        KTLog("Found device with name: %@", name);
        KTLogWithLogLevel(5, "Found device:\n%@", device);
        if (device->canSetDataSourceForRecordDirection()) {
            KTLog("Can set data source for this device");
            for (const auto& source :
                 device->dataSourcesForRecordDirection().value_or(std::vector<std::string>{})) {
                KTLog("Add data source to poopup: %@", source);
                addPopUpItem(popUp, itemTitle(name, source), tag, QString::fromStdString(source));
            }
        } else {
            KTLog("Can NOT set DataSource for record direction - adding record device only");
            addPopUpItem(popUp, itemTitle(name, std::nullopt), tag, QVariant());
        }
    }
    // Has to run last, since clear() dropped the selection and the search needs the finished
    // items.
    selectDevicePopupMenuItem();
}

void KTAppController::selectDevicePopupMenuItem() {
    if (!device_)
        return;
    const std::string name = device_->deviceName().value_or("");
    std::optional<std::string> source;
    if (device_->canSetDataSourceForRecordDirection()) {
        // The stored source goes first; the one the device reports is used only when none is
        // stored.
        source = KTPreferencesManager::sharedInstance().deviceSourceName();
        if (source->empty())
            source = device_->dataSourceForRecordDirection().value_or("");
    }
    QComboBox* popUp = ui_->devicePopUpButton;
    // When called from updateDevicePopUp the signals are blocked already; the blocker restores the
    // earlier state on leaving, so they stay blocked there.
    const QSignalBlocker blocker(popUp);
    // With no matching title findText returns -1, which leaves the pop-up without a selection.
    popUp->setCurrentIndex(popUp->findText(itemTitle(name, source), Qt::MatchExactly));
}

// Carries the pop-up's choice into the preferences and lets setPreferedDevice act on them, so the
// order of these steps matters.
void KTAppController::doDeviceChange() {
    QComboBox* popUp = ui_->devicePopUpButton;
    const int index = popUp->currentIndex();
    const auto tag = static_cast<KTAudioDeviceID>(popUp->itemData(index).toUInt());
    const QVariant source = popUp->itemData(index, Qt::UserRole + 1);
    const auto chosen = KTAudioDevice::deviceWithID(tag);
    // A device that has gone since the list was built gives an empty UID, which sends
    // setPreferedDevice to the default input.
    const std::string uid = chosen ? chosen->deviceUID().value_or("") : "";
    KTLog("Try to change device to %@ - %@", uid, source.isValid() ? source.toString() : "(null)");
    auto& prefs = KTPreferencesManager::sharedInstance();
    prefs.setDeviceUID(uid);
    prefs.setDeviceSourceName(source.isValid() ? source.toString().toStdString() : "");
    setPreferedDevice();
    restartTuningThreadWithSteps(0);
}

void KTAppController::doVolumeSliderChange() {
    // The cast comes before the division: 250 gives 0.25, while integer division would give 0 for
    // every position below the top.
    if (device_)
        device_->setVolume(static_cast<float>(ui_->volumeSlider->value()) / kSliderSteps,
                           kKTRecordDirection);
}

void KTAppController::audioHardwareDeviceListDidChange(const KTNotification&) {
    KTLog("Hardware device list did changed");
    if (!checkHardware())
        return;
    // The device is settled before the pop-up is rebuilt, because the selection there is taken
    // from device_.
    setPreferedDevice();
    restartTuningThreadWithSteps(0);
    if (ui_)
        updateDevicePopUp();
}

void KTAppController::audioPropertyVolumeScalarDidChange(const KTNotification& notification) {
    // Compares addresses, so a notification sent by any object other than the current device is
    // ignored.
    if (!device_ || notification.sender != device_.get())
        return;
    KTLogWithLogLevel(5, "Device property did change for device: %@",
                      device_->deviceName().value_or(""));
    // The volume is read afresh from the device; the notification only says that something
    // changed.
    if (ui_)
        setVolumeSliderValue(ui_->volumeSlider, device_->volumeForChannel(0, kKTRecordDirection));
}
