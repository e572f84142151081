#pragma once
// The input device: the stored choice, the device pop-up with its data
// sources, the volume slider and the device's name in the status bar, and
// following devices as they come and go. The audio layer's notifications
// reach it on the main thread; main thread only.
#include <QObject>
#include <functional>
#include <memory>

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
    void setPreferedDevice();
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

    std::function<void()> deviceChosen_;
    std::shared_ptr<KTAudioDevice> device_;
    QComboBox* popUp_ = nullptr;
    QSlider* volume_ = nullptr;
    QLabel* readout_ = nullptr;
};
