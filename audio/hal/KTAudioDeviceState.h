#pragma once
// What a backend knows about one device, and the answers to the property
// queries that only read it. Both backends keep one per device and answer
// every read from it; writes are the backend's own business.
#include "audio/hal/KTAudioHardware.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct KTAudioDeviceState {
    // One side (record or playback) of the device.
    struct Side {
        bool hasStream = false;
        uint32_t channels = 0;
        // Per channel 1..n (channel 0 stands for all of them); empty when
        // the side has no volume control.
        std::vector<float> volumes;
    };

    std::string uid;
    std::string name;
    std::optional<std::string> manufacturer;
    double sampleRate = 0;
    Side record;
    Side playback;
    // Data sources of the record side, with the IDs 1..n in this order.
    std::vector<std::string> dataSources;
    bool dataSourceWritable = false;
    uint32_t currentDataSource = 0;

    const Side& side(uint8_t isInput) const { return isInput ? record : playback; }
    Side& side(uint8_t isInput) { return isInput ? record : playback; }

    // The volume of `channel` (0: the loudest channel), or none.
    std::optional<float> volume(uint32_t channel, uint8_t isInput) const;

    KTAudioStatus getPropertyInfo(uint32_t channel, uint8_t isInput, KTAudioPropertyID property,
                                  uint32_t* outSize, bool* outWritable) const;
    KTAudioStatus getProperty(uint32_t channel, uint8_t isInput, KTAudioPropertyID property,
                              uint32_t* ioSize, void* outData) const;
};

// Helpers for answering property reads.
template <typename T>
KTAudioStatus KTCopyPropertyValue(const T& value, uint32_t* ioSize, void* out) {
    if (!ioSize || !out || *ioSize < sizeof(T))
        return kAudioHardwareBadPropertySizeError;
    *static_cast<T*>(out) = value;
    *ioSize = sizeof(T);
    return kAudioHardwareNoError;
}

// Hands out a new string that the caller owns.
KTAudioStatus KTCopyPropertyString(const std::string& value, uint32_t* ioSize, void* out);

// Size and writability of the hardware-level properties both backends
// answer: the device list of `deviceCount` IDs, the default input device and
// the UID translation.
KTAudioStatus KTHardwarePropertyInfo(KTAudioPropertyID property, size_t deviceCount,
                                     uint32_t* outSize, bool* outWritable);

// Answers the UID translation ('duid'): the ID of the device whose UID the
// record's input names, 0 when `lookup` knows none.
KTAudioStatus KTTranslateUID(uint32_t* ioSize, void* out,
                             const std::function<KTAudioDeviceID(const std::string&)>& lookup);

// Answers 'dev#' from an ordered list of IDs.
KTAudioStatus KTCopyDeviceList(const std::vector<KTAudioDeviceID>& ids, uint32_t* ioSize,
                               void* out);
