/*
 * Routes the layer's property, listener and I/O procedure functions to the one installed backend,
 * which sits in a process-wide shared pointer. A call copies that pointer under a short lock, lets
 * the lock go and only then enters the backend, so calls can overlap and can be made from inside
 * one another. Without a backend the answer is kAudioHardwareNotRunningError. Two helpers beside
 * this turn four-character codes and statuses into text and need no backend.
 */
#include "audio/hal/KTAudioHardware.h"

#include <mutex>

namespace {

// Every call of the layer holds its own reference to the backend for as
// long as it runs, so that installing another backend never frees one that
// a call is inside. The lock guards only the copy of the pointer; the I/O
// path never comes here (backends call the procedures directly).
std::mutex installMutex;
// Null until the first install, and again after install(nullptr). Read and written only under
// installMutex.
std::shared_ptr<KTAudioHardware> installedHardware;

} // namespace

// Undoes KTFourCharCode by taking the highest byte first: 0x64657623 gives 0x64, 0x65, 0x76, 0x23,
// which is "dev#". The result has four characters whatever the code, so status 0 yields four NUL
// characters rather than an empty string.
std::string KTFourCharString(uint32_t code) {
    std::string s(4, ' ');
    for (int i = 0; i < 4; ++i)
        s[i] = char((code >> (24 - 8 * i)) & 0xFF);
    return s;
}

// Returns string literals, so the caller frees nothing and may keep the pointer.
const char* KTAudioStatusName(KTAudioStatus status) {
    switch (status) {
    case kAudioDeviceUnsupportedFormatError:
        return "kAudioDeviceUnsupportedFormatError";
    case kAudioHardwareBadDeviceError:
        return "kAudioHardwareBadDeviceError";
    case kAudioDevicePermissionsError:
        return "kAudioDevicePermissionsError";
    case kAudioHardwareBadPropertySizeError:
        return "kAudioHardwareBadPropertySizeError";
    case kAudioHardwareBadStreamError:
        return "kAudioHardwareBadStreamError";
    case kAudioHardwareIllegalOperationError:
        return "kAudioHardwareIllegalOperationError";
    case kAudioHardwareNotRunningError:
        return "kAudioHardwareNotRunningError";
    case kAudioHardwareUnsupportedOperationError:
        return "kAudioHardwareUnsupportedOperationError";
    case kAudioHardwareUnspecifiedError:
        return "kAudioHardwareUnspecifiedError";
    case kAudioHardwareUnknownPropertyError:
        return "kAudioHardwareUnknownPropertyError";
    // kAudioHardwareNoError lands here too and would be named as an error, so test for success
    // before asking for a name.
    default:
        return "Unknown CoreAudio Error!";
    }
}

std::shared_ptr<KTAudioHardware> KTAudioHardware::install(std::shared_ptr<KTAudioHardware> hw) {
    std::lock_guard lock(installMutex);
    // After the swap `hw` holds the old backend, which leaves through the return value. It is
    // therefore not destroyed under installMutex, where a destructor that waits for a thread
    // calling current() would deadlock.
    std::swap(installedHardware, hw);
    return hw;
}

// The lock covers the copy, because another thread may be swapping the same shared_ptr object in
// install.
std::shared_ptr<KTAudioHardware> KTAudioHardware::current() {
    std::lock_guard lock(installMutex);
    return installedHardware;
}

namespace {

template <typename Call> KTAudioStatus forward(Call&& call) {
    // This local reference spans the whole call. If the backend is replaced meanwhile and nobody
    // else keeps it, its destructor runs here, on the calling thread, when the call returns.
    const std::shared_ptr<KTAudioHardware> hw = KTAudioHardware::current();
    return hw ? call(*hw) : kAudioHardwareNotRunningError;
}

} // namespace

KTAudioStatus KTAudioHardwareGetPropertyInfo(KTAudioPropertyID property, uint32_t* outSize,
                                             bool* outWritable) {
    // Capturing by reference works here and in the functions below because forward runs the lambda
    // before it returns.
    return forward(
        [&](KTAudioHardware& hw) { return hw.getPropertyInfo(property, outSize, outWritable); });
}

KTAudioStatus KTAudioHardwareGetProperty(KTAudioPropertyID property, uint32_t* ioSize,
                                         void* outData) {
    return forward([&](KTAudioHardware& hw) { return hw.getProperty(property, ioSize, outData); });
}

KTAudioStatus KTAudioHardwareAddPropertyListener(KTAudioPropertyID property,
                                                 KTAudioHardwarePropertyListenerProc listener,
                                                 void* clientData) {
    return forward([&](KTAudioHardware& hw) {
        return hw.addPropertyListener(property, listener, clientData);
    });
}

// A listener is named by property and procedure alone. Client data is not passed on, so two
// registrations that differ only in it cannot be told apart here.
KTAudioStatus KTAudioHardwareRemovePropertyListener(KTAudioPropertyID property,
                                                    KTAudioHardwarePropertyListenerProc listener) {
    return forward(
        [&](KTAudioHardware& hw) { return hw.removePropertyListener(property, listener); });
}

KTAudioStatus KTAudioDeviceGetPropertyInfo(KTAudioDeviceID device, uint32_t channel,
                                           uint8_t isInput, KTAudioPropertyID property,
                                           uint32_t* outSize, bool* outWritable) {
    return forward([&](KTAudioHardware& hw) {
        return hw.deviceGetPropertyInfo(device, channel, isInput, property, outSize, outWritable);
    });
}

KTAudioStatus KTAudioDeviceGetProperty(KTAudioDeviceID device, uint32_t channel, uint8_t isInput,
                                       KTAudioPropertyID property, uint32_t* ioSize,
                                       void* outData) {
    return forward([&](KTAudioHardware& hw) {
        return hw.deviceGetProperty(device, channel, isInput, property, ioSize, outData);
    });
}

// The time stamp is handed on for the backend to use or not; the PulseAudio one ignores it and
// sends the write at once.
KTAudioStatus KTAudioDeviceSetProperty(KTAudioDeviceID device, const KTAudioTimeStamp* when,
                                       uint32_t channel, uint8_t isInput,
                                       KTAudioPropertyID property, uint32_t size,
                                       const void* data) {
    return forward([&](KTAudioHardware& hw) {
        return hw.deviceSetProperty(device, when, channel, isInput, property, size, data);
    });
}

KTAudioStatus KTAudioDeviceAddIOProc(KTAudioDeviceID device, KTAudioDeviceIOProc proc,
                                     void* clientData) {
    return forward(
        [&](KTAudioHardware& hw) { return hw.deviceAddIOProc(device, proc, clientData); });
}

KTAudioStatus KTAudioDeviceRemoveIOProc(KTAudioDeviceID device, KTAudioDeviceIOProc proc) {
    return forward([&](KTAudioHardware& hw) { return hw.deviceRemoveIOProc(device, proc); });
}

// Starting can block while a backend opens its stream. installMutex is free by then, so other
// calls go on.
KTAudioStatus KTAudioDeviceStart(KTAudioDeviceID device, KTAudioDeviceIOProc proc) {
    return forward([&](KTAudioHardware& hw) { return hw.deviceStart(device, proc); });
}

KTAudioStatus KTAudioDeviceStop(KTAudioDeviceID device, KTAudioDeviceIOProc proc) {
    return forward([&](KTAudioHardware& hw) { return hw.deviceStop(device, proc); });
}

KTAudioStatus KTAudioDeviceAddPropertyListener(KTAudioDeviceID device, uint32_t channel,
                                               uint8_t isInput, KTAudioPropertyID property,
                                               KTAudioDevicePropertyListenerProc listener,
                                               void* clientData) {
    return forward([&](KTAudioHardware& hw) {
        return hw.deviceAddPropertyListener(device, channel, isInput, property, listener,
                                            clientData);
    });
}

KTAudioStatus KTAudioDeviceRemovePropertyListener(KTAudioDeviceID device, uint32_t channel,
                                                  uint8_t isInput, KTAudioPropertyID property,
                                                  KTAudioDevicePropertyListenerProc listener) {
    return forward([&](KTAudioHardware& hw) {
        return hw.deviceRemovePropertyListener(device, channel, isInput, property, listener);
    });
}
