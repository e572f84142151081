#pragma once
// The PulseAudio backend (PipeWire desktops serve it through pipewire-pulse).
// Sources are record-side devices, real inputs first and then the monitors
// of the sinks; sinks are playback-side devices. Queries are answered from
// a table that PulseAudio's subscription keeps current, so they cost no
// round trip; listeners and I/O procedures run on PulseAudio's main-loop
// thread. When the server goes away every device vanishes; the backend
// reconnects when the server returns and announces the new device list.
#include "audio/hal/KTAudioHardware.h"

#include <chrono>
#include <memory>
#include <string>

class KTPulseAudioHardware : public KTAudioHardware {
public:
    struct Options {
        // Empty: the default server (PULSE_SERVER, or the user's own).
        std::string server;
        // Upper bound of the wait for the first connection.
        std::chrono::milliseconds connectTimeout{3000};
        std::chrono::milliseconds reconnectInterval{500};
        // After a reconnect, how long the device list waits for the devices
        // the server had before it went away (a restarted server accepts
        // clients before it has loaded all its modules); a device not back
        // by then is taken as gone.
        std::chrono::milliseconds returnTimeout{5000};
    };

    // Returns once connected with the device list read, or once the first
    // attempt failed (reconnecting then goes on in the background).
    explicit KTPulseAudioHardware(Options options);
    KTPulseAudioHardware() : KTPulseAudioHardware(Options{}) {}
    ~KTPulseAudioHardware() override;
    KTPulseAudioHardware(const KTPulseAudioHardware&) = delete;
    KTPulseAudioHardware& operator=(const KTPulseAudioHardware&) = delete;

    // True while connected with the device list read.
    bool isConnected() const;
    bool waitUntilConnected(std::chrono::milliseconds timeout);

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
    // Waits until the server has applied the change.
    KTAudioStatus deviceSetProperty(KTAudioDeviceID device, const KTAudioTimeStamp* when,
                                    uint32_t channel, uint8_t isInput, KTAudioPropertyID property,
                                    uint32_t size, const void* data) override;
    KTAudioStatus deviceAddIOProc(KTAudioDeviceID device, KTAudioDeviceIOProc proc,
                                  void* clientData) override;
    KTAudioStatus deviceRemoveIOProc(KTAudioDeviceID device, KTAudioDeviceIOProc proc) override;
    // Opens a float32 record stream at the source's rate and channels with
    // fragments chosen for the reader's window; waits until it runs.
    KTAudioStatus deviceStart(KTAudioDeviceID device, KTAudioDeviceIOProc proc) override;
    // Stops delivering at once; the stream closes when no start follows
    // within a few seconds.
    KTAudioStatus deviceStop(KTAudioDeviceID device, KTAudioDeviceIOProc proc) override;
    KTAudioStatus deviceAddPropertyListener(KTAudioDeviceID device, uint32_t channel,
                                            uint8_t isInput, KTAudioPropertyID property,
                                            KTAudioDevicePropertyListenerProc listener,
                                            void* clientData) override;
    KTAudioStatus deviceRemovePropertyListener(KTAudioDeviceID device, uint32_t channel,
                                               uint8_t isInput, KTAudioPropertyID property,
                                               KTAudioDevicePropertyListenerProc listener) override;

    struct Data;

private:
    std::unique_ptr<Data> d;
};
