#pragma once
// The audio hardware layer that KTAudioDevice talks to: a device-ID based
// property interface with four-character property and status codes, size
// queries, value-translation records, I/O procedures and property listeners.
// One backend (PulseAudio, or the virtual one) is installed per process;
// the free functions below forward to it. Listeners and I/O procedures are
// called on threads of the backend, never on the caller's.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

using KTAudioDeviceID = uint32_t;
using KTAudioStatus = int32_t;
using KTAudioPropertyID = uint32_t;

// 'dev#' packed big-endian, as the layer writes every code.
constexpr uint32_t KTFourCharCode(const char (&code)[5]) {
    return (uint32_t(uint8_t(code[0])) << 24) | (uint32_t(uint8_t(code[1])) << 16) |
           (uint32_t(uint8_t(code[2])) << 8) | uint32_t(uint8_t(code[3]));
}

// The code as its four characters, for messages and tests.
std::string KTFourCharString(uint32_t code);

// Status codes.
inline constexpr KTAudioStatus kAudioHardwareNoError = 0;
inline constexpr KTAudioStatus kAudioHardwareNotRunningError = KTFourCharCode("stop");
inline constexpr KTAudioStatus kAudioHardwareUnspecifiedError = KTFourCharCode("what");
inline constexpr KTAudioStatus kAudioHardwareUnknownPropertyError = KTFourCharCode("who?");
inline constexpr KTAudioStatus kAudioHardwareBadPropertySizeError = KTFourCharCode("!siz");
inline constexpr KTAudioStatus kAudioHardwareIllegalOperationError = KTFourCharCode("nope");
inline constexpr KTAudioStatus kAudioHardwareBadDeviceError = KTFourCharCode("!dev");
inline constexpr KTAudioStatus kAudioHardwareBadStreamError = KTFourCharCode("!str");
inline constexpr KTAudioStatus kAudioHardwareUnsupportedOperationError = KTFourCharCode("unop");
inline constexpr KTAudioStatus kAudioDeviceUnsupportedFormatError = KTFourCharCode("!dat");
inline constexpr KTAudioStatus kAudioDevicePermissionsError = KTFourCharCode("!hog");

// The name logged for a status ("Unknown CoreAudio Error!" for codes
// outside the table). Not meant for status 0.
const char* KTAudioStatusName(KTAudioStatus status);

// Property codes of the layer itself.
inline constexpr KTAudioPropertyID kAudioPropertyWildcardPropertyID = KTFourCharCode("****");
inline constexpr KTAudioPropertyID kAudioHardwarePropertyDevices = KTFourCharCode("dev#");
inline constexpr KTAudioPropertyID kAudioHardwarePropertyDefaultInputDevice =
    KTFourCharCode("dIn ");
inline constexpr KTAudioPropertyID kAudioHardwarePropertyDeviceForUID = KTFourCharCode("duid");

// Property codes of a device.
inline constexpr KTAudioPropertyID kAudioDevicePropertyStreamConfiguration = KTFourCharCode("slay");
inline constexpr KTAudioPropertyID kAudioDevicePropertyDeviceNameCFString = KTFourCharCode("lnam");
inline constexpr KTAudioPropertyID kAudioDevicePropertyDeviceUID = KTFourCharCode("uid ");
inline constexpr KTAudioPropertyID kAudioDevicePropertyDeviceManufacturerCFString =
    KTFourCharCode("lmak");
inline constexpr KTAudioPropertyID kAudioDevicePropertyNominalSampleRate = KTFourCharCode("nsrt");
inline constexpr KTAudioPropertyID kAudioDevicePropertyDataSource = KTFourCharCode("ssrc");
inline constexpr KTAudioPropertyID kAudioDevicePropertyDataSources = KTFourCharCode("ssc#");
inline constexpr KTAudioPropertyID kAudioDevicePropertyDataSourceNameForIDCFString =
    KTFourCharCode("lscn");
inline constexpr KTAudioPropertyID kAudioDevicePropertyPreferredChannelsForStereo =
    KTFourCharCode("dch2");
inline constexpr KTAudioPropertyID kAudioDevicePropertyVolumeScalar = KTFourCharCode("volm");

inline constexpr uint32_t kAudioPropertyWildcardChannel = 0xFFFFFFFF;
inline constexpr uint8_t kAudioPropertyWildcardSection = 0xFF;

// The layer's string values: the layer allocates each string it hands out
// and the caller takes ownership. A string handed in is only read.
using KTAudioStringRef = std::string*;

// The input and output of a translation ('duid': UID string to device ID;
// 'lscn': data source ID to its name).
struct KTAudioValueTranslation {
    void* mInputData;
    uint32_t mInputDataSize;
    void* mOutputData;
    uint32_t mOutputDataSize;
};

// One stream of interleaved 32-bit float samples.
struct KTAudioBuffer {
    uint32_t mNumberChannels;
    uint32_t mDataByteSize;
    void* mData;
};

// A count of buffers followed by that many buffers ('slay' and the I/O
// procedure's sample data). Allocated with KTAudioBufferListSize(count).
struct KTAudioBufferList {
    uint32_t mNumberBuffers;
    KTAudioBuffer mBuffers[1];
};

constexpr uint32_t KTAudioBufferListSize(uint32_t buffers) {
    return uint32_t(offsetof(KTAudioBufferList, mBuffers) + buffers * sizeof(KTAudioBuffer));
}

struct KTAudioTimeStamp {
    double mSampleTime = 0;
    uint64_t mHostTime = 0;
};

// Called on the backend's real-time I/O thread with the captured samples.
using KTAudioDeviceIOProc = KTAudioStatus (*)(KTAudioDeviceID device, const KTAudioTimeStamp* now,
                                              const KTAudioBufferList* inputData,
                                              const KTAudioTimeStamp* inputTime,
                                              KTAudioBufferList* outputData,
                                              const KTAudioTimeStamp* outputTime, void* clientData);

// Called on a thread of the backend when a property of the layer changed.
using KTAudioHardwarePropertyListenerProc = KTAudioStatus (*)(KTAudioPropertyID property,
                                                              void* clientData);

// Called on a thread of the backend when a property of a device changed.
using KTAudioDevicePropertyListenerProc = KTAudioStatus (*)(KTAudioDeviceID device,
                                                            uint32_t channel, uint8_t isInput,
                                                            KTAudioPropertyID property,
                                                            void* clientData);

// A backend. Every call may come from any thread, also from inside a
// listener or an I/O procedure that the backend is running.
class KTAudioHardware {
public:
    virtual ~KTAudioHardware() = default;

    // Makes `hardware` the backend that every free function below uses and
    // returns the one it replaces. A call already running on the old one
    // keeps it alive until it returns.
    static std::shared_ptr<KTAudioHardware> install(std::shared_ptr<KTAudioHardware> hardware);
    // The installed backend, or null; the caller's reference keeps it alive.
    static std::shared_ptr<KTAudioHardware> current();

    virtual KTAudioStatus getPropertyInfo(KTAudioPropertyID property, uint32_t* outSize,
                                          bool* outWritable) = 0;
    virtual KTAudioStatus getProperty(KTAudioPropertyID property, uint32_t* ioSize,
                                      void* outData) = 0;
    virtual KTAudioStatus addPropertyListener(KTAudioPropertyID property,
                                              KTAudioHardwarePropertyListenerProc listener,
                                              void* clientData) = 0;
    virtual KTAudioStatus removePropertyListener(KTAudioPropertyID property,
                                                 KTAudioHardwarePropertyListenerProc listener) = 0;

    virtual KTAudioStatus deviceGetPropertyInfo(KTAudioDeviceID device, uint32_t channel,
                                                uint8_t isInput, KTAudioPropertyID property,
                                                uint32_t* outSize, bool* outWritable) = 0;
    virtual KTAudioStatus deviceGetProperty(KTAudioDeviceID device, uint32_t channel,
                                            uint8_t isInput, KTAudioPropertyID property,
                                            uint32_t* ioSize, void* outData) = 0;
    virtual KTAudioStatus deviceSetProperty(KTAudioDeviceID device, const KTAudioTimeStamp* when,
                                            uint32_t channel, uint8_t isInput,
                                            KTAudioPropertyID property, uint32_t size,
                                            const void* data) = 0;

    virtual KTAudioStatus deviceAddIOProc(KTAudioDeviceID device, KTAudioDeviceIOProc proc,
                                          void* clientData) = 0;
    virtual KTAudioStatus deviceRemoveIOProc(KTAudioDeviceID device, KTAudioDeviceIOProc proc) = 0;
    // After deviceStop returns, `proc` is not running and is not called again
    // until the next start.
    virtual KTAudioStatus deviceStart(KTAudioDeviceID device, KTAudioDeviceIOProc proc) = 0;
    virtual KTAudioStatus deviceStop(KTAudioDeviceID device, KTAudioDeviceIOProc proc) = 0;

    virtual KTAudioStatus deviceAddPropertyListener(KTAudioDeviceID device, uint32_t channel,
                                                    uint8_t isInput, KTAudioPropertyID property,
                                                    KTAudioDevicePropertyListenerProc listener,
                                                    void* clientData) = 0;
    virtual KTAudioStatus
    deviceRemovePropertyListener(KTAudioDeviceID device, uint32_t channel, uint8_t isInput,
                                 KTAudioPropertyID property,
                                 KTAudioDevicePropertyListenerProc listener) = 0;
};

// The calls of the installed backend; without one each answers
// kAudioHardwareNotRunningError. Exceptions of the backend pass through.
KTAudioStatus KTAudioHardwareGetPropertyInfo(KTAudioPropertyID property, uint32_t* outSize,
                                             bool* outWritable);
KTAudioStatus KTAudioHardwareGetProperty(KTAudioPropertyID property, uint32_t* ioSize,
                                         void* outData);
KTAudioStatus KTAudioHardwareAddPropertyListener(KTAudioPropertyID property,
                                                 KTAudioHardwarePropertyListenerProc listener,
                                                 void* clientData);
KTAudioStatus KTAudioHardwareRemovePropertyListener(KTAudioPropertyID property,
                                                    KTAudioHardwarePropertyListenerProc listener);
KTAudioStatus KTAudioDeviceGetPropertyInfo(KTAudioDeviceID device, uint32_t channel,
                                           uint8_t isInput, KTAudioPropertyID property,
                                           uint32_t* outSize, bool* outWritable);
KTAudioStatus KTAudioDeviceGetProperty(KTAudioDeviceID device, uint32_t channel, uint8_t isInput,
                                       KTAudioPropertyID property, uint32_t* ioSize, void* outData);
KTAudioStatus KTAudioDeviceSetProperty(KTAudioDeviceID device, const KTAudioTimeStamp* when,
                                       uint32_t channel, uint8_t isInput,
                                       KTAudioPropertyID property, uint32_t size, const void* data);
KTAudioStatus KTAudioDeviceAddIOProc(KTAudioDeviceID device, KTAudioDeviceIOProc proc,
                                     void* clientData);
KTAudioStatus KTAudioDeviceRemoveIOProc(KTAudioDeviceID device, KTAudioDeviceIOProc proc);
KTAudioStatus KTAudioDeviceStart(KTAudioDeviceID device, KTAudioDeviceIOProc proc);
KTAudioStatus KTAudioDeviceStop(KTAudioDeviceID device, KTAudioDeviceIOProc proc);
KTAudioStatus KTAudioDeviceAddPropertyListener(KTAudioDeviceID device, uint32_t channel,
                                               uint8_t isInput, KTAudioPropertyID property,
                                               KTAudioDevicePropertyListenerProc listener,
                                               void* clientData);
KTAudioStatus KTAudioDeviceRemovePropertyListener(KTAudioDeviceID device, uint32_t channel,
                                                  uint8_t isInput, KTAudioPropertyID property,
                                                  KTAudioDevicePropertyListenerProc listener);
