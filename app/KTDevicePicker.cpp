/*
 * Keeps one input device in step with three places: the stored or run-only choice, the pop-up and
 * volume slider, and the device's own property listener. A choice made in the pop-up is first
 * remembered, then setPreferedDevice() reads it back and hands the resulting device to
 * setDevice(), and last the deviceChosen_ callback tells the owner to listen to it. A change in
 * the device list takes the same route without the remembering and then refills the pop-up. The
 * readout, slider and pop-up may be missing in the paths that run before attach(), so those paths
 * test for null.
 */
#include "app/KTDevicePicker.h"

#include "audio/KTAudioDevice.h"
#include "framework/KTAlertPanel.h"
#include "framework/KTLocalizedString.h"
#include "framework/KTLog.h"
#include "framework/KTNotificationCenter.h"
#include "framework/KTUserDefaults.h"
#include "prefs/KTPreferencesManager.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

namespace {

// Slider positions per unit of volume: 0.5 is position 500.
constexpr int kSliderSteps = 1000;

// The pop-up is searched by this text, so filling and selecting must both build titles here.
QString itemTitle(const std::string& deviceName, const std::optional<std::string>& source) {
    if (!source)
        return QString::fromStdString(deviceName);
    return QString("%1 - %2").arg(QString::fromStdString(deviceName),
                                  QString::fromStdString(*source));
}

// Adds an item, replacing an older one of the same title.
void addPopUpItem(QComboBox* popUp, const QString& title, int tag, const QVariant& source) {
    // Removing first and appending after means that the later of two equal titles wins and sits at
    // the end of the list. Two devices with the same name and source therefore share one entry,
    // the last one listed.
    if (int old = popUp->findText(title, Qt::MatchExactly); old >= 0)
        popUp->removeItem(old);
    popUp->addItem(title, tag);
    // The device ID is in the default user role, the data source in the next one. An invalid
    // variant marks a device without selectable sources.
    popUp->setItemData(popUp->count() - 1, source, Qt::UserRole + 1);
}

} // namespace

// Leaves the controls alone: they may have gone with the window.
KTDevicePicker::~KTDevicePicker() {
    // Ends the listening that setDevice() started, since device_ may be shared and outlive the
    // picker.
    if (device_)
        device_->removePropertyListener();
}

bool KTDevicePicker::checkHardware() {
    if (KTAudioDevice::isAudioInputDeviceAvailabe())
        return true;
    KTRunCriticalAlertPanel(KTLocalizedString("NoAudioDevice"),
                            KTLocalizedString("NoAudioDeviceMessage"), KTLocalizedString("Quit"));
    // exit() only asks the event loop to end and then returns, so callers must stop on false.
    QCoreApplication::exit(1);
    return false;
}

void KTDevicePicker::attach(QComboBox* popUp, QSlider* volume, QLabel* readout) {
    popUp_ = popUp;
    volume_ = volume;
    readout_ = readout;
    connect(popUp_, &QComboBox::activated, this, [this] { doDeviceChange(); });
    // Programmatic moves block the slider's signals, so this sees the user's only.
    connect(volume_, &QSlider::valueChanged, this, [this] { doVolumeSliderChange(); });
}

// Uses the device already in place if it matches the stored choice, else looks up the stored UID,
// else falls back to the default input. The result may be null, which setDevice() accepts.
void KTDevicePicker::setPreferedDevice() {
    auto& prefs = KTPreferencesManager::sharedInstance();
    const std::string uid = prefs.deviceUID();
    const std::string source = prefs.deviceSourceName();
    if (device_) {
        const auto currentUID = device_->deviceUID();
        const auto currentSource = device_->dataSourceForRecordDirection();
        // The shortcut needs both a UID and a source that are set and match. With an empty source
        // the lookup below runs again, and setDevice() ignores the result if it is the same
        // object.
        if (!uid.empty() && currentUID && *currentUID == uid && !source.empty() && currentSource &&
            *currentSource == source)
            return;
    }
    auto device = uid.empty() ? nullptr : KTAudioDevice::deviceWithUID(uid);
    if (!device) {
        KTLog("Could not set device, try default system device");
        device = KTAudioDevice::defaultInputDevice();
        // No value means the source can't be chosen and leaves the remembered one untouched; an
        // empty string means it can be chosen but none was reported, and overwrites it.
        const std::optional<std::string> defaultSource =
            device && device->canSetDataSourceForRecordDirection()
                ? std::optional(device->dataSourceForRecordDirection().value_or(""))
                : std::nullopt;
        remember(device ? device->deviceUID().value_or("") : "", defaultSource, false);
    } else if (device->canSetDataSourceForRecordDirection() && !source.empty()) {
        KTLog("Seting device data source: %@", source);
        device->setDataSourceForRecordDirection(source);
        remember(uid, source, false);
    }
    setDevice(device);
}

void KTDevicePicker::remember(const std::string& uid, const std::optional<std::string>& source,
                              bool chosenByUser) {
    auto& defaults = KTUserDefaults::standardUserDefaults();
    // A device given with -deviceUID holds for the run; what replaces it
    // when it is missing holds for the run too. The user's own choice from
    // the pop-up is stored, unless the input itself is one for this run.
    const bool forThisRun =
        oneRunInput_ || (!chosenByUser && (defaults.isArgument(kKTDeviceUIDKey) ||
                                           defaults.isArgument(kKTDeviceSourceNameKey)));
    // Arguments are written instead of preferences, so the next read in this run finds the
    // replacement while the stored choice stays as it was.
    if (forThisRun) {
        defaults.setArgument(QString::fromStdString(uid), kKTDeviceUIDKey);
        if (source)
            defaults.setArgument(QString::fromStdString(*source), kKTDeviceSourceNameKey);
        return;
    }
    auto& prefs = KTPreferencesManager::sharedInstance();
    if (source)
        prefs.setDeviceSourceName(*source);
    prefs.setDeviceUID(uid);
}

void KTDevicePicker::setDevice(const std::shared_ptr<KTAudioDevice>& device) {
    // Without this, the same device would have its listener removed and added again.
    if (device == device_)
        return;
    if (device_)
        device_->removePropertyListener();
    device_ = device;
    // With no device the name is cleared, but the slider stays where it was.
    if (!device_) {
        if (readout_)
            readout_->clear();
        return;
    }
    device_->addPropertyListener();
    if (readout_)
        readout_->setText(QString::fromStdString(device_->deviceName().value_or("")));
    showVolume();
}

// Needs a device: setDevice() and the volume notification both check for one before calling.
void KTDevicePicker::showVolume() {
    if (!volume_)
        return;
    // Otherwise setValue() would trigger doVolumeSliderChange() and write the rounded position
    // back to the device.
    const QSignalBlocker blocker(volume_);
    const float volume = device_->volumeForChannel(0, kKTRecordDirection);
    // Rounds to the nearest position: a volume of 0.4567 gives 456.7 and so 457.
    volume_->setValue(static_cast<int>(std::lround(volume * kSliderSteps)));
}

void KTDevicePicker::updateDevicePopUp() {
    const QSignalBlocker blocker(popUp_);
    popUp_->clear();
    for (const auto& device : KTAudioDevice::allInputDevices().value_or(KTAudioDevice::List{})) {
        const std::string name = device->deviceName().value_or("");
        const int tag = static_cast<int>(device->deviceID());
        KTLog("Found device with name: %@", name);
        KTLogWithLogLevel(5, "Found device:\n%@", device);
        // A device with selectable sources gets one item per source and none for itself, so it
        // doesn't appear if it lists no sources.
        if (device->canSetDataSourceForRecordDirection()) {
            KTLog("Can set data source for this device");
            for (const auto& source :
                 device->dataSourcesForRecordDirection().value_or(std::vector<std::string>{})) {
                KTLog("Add data source to poopup: %@", source);
                addPopUpItem(popUp_, itemTitle(name, source), tag, QString::fromStdString(source));
            }
        } else {
            KTLog("Can NOT set DataSource for record direction - adding record device only");
            addPopUpItem(popUp_, itemTitle(name, std::nullopt), tag, QVariant());
        }
    }
    selectDevicePopupMenuItem();
}

void KTDevicePicker::selectDevicePopupMenuItem() {
    if (!device_)
        return;
    const std::string name = device_->deviceName().value_or("");
    std::optional<std::string> source;
    if (device_->canSetDataSourceForRecordDirection()) {
        // The stored source goes first; the device's current one is used only if nothing is
        // stored.
        source = KTPreferencesManager::sharedInstance().deviceSourceName();
        if (source->empty())
            source = device_->dataSourceForRecordDirection().value_or("");
    }
    const QSignalBlocker blocker(popUp_);
    // A title that isn't in the list gives index -1, which leaves the pop-up with no selection.
    popUp_->setCurrentIndex(popUp_->findText(itemTitle(name, source), Qt::MatchExactly));
}

void KTDevicePicker::doDeviceChange() {
    const int index = popUp_->currentIndex();
    const auto tag = static_cast<KTAudioDeviceID>(popUp_->itemData(index).toUInt());
    const QVariant source = popUp_->itemData(index, Qt::UserRole + 1);
    const auto chosen = KTAudioDevice::deviceWithID(tag);
    const std::string uid = chosen ? chosen->deviceUID().value_or("") : "";
    KTLog("Try to change device to %@ - %@", uid, source.isValid() ? source.toString() : "(null)");
    // A device without sources passes an empty string, not a missing value, so that the source of
    // the previous device doesn't stay remembered. An ID that no longer finds a device gives an
    // empty UID, and setPreferedDevice() then takes the default input.
    remember(uid, source.isValid() ? source.toString().toStdString() : std::string(), true);
    setPreferedDevice();
    deviceChosen_();
}

void KTDevicePicker::doVolumeSliderChange() {
    if (device_)
        device_->setVolume(static_cast<float>(volume_->value()) / kSliderSteps, kKTRecordDirection);
}

void KTDevicePicker::audioHardwareDeviceListDidChange() {
    KTLog("Hardware device list did changed");
    if (!checkHardware())
        return;
    setPreferedDevice();
    // Called even if the same device is kept.
    deviceChosen_();
    // Comes last, so that the selection is made for the device just set.
    if (popUp_)
        updateDevicePopUp();
}

void KTDevicePicker::audioPropertyVolumeScalarDidChange(const KTNotification& notification) {
    // Compares object identity, so a notification sent by another device object leaves the slider
    // alone.
    if (!device_ || notification.sender != device_.get())
        return;
    KTLogWithLogLevel(5, "Device property did change for device: %@",
                      device_->deviceName().value_or(""));
    showVolume();
}
