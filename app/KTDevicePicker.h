#pragma once
// The input device: the stored choice, the device pop-up with its data
// sources, the volume slider and the device's name in the status bar, and
// following devices as they come and go. The audio layer's notifications
// reach it on the main thread; main thread only.
#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class KTAudioDevice;
struct KTNotification;
class QComboBox;
class QLabel;
class QSlider;

class KTDevicePicker : public QObject {
public:
    // `deviceChosen`: another device (or data source) is to be listened to,
    // by the user's choice or because the device list changed.
    explicit KTDevicePicker(std::function<void()> deviceChosen)
        : deviceChosen_(std::move(deviceChosen)) {}
    ~KTDevicePicker() override;

    // False (after the critical alert, which quits) when no input device exists.
    static bool checkHardware();

    // The controls it fills and follows; until then it keeps the device only.
    void attach(QComboBox* popUp, QSlider* volume, QLabel* readout);

    // The stored device and data source, else the default input (then stored).
    // A device given for the run (-deviceUID) and the one that replaces it
    // when it is missing are kept for the run only.
    void setPreferedDevice();
    // The input is there for this run only (the demo guitar, an audio
    // file): no device chosen on it, by the user or in place of the stored
    // one, replaces the stored choice. Set before the first setPreferedDevice.
    void setOneRunInput(bool oneRun) { oneRunInput_ = oneRun; }
    const std::shared_ptr<KTAudioDevice>& device() const { return device_; }
    void setDevice(const std::shared_ptr<KTAudioDevice>& device);

    void updateDevicePopUp();
    void selectDevicePopupMenuItem();
    void doDeviceChange();
    void doVolumeSliderChange();
    void audioHardwareDeviceListDidChange();
    void audioPropertyVolumeScalarDidChange(const KTNotification& notification);

private:
    void showVolume();
    // Stores the choice, or keeps it for this run (see setOneRunInput).
    void remember(const std::string& uid, const std::optional<std::string>& source,
                  bool chosenByUser);

    std::function<void()> deviceChosen_;
    std::shared_ptr<KTAudioDevice> device_;
    QComboBox* popUp_ = nullptr;
    QSlider* volume_ = nullptr;
    QLabel* readout_ = nullptr;
    bool oneRunInput_ = false;
};
