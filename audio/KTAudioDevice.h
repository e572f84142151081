#pragma once
// One device of the audio hardware layer: listing and look-up, its name,
// UID, manufacturer, channels and rate, the record side's data source and
// volume, the I/O procedure of the input reader, and the two hardware events
// announced on the main thread. No hardware failure leaves this class: each
// is logged with its status name and turned into an empty result.
//
// Threads: the main thread makes, queries and configures devices; the
// tuning worker starts and stops the one it captures from. Only the worker
// touches the I/O procedure fields while it exists.
#include "audio/KTAudioNotifications.h"
#include "audio/hal/KTAudioHardware.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kKTRecordDirection = 1;
inline constexpr int kKTPlaybackDirection = 0;

class KTAudioDevice {
    struct Passkey {};

public:
    using List = std::vector<std::shared_ptr<KTAudioDevice>>;

    // Installs the hardware listener on the installed backend. Called once
    // a backend is installed (KTInstallAudioBackend does it); calling it
    // again installs the listener once only.
    static void load();
    static std::optional<List> allInputDevices();
    // The devices with a stream on `direction`, in the layer's order; none
    // when the list cannot be read.
    static std::optional<List> allDevicesWithDirection(int direction);
    static std::shared_ptr<KTAudioDevice> deviceWithID(KTAudioDeviceID deviceID);
    static std::shared_ptr<KTAudioDevice> deviceWithUID(const std::string& uid);
    static std::shared_ptr<KTAudioDevice> defaultInputDevice();
    static bool deviceIDIsAvailable(KTAudioDeviceID deviceID);
    static bool isAudioInputDeviceAvailabe();
    // Null when the ID names no available device.
    static std::shared_ptr<KTAudioDevice> initWithDeviceID(KTAudioDeviceID deviceID);

    KTAudioDevice(Passkey, KTAudioDeviceID deviceID);
    // Stops the device if this object started it.
    ~KTAudioDevice();
    KTAudioDevice(const KTAudioDevice&) = delete;
    KTAudioDevice& operator=(const KTAudioDevice&) = delete;

    KTAudioDeviceID deviceID() const { return mDeviceID; }
    std::optional<std::string> deviceName() const;
    std::optional<std::string> deviceUID() const;
    std::optional<std::string> deviceManufacturer() const;
    std::optional<std::string> stringForProperty(KTAudioPropertyID property) const;
    // Channels of the first stream on `direction`; 0 on any failure. Does
    // not allocate for ordinary layouts: the I/O procedure asks for it.
    uint32_t channelsForDirection(int direction) const;
    double sampleRate() const;
    bool deviceIsStillAvailable() const;

    // Called on the tuning worker's thread only, while a worker exists.
    void setIOProc(KTAudioDeviceIOProc ioProc, void* withClientData);
    void removeIOProc();
    bool deviceStart();
    void deviceStop();

    bool canSetDataSourceForRecordDirection() const;
    std::optional<std::vector<std::string>> dataSourcesForRecordDirection() const;
    std::optional<std::string> dataSourceForRecordDirection() const;
    void setDataSourceForRecordDirection(const std::optional<std::string>& name);

    // The channel argument is not consulted: the left channel of the
    // preferred stereo pair is read, then channel 0, then channel 1.
    float volumeForChannel(unsigned channel, int forDirection) const;
    // Sets channel 0 (all channels) and every channel of the side.
    void setVolume(float volume, int forDirection);

    // Whoever adds the listener removes it before the object goes away.
    void addPropertyListener();
    void removePropertyListener();

    std::string description() const;

private:
    std::optional<std::vector<uint32_t>> dataSourceIDs() const;

    const KTAudioDeviceID mDeviceID;
    KTAudioDeviceIOProc mIOProc = nullptr;
    void* mIOClientData = nullptr;
    uint8_t mDeviceIOStarted = 0;
};

// The hardware listener: announces 'dev#' as kKTAudioHardwareDeviceListDidChange.
KTAudioStatus myAudioHardwarePropertyListener(KTAudioPropertyID property, void* clientData);
// The device listener; its client data is the KTAudioDevice that installed
// it. Announces 'volm' as kKTAudioPropertyVolumeScalarDidChange.
KTAudioStatus myAudioDevicePropertyListener(KTAudioDeviceID device, uint32_t channel,
                                            uint8_t isInput, KTAudioPropertyID property,
                                            void* clientData);
// The name of a data source, or none.
std::optional<std::string> dataSourceNameForID(KTAudioDeviceID device, int direction,
                                               uint32_t channel, uint32_t dataSourceID);
