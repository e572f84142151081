/*
 * Answers property queries from stored device state. A caller can first ask for a property's size
 * and then fetch the value into a buffer of at least that size. Both steps for a device go through
 * propertySize, so they agree on which properties exist, and getProperty relies on that when it
 * dereferences optional values. The copy helpers check the caller's room before they write, and
 * strings leave as newly allocated objects that pass to the caller.
 */
#include "audio/hal/KTAudioDeviceState.h"

#include <algorithm>
#include <cstring>

namespace {

// Strings are handed over as a pointer, so this size does not depend on the length of the text.
constexpr uint32_t kStringSize = sizeof(KTAudioStringRef);

// Tested before a side is looked up, so a wildcard or other value never selects one.
bool isSide(uint8_t isInput) {
    return isInput == 0 || isInput == 1;
}

// A side without a stream is no error: it gives a list of zero buffers.
KTAudioStatus copyStreamLayout(const KTAudioDeviceState::Side& side, uint32_t* ioSize, void* out) {
    const uint32_t size = KTAudioBufferListSize(side.hasStream ? 1 : 0);
    if (!ioSize || !out || *ioSize < size)
        return kAudioHardwareBadPropertySizeError;
    auto* list = static_cast<KTAudioBufferList*>(out);
    list->mNumberBuffers = side.hasStream ? 1 : 0;
    // Only the channel count carries information; the buffer has no data and a size of 0.
    if (side.hasStream)
        list->mBuffers[0] = KTAudioBuffer{side.channels, 0, nullptr};
    *ioSize = size;
    return kAudioHardwareNoError;
}

KTAudioStatus translateDataSourceName(const KTAudioDeviceState& state, uint32_t* ioSize,
                                      void* out) {
    if (!ioSize || !out || *ioSize < sizeof(KTAudioValueTranslation))
        return kAudioHardwareBadPropertySizeError;
    // The struct is both question and answer: it brings pointers to the id and to the place for
    // the name, so both need checking besides the struct's own size.
    auto* t = static_cast<KTAudioValueTranslation*>(out);
    if (!t->mInputData || t->mInputDataSize < sizeof(uint32_t) || !t->mOutputData ||
        t->mOutputDataSize < kStringSize)
        return kAudioHardwareBadPropertySizeError;
    // Ids are positions counted from 1. With three sources, id 3 reads element 2, while 0 and 4
    // are refused.
    const uint32_t id = *static_cast<const uint32_t*>(t->mInputData);
    if (id == 0 || id > state.dataSources.size())
        return kAudioHardwareIllegalOperationError;
    *static_cast<KTAudioStringRef*>(t->mOutputData) = new std::string(state.dataSources[id - 1]);
    return kAudioHardwareNoError;
}

KTAudioStatus copyDataSourceIDs(const KTAudioDeviceState& state, uint32_t* ioSize, void* out) {
    const uint32_t size = uint32_t(state.dataSources.size() * sizeof(uint32_t));
    // An empty list needs no output buffer, only the size to set to 0.
    if (!ioSize || (size && !out) || *ioSize < size)
        return kAudioHardwareBadPropertySizeError;
    auto* ids = static_cast<uint32_t*>(out);
    for (uint32_t i = 0; i < state.dataSources.size(); ++i)
        ids[i] = i + 1;
    *ioSize = size;
    return kAudioHardwareNoError;
}

// Size of a property, or none when the device does not have it.
std::optional<uint32_t> propertySize(const KTAudioDeviceState& state, uint32_t channel,
                                     uint8_t isInput, KTAudioPropertyID property) {
    // A property can exist on one side and not on the other, and the volume even depends on the
    // channel; the other properties ignore the channel.
    const auto& side = state.side(isInput);
    switch (property) {
    case kAudioDevicePropertyStreamConfiguration:
        return KTAudioBufferListSize(side.hasStream ? 1 : 0);
    case kAudioDevicePropertyDeviceNameCFString:
    case kAudioDevicePropertyDeviceUID:
        return kStringSize;
    case kAudioDevicePropertyDeviceManufacturerCFString:
        return state.manufacturer ? std::optional(kStringSize) : std::nullopt;
    case kAudioDevicePropertyNominalSampleRate:
        return uint32_t(sizeof(double));
    case kAudioDevicePropertyPreferredChannelsForStereo:
        // Eight bytes hold two 32-bit channel numbers, left and right.
        return side.hasStream && side.channels ? std::optional(uint32_t(8)) : std::nullopt;
    case kAudioDevicePropertyVolumeScalar:
        return state.volume(channel, isInput) ? std::optional(uint32_t(sizeof(float)))
                                              : std::nullopt;
    case kAudioDevicePropertyDataSource:
        // Data sources belong to the input side only, and a device with none lacks all three of
        // their properties.
        return isInput && !state.dataSources.empty() ? std::optional(uint32_t(4)) : std::nullopt;
    case kAudioDevicePropertyDataSources:
        return isInput && !state.dataSources.empty()
                   ? std::optional(uint32_t(state.dataSources.size() * 4))
                   : std::nullopt;
    case kAudioDevicePropertyDataSourceNameForIDCFString:
        return isInput && !state.dataSources.empty()
                   ? std::optional(uint32_t(sizeof(KTAudioValueTranslation)))
                   : std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

// Channel 0 stands for the whole side and gives its loudest channel. With volumes 0.2 and 0.8,
// channel 0 gives 0.8, channel 1 gives 0.2, and channel 3 gives nothing.
std::optional<float> KTAudioDeviceState::volume(uint32_t channel, uint8_t isInput) const {
    const auto& volumes = side(isInput).volumes;
    // Must come before the maximum is taken, since an empty range has no element to dereference.
    if (volumes.empty())
        return std::nullopt;
    if (channel == 0)
        return *std::max_element(volumes.begin(), volumes.end());
    if (channel > volumes.size())
        return std::nullopt;
    return volumes[channel - 1];
}

KTAudioStatus KTAudioDeviceState::getPropertyInfo(uint32_t channel, uint8_t isInput,
                                                  KTAudioPropertyID property, uint32_t* outSize,
                                                  bool* outWritable) const {
    if (!isSide(isInput))
        return kAudioHardwareIllegalOperationError;
    const auto size = propertySize(*this, channel, isInput, property);
    if (!size)
        return kAudioHardwareUnknownPropertyError;
    // Either output may be null when the caller wants only the other, or only to know whether the
    // property exists.
    if (outSize)
        *outSize = *size;
    if (outWritable)
        *outWritable = property == kAudioDevicePropertyVolumeScalar ||
                       (property == kAudioDevicePropertyDataSource && dataSourceWritable);
    return kAudioHardwareNoError;
}

KTAudioStatus KTAudioDeviceState::getProperty(uint32_t channel, uint8_t isInput,
                                              KTAudioPropertyID property, uint32_t* ioSize,
                                              void* out) const {
    if (!isSide(isInput))
        return kAudioHardwareIllegalOperationError;
    // Keep this ahead of the switch: the manufacturer and volume cases dereference an optional
    // that is known to be set only because of this test.
    if (!propertySize(*this, channel, isInput, property))
        return kAudioHardwareUnknownPropertyError;
    switch (property) {
    case kAudioDevicePropertyStreamConfiguration:
        return copyStreamLayout(side(isInput), ioSize, out);
    case kAudioDevicePropertyDeviceNameCFString:
        return KTCopyPropertyString(name, ioSize, out);
    case kAudioDevicePropertyDeviceUID:
        return KTCopyPropertyString(uid, ioSize, out);
    case kAudioDevicePropertyDeviceManufacturerCFString:
        return KTCopyPropertyString(*manufacturer, ioSize, out);
    case kAudioDevicePropertyNominalSampleRate:
        return KTCopyPropertyValue(sampleRate, ioSize, out);
    case kAudioDevicePropertyPreferredChannelsForStereo: {
        // Channels count from 1, and a mono side names its one channel twice: one channel gives 1
        // and 1, two or more give 1 and 2.
        const uint32_t right = side(isInput).channels >= 2 ? 2 : 1;
        if (!ioSize || !out || *ioSize < 8)
            return kAudioHardwareBadPropertySizeError;
        const uint32_t pair[2] = {1, right};
        std::memcpy(out, pair, sizeof pair);
        *ioSize = 8;
        return kAudioHardwareNoError;
    }
    case kAudioDevicePropertyVolumeScalar:
        return KTCopyPropertyValue(*volume(channel, isInput), ioSize, out);
    case kAudioDevicePropertyDataSource:
        return KTCopyPropertyValue(currentDataSource, ioSize, out);
    case kAudioDevicePropertyDataSources:
        return copyDataSourceIDs(*this, ioSize, out);
    case kAudioDevicePropertyDataSourceNameForIDCFString:
        return translateDataSourceName(*this, ioSize, out);
    default:
        return kAudioHardwareUnknownPropertyError;
    }
}

// The string is allocated only after the size check, so a failed call leaves the caller nothing to
// free.
KTAudioStatus KTCopyPropertyString(const std::string& value, uint32_t* ioSize, void* out) {
    if (!ioSize || !out || *ioSize < kStringSize)
        return kAudioHardwareBadPropertySizeError;
    *static_cast<KTAudioStringRef*>(out) = new std::string(value);
    *ioSize = kStringSize;
    return kAudioHardwareNoError;
}

KTAudioStatus KTCopyDeviceList(const std::vector<KTAudioDeviceID>& ids, uint32_t* ioSize,
                               void* out) {
    // A larger buffer is accepted and the size set to the bytes really written. If the list has
    // grown since the caller asked for its size, the call fails and writes nothing, so the caller
    // has to ask again.
    const uint32_t size = uint32_t(ids.size() * sizeof(KTAudioDeviceID));
    if (!ioSize || (size && !out) || *ioSize < size)
        return kAudioHardwareBadPropertySizeError;
    // An empty list may come with a null buffer, which memcpy must not be given even for zero
    // bytes.
    if (size)
        std::memcpy(out, ids.data(), size);
    *ioSize = size;
    return kAudioHardwareNoError;
}

// Only the device list varies in size, with the number of devices; the default input is a single
// id, and the lookup by UID exchanges a translation struct.
KTAudioStatus KTHardwarePropertyInfo(KTAudioPropertyID property, size_t deviceCount,
                                     uint32_t* outSize, bool* outWritable) {
    uint32_t size = 0;
    switch (property) {
    case kAudioHardwarePropertyDevices:
        size = uint32_t(deviceCount * sizeof(KTAudioDeviceID));
        break;
    case kAudioHardwarePropertyDefaultInputDevice:
        size = sizeof(KTAudioDeviceID);
        break;
    case kAudioHardwarePropertyDeviceForUID:
        size = sizeof(KTAudioValueTranslation);
        break;
    default:
        return kAudioHardwareUnknownPropertyError;
    }
    if (outSize)
        *outSize = size;
    // None of the hardware properties known here can be set.
    if (outWritable)
        *outWritable = false;
    return kAudioHardwareNoError;
}

// The lookup is left to the caller. Its result is stored as it comes and the status still reports
// success, so the id has to be examined to learn whether a device was found.
KTAudioStatus KTTranslateUID(uint32_t* ioSize, void* out,
                             const std::function<KTAudioDeviceID(const std::string&)>& lookup) {
    if (!ioSize || !out || *ioSize < sizeof(KTAudioValueTranslation))
        return kAudioHardwareBadPropertySizeError;
    auto* t = static_cast<KTAudioValueTranslation*>(out);
    if (!t->mInputData || t->mInputDataSize < sizeof(const std::string*) || !t->mOutputData ||
        t->mOutputDataSize < sizeof(KTAudioDeviceID))
        return kAudioHardwareBadPropertySizeError;
    // The input data is the address of a string pointer, not of the string. A null string pointer
    // gives id 0 without calling the lookup.
    const std::string* uid = *static_cast<const std::string* const*>(t->mInputData);
    *static_cast<KTAudioDeviceID*>(t->mOutputData) = uid ? lookup(*uid) : 0;
    return kAudioHardwareNoError;
}
