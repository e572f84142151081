#pragma once
// The listeners and I/O procedures registered with a backend. Not locked:
// each backend guards its registry with its own lock.
#include "audio/hal/KTAudioHardware.h"

#include <vector>

class KTAudioListenerRegistry {
public:
    struct HardwareListener {
        KTAudioPropertyID property;
        KTAudioHardwarePropertyListenerProc proc;
        void* clientData;
    };
    struct DeviceListener {
        KTAudioDeviceID device;
        uint32_t channel;
        uint8_t section;
        KTAudioPropertyID property;
        KTAudioDevicePropertyListenerProc proc;
        void* clientData;
    };

    void add(const HardwareListener& listener) { hardware_.push_back(listener); }
    void add(const DeviceListener& listener) { devices_.push_back(listener); }
    // False when nothing matched.
    bool remove(KTAudioPropertyID property, KTAudioHardwarePropertyListenerProc proc);
    bool remove(KTAudioDeviceID device, uint32_t channel, uint8_t section,
                KTAudioPropertyID property, KTAudioDevicePropertyListenerProc proc);

    // The listeners that want to hear of a change of `property` (wildcards
    // of the registration match anything). Copies, so that callers can run
    // them after unlocking.
    std::vector<HardwareListener> listeners(KTAudioPropertyID property) const;
    std::vector<DeviceListener> listeners(KTAudioDeviceID device, uint32_t channel, uint8_t isInput,
                                          KTAudioPropertyID property) const;

private:
    std::vector<HardwareListener> hardware_;
    std::vector<DeviceListener> devices_;
};

// The I/O procedures of one device and which of them run.
class KTAudioIOProcList {
public:
    // Adding a procedure that is already there only replaces its client data.
    void add(KTAudioDeviceIOProc proc, void* clientData);
    KTAudioStatus remove(KTAudioDeviceIOProc proc);
    KTAudioStatus start(KTAudioDeviceIOProc proc);
    KTAudioStatus stop(KTAudioDeviceIOProc proc);
    bool anyRunning() const;
    bool empty() const { return procs_.empty(); }

    // Calls every running procedure with `input`. Neither locks nor
    // allocates: it runs on the I/O thread.
    void deliver(KTAudioDeviceID device, const KTAudioBufferList* input,
                 const KTAudioTimeStamp& time) const;

private:
    struct Entry {
        KTAudioDeviceIOProc proc;
        void* clientData;
        bool running;
    };
    Entry* find(KTAudioDeviceIOProc proc);
    std::vector<Entry> procs_;
};
