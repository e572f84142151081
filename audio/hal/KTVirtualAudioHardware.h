#pragma once
// In-memory audio devices. Tests script them (devices coming and going,
// sides, channels, rates, data sources, volumes, failing or throwing calls,
// samples handed to the I/O procedures); users get the demo guitar and
// audio files played in real time as input devices through it.
#include "audio/hal/KTAudioCallbackRegistry.h"
#include "audio/hal/KTAudioDeviceState.h"
#include "audio/hal/KTAudioHardware.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Fills `frames` interleaved frames of `channels` samples. Called on the
// device's I/O thread, or on the thread that calls deliver().
using KTVirtualRender = std::function<void(float* interleaved, uint32_t frames, uint32_t channels)>;

enum class KTVirtualPacing {
    Manual,   // samples reach the I/O procedures only through deliver()
    RealTime, // a thread of the device renders and delivers at the sample rate
};

struct KTVirtualDevice {
    KTAudioDeviceState state;
    KTVirtualRender render; // none: silence
    KTVirtualPacing pacing = KTVirtualPacing::Manual;
    uint32_t framesPerCallback = 0; // 0: 10 ms worth
};

// A record-only device with `channels` channels at full volume.
KTVirtualDevice KTVirtualInput(std::string uid, std::string name, uint32_t channels = 1,
                               double sampleRate = 44100);

// The calls a fault can hit.
enum class KTVirtualCall {
    HardwareGetPropertyInfo,
    HardwareGetProperty,
    GetPropertyInfo,
    GetProperty,
    SetProperty,
    AddIOProc,
    Start,
};

// Makes matching calls fail with `status`, or throw when `raises` is set.
// Zero device, the wildcard property, section and channel match anything.
struct KTVirtualFault {
    KTVirtualCall call;
    KTAudioPropertyID property = kAudioPropertyWildcardPropertyID;
    KTAudioDeviceID device = 0;
    uint8_t section = kAudioPropertyWildcardSection;
    uint32_t channel = kAudioPropertyWildcardChannel;
    KTAudioStatus status = kAudioHardwareUnspecifiedError;
    bool raises = false;
};

// One deviceSetProperty that reached a device, for tests.
struct KTVirtualPropertySet {
    KTAudioDeviceID device;
    uint32_t channel;
    uint8_t isInput;
    KTAudioPropertyID property;
    uint32_t value; // the 32-bit value as stored (a float's bits for 'volm')
};

class KTVirtualAudioHardware : public KTAudioHardware {
public:
    KTVirtualAudioHardware();
    ~KTVirtualAudioHardware() override;

    // Device IDs count up from 1 and are never given twice. Adding and
    // removing announce 'dev#' to the hardware listeners.
    KTAudioDeviceID addDevice(KTVirtualDevice device);
    void removeDevice(KTAudioDeviceID device);
    // By default the first device with a record stream.
    void setDefaultInputDevice(KTAudioDeviceID device);
    void addFault(const KTVirtualFault& fault);
    void clearFaults();
    // A volume change made elsewhere; announces 'volm' to device listeners.
    void changeVolume(KTAudioDeviceID device, uint32_t channel, uint8_t isInput, float volume);

    KTAudioDeviceState state(KTAudioDeviceID device) const;
    bool isRunning(KTAudioDeviceID device) const;
    // Whether any I/O procedure is registered with the device, running or not.
    bool hasIOProcs(KTAudioDeviceID device) const;
    std::vector<KTVirtualPropertySet> propertySets() const;

    // Hands frames to the running I/O procedures of `device` on this thread:
    // given samples, or `frames` rendered by the device.
    void deliver(KTAudioDeviceID device, const std::vector<float>& interleaved);
    void deliver(KTAudioDeviceID device, uint32_t frames);
    // Returns once the listener calls announced so far have run.
    void waitForListeners();

    KTAudioStatus getPropertyInfo(KTAudioPropertyID property, uint32_t* outSize,
                                  bool* outWritable) override;
    KTAudioStatus getProperty(KTAudioPropertyID property, uint32_t* ioSize, void* outData) override;
    KTAudioStatus addPropertyListener(KTAudioPropertyID property,
                                      KTAudioHardwarePropertyListenerProc listener,
                                      void* clientData) override;
    KTAudioStatus removePropertyListener(KTAudioPropertyID property,
                                         KTAudioHardwarePropertyListenerProc listener) override;
    KTAudioStatus deviceGetPropertyInfo(KTAudioDeviceID device, uint32_t channel, uint8_t isInput,
                                        KTAudioPropertyID property, uint32_t* outSize,
                                        bool* outWritable) override;
    KTAudioStatus deviceGetProperty(KTAudioDeviceID device, uint32_t channel, uint8_t isInput,
                                    KTAudioPropertyID property, uint32_t* ioSize,
                                    void* outData) override;
    KTAudioStatus deviceSetProperty(KTAudioDeviceID device, const KTAudioTimeStamp* when,
                                    uint32_t channel, uint8_t isInput, KTAudioPropertyID property,
                                    uint32_t size, const void* data) override;
    KTAudioStatus deviceAddIOProc(KTAudioDeviceID device, KTAudioDeviceIOProc proc,
                                  void* clientData) override;
    KTAudioStatus deviceRemoveIOProc(KTAudioDeviceID device, KTAudioDeviceIOProc proc) override;
    KTAudioStatus deviceStart(KTAudioDeviceID device, KTAudioDeviceIOProc proc) override;
    KTAudioStatus deviceStop(KTAudioDeviceID device, KTAudioDeviceIOProc proc) override;
    KTAudioStatus deviceAddPropertyListener(KTAudioDeviceID device, uint32_t channel,
                                            uint8_t isInput, KTAudioPropertyID property,
                                            KTAudioDevicePropertyListenerProc listener,
                                            void* clientData) override;
    KTAudioStatus deviceRemovePropertyListener(KTAudioDeviceID device, uint32_t channel,
                                               uint8_t isInput, KTAudioPropertyID property,
                                               KTAudioDevicePropertyListenerProc listener) override;

private:
    struct Device;
    class Notifier;

    Device* find(KTAudioDeviceID device);
    const Device* find(KTAudioDeviceID device) const;
    // The status of a matching fault (throws for a raising one), or 0.
    KTAudioStatus fault(KTVirtualCall call, KTAudioDeviceID device, uint32_t channel,
                        uint8_t section, KTAudioPropertyID property) const;
    KTAudioDeviceID defaultInput() const;
    KTAudioStatus translateUID(uint32_t* ioSize, void* outData) const;
    KTAudioStatus setVolume(Device& device, uint32_t channel, uint8_t isInput, float volume);
    void announce(KTAudioPropertyID property);
    void announce(KTAudioDeviceID device, uint32_t channel, uint8_t isInput,
                  KTAudioPropertyID property);
    void startPacing(Device& device);
    void stopPacing(Device& device, std::unique_lock<std::mutex>& lock);
    void runPacing(Device& device);
    void deliverLocked(Device& device, const float* interleaved, uint32_t frames);

    // I/O procedures run with the lock held and must not call back into the
    // layer (the reader's copies and counts, nothing else).
    mutable std::mutex mutex_;
    std::map<KTAudioDeviceID, std::unique_ptr<Device>> devices_;
    KTAudioDeviceID nextID_ = 1;
    KTAudioDeviceID defaultInput_ = 0;
    std::vector<KTVirtualFault> faults_;
    std::vector<KTVirtualPropertySet> sets_;
    KTAudioListenerRegistry listeners_;
    std::unique_ptr<Notifier> notifier_;
};
