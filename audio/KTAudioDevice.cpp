/*
 * Wraps the status-returning calls of the audio hardware layer, so that a failed query comes back
 * as an empty optional, a null pointer, false or zero. Variable-sized data is read in two steps:
 * ask for the size, then fetch into storage of that size and trust only the size reported by the
 * fetch. A device object keeps its ID and its I/O procedure but caches no property, so each getter
 * asks the layer afresh. Look-ups by list, UID or default all end in initWithDeviceID, which
 * checks that the ID still answers. A procedure has to be set before deviceStart, and a running
 * device is stopped before its procedure is forgotten. The two listeners near the end pass
 * hardware events on to the main thread as notifications.
 */
#include "audio/KTAudioDevice.h"

#include "audio/KTNotificationQueue+KTExtensions.h"
#include "framework/KTException.h"
#include "framework/KTLog.h"

#include <cstddef>
#include <new>
#include <string>
#include <string_view>

namespace {

// The text of a string that may be missing, as messages show it.
std::string text(const std::optional<std::string>& s) {
    return s ? *s : std::string("(null)");
}

// Runs a hardware call that may raise. On an exception "Catched exception
// while " and `action` (a format with `args`) are logged at level 2 and no
// status comes back.
template <typename Call, typename... Args>
std::optional<KTAudioStatus> guarded(Call&& call, std::string_view action, const Args&... args) {
    try {
        // The result has two layers: an empty optional means the call raised, a filled one holds
        // whatever status it returned. Success is a filled optional holding 0, so callers test the
        // optional first and the status inside it second.
        return call();
    } catch (...) {
        KTLogErrors(std::string("Catched exception while ").append(action), args...);
        return std::nullopt;
    }
}

// As guarded, and an error status is logged at level 2 as well, as "Received
// Error while " and `action`, then the status.
template <typename Call, typename... Args>
std::optional<KTAudioStatus> guardedAndReported(Call&& call, std::string_view action,
                                                const Args&... args) {
    auto status = guarded(call, action, args...);
    // An empty status was already logged by guarded, so only a returned error is reported here;
    // that keeps it to one log entry per failure.
    if (status && *status)
        KTLogErrors(std::string("Received Error while ").append(action).append(": %@"), args...,
                    KTAudioStatusName(*status));
    return status;
}

// Storage for a 'slay' buffer list: on the stack for ordinary layouts, so
// that channel queries from the I/O thread do not allocate.
class StreamLayout {
public:
    // The heap is used only when the layout exceeds the local array. The byte count is rounded up
    // to whole 64-bit words, which also gives the list suitable alignment: 1001 bytes would become
    // (1001 + 7) / 8 = 126 words, or 1008 bytes. The local array is not cleared, so its contents
    // mean nothing until a property call has filled it.
    explicit StreamLayout(uint32_t size) {
        if (size > sizeof local_)
            heap_.resize((size + sizeof(uint64_t) - 1) / sizeof(uint64_t));
    }
    // An empty heap_ is the sign that the local array is in use. The pointer then leads into this
    // object and is good only as long as the object lives.
    void* data() { return heap_.empty() ? static_cast<void*>(local_) : heap_.data(); }
    const KTAudioBufferList& list() { return *static_cast<const KTAudioBufferList*>(data()); }

private:
    alignas(KTAudioBufferList) std::byte local_[KTAudioBufferListSize(8)];
    std::vector<uint64_t> heap_;
};

// Takes the size as the layer left it after the fetch. Below four bytes the count field was not
// delivered, and reading it could pick up uninitialised stack bytes, so a size of 0 or 3 counts as
// no buffers.
uint32_t bufferCount(StreamLayout& layout, uint32_t size) {
    return size < sizeof(uint32_t) ? 0 : layout.list().mNumberBuffers;
}

} // namespace

void KTAudioDevice::load() {
    // Removing first keeps the listener single when load runs twice.
    KTAudioHardwareRemovePropertyListener(kAudioPropertyWildcardPropertyID,
                                          myAudioHardwarePropertyListener);
    KTAudioStatus status = KTAudioHardwareAddPropertyListener(
        kAudioPropertyWildcardPropertyID, myAudioHardwarePropertyListener, nullptr);
    // A failure is only logged: start-up goes on, but changes of the device list are then not
    // announced.
    if (status)
        KTLog("Add Property Listener failed: %@", KTAudioStatusName(status));
}

std::optional<KTAudioDevice::List> KTAudioDevice::allInputDevices() {
    return allDevicesWithDirection(kKTRecordDirection);
}

// The outcome depends on where a failure happens. If the device list cannot be read, or a guarded
// call raises, there is no result at all. If a single device answers its stream query with an
// error status, the walk ends and the devices gathered so far are returned. An empty list means
// that the walk found no device with a stream on this side.
std::optional<KTAudioDevice::List> KTAudioDevice::allDevicesWithDirection(int direction) {
    List devices;
    KTLog("Try to call AudioDeviceGetPropertyInfo for kAudioHardwarePropertyDevices");
    uint32_t size = 0;
    auto status = guarded(
        [&] {
            return KTAudioHardwareGetPropertyInfo(kAudioHardwarePropertyDevices, &size, nullptr);
        },
        "getting info for all devices");
    if (!status)
        return std::nullopt;
    if (*status) {
        KTLog("Received Error while getting info for all devices: %@", KTAudioStatusName(*status));
        return std::nullopt;
    }
    const uint32_t count = size / sizeof(KTAudioDeviceID);
    std::vector<KTAudioDeviceID> ids;
    // Lack of memory is not treated like a hardware failure: it is raised to the caller as an
    // inconsistency exception instead of becoming an empty result.
    try {
        ids.resize(count);
    } catch (const std::bad_alloc&) {
        throw KTInternalInconsistencyException(
            "Can not allocate memory for device list in allDevicesWithDirection:",
            "allDevicesWithDirection:", "KTAudioDevice");
    }
    KTLog("Try to call AudioHardwareGetProperty for kAudioHardwarePropertyDevices for %d devices",
          count);
    status = guarded(
        [&] {
            return KTAudioHardwareGetProperty(kAudioHardwarePropertyDevices, &size, ids.data());
        },
        "getting all devices");
    if (!status)
        return std::nullopt;
    if (*status) {
        KTLogErrors("Received Error while getting devices: %@", KTAudioStatusName(*status));
        return std::nullopt;
    }
    // The list can shrink between the two calls, and size now holds what the second one reported.
    // With room for five IDs and three delivered, the last two entries would still be zero and be
    // queried as devices. The minimum keeps the vector from growing if the reported size is larger
    // than the room offered.
    ids.resize(std::min<size_t>(ids.size(), size / sizeof(KTAudioDeviceID)));

    // The direction constants double as the layer's section argument: 1 is the record side, 0 the
    // playback side.
    const auto section = uint8_t(direction);
    for (KTAudioDeviceID id : ids) {
        uint32_t layoutSize = 0;
        status = guardedAndReported(
            [&] {
                return KTAudioDeviceGetPropertyInfo(
                    id, 0, section, kAudioDevicePropertyStreamConfiguration, &layoutSize, nullptr);
            },
            "getting stream config infos for device ID %d", id);
        if (!status)
            return std::nullopt;
        if (*status)
            return devices;
        StreamLayout layout(layoutSize);
        status = guardedAndReported(
            [&] {
                return KTAudioDeviceGetProperty(id, 0, section,
                                                kAudioDevicePropertyStreamConfiguration,
                                                &layoutSize, layout.data());
            },
            "getting stream config for device ID %d", id);
        if (!status)
            return std::nullopt;
        if (*status)
            return devices;
        // A device without buffers on this side has no stream there, for example a pure output
        // when record devices are listed.
        if (bufferCount(layout, layoutSize) == 0)
            continue;
        // A device that vanished since the list was read is left out.
        if (auto device = initWithDeviceID(id)) {
            KTLogWithLogLevel(5, "Adding device \"%@\" to device-list", text(device->deviceName()));
            devices.push_back(std::move(device));
        }
    }
    return devices;
}

std::shared_ptr<KTAudioDevice> KTAudioDevice::deviceWithID(KTAudioDeviceID deviceID) {
    return initWithDeviceID(deviceID);
}

std::shared_ptr<KTAudioDevice> KTAudioDevice::deviceWithUID(const std::string& uid) {
    // The translation takes the address of its input value, and that value is itself a pointer to
    // the string; hence the extra variable, whose address is passed. The layer writes the matching
    // ID into found.
    const std::string* input = &uid;
    KTAudioDeviceID found = 0;
    KTAudioValueTranslation translation{&input, sizeof input, &found, sizeof found};
    uint32_t size = sizeof translation;
    KTAudioStatus status =
        KTAudioHardwareGetProperty(kAudioHardwarePropertyDeviceForUID, &size, &translation);
    if (status) {
        KTLogErrors("Received Error while getting audioTranslation for UID \"%@\"", uid);
        return nullptr;
    }
    auto device = deviceWithID(found);
    // A successful status alone does not prove a match, so the device found is asked for its own
    // UID. A UID that cannot be read is an empty optional, which differs from every string and is
    // therefore rejected too.
    if (!device || device->deviceUID() != uid) {
        KTLogErrors("No device avaulable for UID \"%@\"", uid);
        return nullptr;
    }
    return device;
}

std::shared_ptr<KTAudioDevice> KTAudioDevice::defaultInputDevice() {
    KTAudioDeviceID id = 0;
    uint32_t size = sizeof id;
    KTAudioStatus status =
        KTAudioHardwareGetProperty(kAudioHardwarePropertyDefaultInputDevice, &size, &id);
    if (status) {
        KTLogErrors("Received Error while getting defaultInputDevice: %@",
                    KTAudioStatusName(status));
        return nullptr;
    }
    // The ID goes through the same availability check as any other, so a default that has
    // vanished, or an ID left at 0 that no device answers to, yields null.
    return deviceWithID(id);
}

// Uses the stream configuration query as a probe and discards the size. An answer on either side
// is enough, so a device that only plays or only records counts as available.
bool KTAudioDevice::deviceIDIsAvailable(KTAudioDeviceID deviceID) {
    uint32_t size = 0;
    const KTAudioStatus record = KTAudioDeviceGetPropertyInfo(
        deviceID, 0, 1, kAudioDevicePropertyStreamConfiguration, &size, nullptr);
    const KTAudioStatus playback = KTAudioDeviceGetPropertyInfo(
        deviceID, 0, 0, kAudioDevicePropertyStreamConfiguration, &size, nullptr);
    return record == kAudioHardwareNoError || playback == kAudioHardwareNoError;
}

// A device list that cannot be read counts as having no input device.
bool KTAudioDevice::isAudioInputDeviceAvailabe() {
    auto devices = allInputDevices();
    return devices && !devices->empty();
}

std::shared_ptr<KTAudioDevice> KTAudioDevice::initWithDeviceID(KTAudioDeviceID deviceID) {
    if (!deviceIDIsAvailable(deviceID)) {
        KTLogErrors("Device with ID %d is not available, returning nil", deviceID);
        return nullptr;
    }
    // The constructor does not check the ID, so the check above has to come first. The private
    // Passkey type keeps outside code from naming it while make_shared can still reach the public
    // constructor. The device may disappear later, which deviceIsStillAvailable can tell.
    auto device = std::make_shared<KTAudioDevice>(Passkey{}, deviceID);
    // The arguments of a log call are evaluated even when the message is dropped, so the level is
    // tested first to spare a hardware query for the name.
    if (ShouldLog(7))
        KTLogWithLogLevel(7, "Init device %@", text(device->deviceName()));
    return device;
}

KTAudioDevice::KTAudioDevice(Passkey, KTAudioDeviceID deviceID) : mDeviceID(deviceID) {}

KTAudioDevice::~KTAudioDevice() {
    if (ShouldLog(7))
        KTLogWithLogLevel(7, "Releasing device %@", text(deviceName()));
    removeIOProc();
}

std::optional<std::string> KTAudioDevice::deviceName() const {
    return stringForProperty(kAudioDevicePropertyDeviceNameCFString);
}

std::optional<std::string> KTAudioDevice::deviceUID() const {
    return stringForProperty(kAudioDevicePropertyDeviceUID);
}

std::optional<std::string> KTAudioDevice::deviceManufacturer() const {
    return stringForProperty(kAudioDevicePropertyDeviceManufacturerCFString);
}

std::optional<std::string> KTAudioDevice::stringForProperty(KTAudioPropertyID property) const {
    KTAudioStringRef value = nullptr;
    uint32_t size = sizeof value;
    KTAudioStatus status = KTAudioDeviceGetProperty(mDeviceID, 0, 0, property, &size, &value);
    // The string handed out by the layer belongs to the caller. Ownership is taken before the
    // status is looked at, so that it is freed on the error path as well; the caller gets a copy.
    std::unique_ptr<std::string> owned(value);
    if (status || !owned)
        return std::nullopt;
    return *owned;
}

uint32_t KTAudioDevice::channelsForDirection(int direction) const {
    const auto section = uint8_t(direction);
    uint32_t size = 0;
    if (KTAudioDeviceGetPropertyInfo(mDeviceID, 0, section, kAudioDevicePropertyStreamConfiguration,
                                     &size, nullptr))
        return 0;
    StreamLayout layout(size);
    if (KTAudioDeviceGetProperty(mDeviceID, 0, section, kAudioDevicePropertyStreamConfiguration,
                                 &size, layout.data()))
        return 0;
    // Only the first buffer counts: one interleaved stereo buffer gives 2, two mono buffers give
    // 1. The I/O procedure of the reader likewise takes its samples from the first buffer.
    return bufferCount(layout, size) ? layout.list().mBuffers[0].mNumberChannels : 0;
}

double KTAudioDevice::sampleRate() const {
    double rate = 0;
    uint32_t size = sizeof rate;
    KTAudioStatus status = KTAudioDeviceGetProperty(
        mDeviceID, 0, 0, kAudioDevicePropertyNominalSampleRate, &size, &rate);
    if (status) {
        KTLogErrors("Received Error while getting SampleRate for %@", text(deviceName()));
        // Zero stands for an unknown rate. The reader's secondsDelivered checks for it before
        // dividing.
        return 0.0;
    }
    if (ShouldLog(5))
        KTLogWithLogLevel(5, "Samplerate for %@: %f", text(deviceName()), rate);
    return rate;
}

bool KTAudioDevice::deviceIsStillAvailable() const {
    return deviceIDIsAvailable(mDeviceID);
}

// Only records the procedure and its client data; the layer learns of them in deviceStart. A
// device still running with the previous procedure is stopped first, because deviceStop needs the
// old pointer to unregister it.
void KTAudioDevice::setIOProc(KTAudioDeviceIOProc ioProc, void* withClientData) {
    removeIOProc();
    mIOProc = ioProc;
    mIOClientData = withClientData;
}

// The stop has to come before the fields are cleared, since deviceStop passes mIOProc to the
// layer. Calling this again, or with no procedure set, does no harm.
void KTAudioDevice::removeIOProc() {
    if (mDeviceIOStarted)
        deviceStop();
    mIOProc = nullptr;
    mIOClientData = nullptr;
}

// Starting a running device succeeds without touching the layer. The reader depends on this: after
// a window that did not fill in time it leaves the device running, and its next pass calls
// deviceStart again. An ID of 0 is taken as no device.
bool KTAudioDevice::deviceStart() {
    if (mDeviceIOStarted)
        return true;
    if (!mIOProc || mDeviceID == 0)
        return false;
    if (KTAudioDeviceAddIOProc(mDeviceID, mIOProc, mIOClientData))
        return false;
    // A start that fails must not leave the layer holding the procedure and
    // its client data (the reader), which may be gone by the next call.
    if (KTAudioDeviceStart(mDeviceID, mIOProc)) {
        KTAudioDeviceRemoveIOProc(mDeviceID, mIOProc);
        return false;
    }
    mDeviceIOStarted = 1;
    return true;
}

// Stops the device before unregistering the procedure, and clears the flag whatever the layer
// answers. The procedure and client data are kept, so deviceStart can register them again; the
// reader does one such start and stop for each full window. The flag is not tested here, which is
// why removeIOProc tests it before calling.
void KTAudioDevice::deviceStop() {
    KTAudioDeviceStop(mDeviceID, mIOProc);
    KTAudioDeviceRemoveIOProc(mDeviceID, mIOProc);
    mDeviceIOStarted = 0;
}

bool KTAudioDevice::canSetDataSourceForRecordDirection() const {
    KTLog("Try to call AudioDeviceGetPropertyInfo for kAudioDevicePropertyDataSource");
    uint32_t size = 0;
    // Starts as false, so a source counts as settable only if the layer says so.
    bool writable = false;
    auto status = guarded(
        [&] {
            return KTAudioDeviceGetPropertyInfo(mDeviceID, 0, 1, kAudioDevicePropertyDataSource,
                                                &size, &writable);
        },
        "setting data source");
    if (!status)
        return false;
    // A device without data sources (a source without ports) answers that
    // it has no such property: not an error.
    if (*status == kAudioHardwareUnknownPropertyError)
        return false;
    if (*status) {
        KTLogErrors("Received Error while getting data sources: %@", KTAudioStatusName(*status));
        return false;
    }
    if (!writable)
        return false;
    KTLog("Can set Data Source for record direction");
    return true;
}

// The 'ssc#' array: empty when it cannot be read, none when reading raised.
std::optional<std::vector<uint32_t>> KTAudioDevice::dataSourceIDs() const {
    uint32_t size = 0;
    if (KTAudioDeviceGetPropertyInfo(mDeviceID, 0, 1, kAudioDevicePropertyDataSources, &size,
                                     nullptr))
        return std::vector<uint32_t>{};
    std::vector<uint32_t> ids(size / sizeof(uint32_t));
    auto status = guarded(
        [&] {
            return KTAudioDeviceGetProperty(mDeviceID, 0, 1, kAudioDevicePropertyDataSources, &size,
                                            ids.data());
        },
        "getting dataSourcesForRecordDirection");
    if (!status)
        return std::nullopt;
    if (*status)
        return std::vector<uint32_t>{};
    // As with the device list, the size of the second call decides: 12 bytes announced make room
    // for three IDs, and if only 8 bytes are delivered two remain.
    ids.resize(std::min<size_t>(ids.size(), size / sizeof(uint32_t)));
    return ids;
}

std::optional<std::vector<std::string>> KTAudioDevice::dataSourcesForRecordDirection() const {
    auto ids = dataSourceIDs();
    if (!ids)
        return std::nullopt;
    std::vector<std::string> names;
    // A source whose name cannot be read is left out, so a position in the result need not match
    // the position in the ID array.
    for (uint32_t id : *ids)
        if (auto name = dataSourceNameForID(mDeviceID, kKTRecordDirection, 0, id))
            names.push_back(std::move(*name));
    return names;
}

std::optional<std::string> KTAudioDevice::dataSourceForRecordDirection() const {
    uint32_t id = 0;
    uint32_t size = sizeof id;
    if (KTAudioDeviceGetProperty(mDeviceID, 0, 1, kAudioDevicePropertyDataSource, &size, &id))
        return std::nullopt;
    return dataSourceNameForID(mDeviceID, kKTRecordDirection, 0, id);
}

// Sources are chosen by name because that is what the getters return; an absent name, such as the
// current source when it could not be read, changes nothing.
void KTAudioDevice::setDataSourceForRecordDirection(const std::optional<std::string>& name) {
    if (!name)
        return;
    auto ids = dataSourceIDs();
    if (!ids)
        return;
    // An unreadable name is an empty optional and matches nothing, and without a match the source
    // stays as it is. The loop does not end at the first match, so of two sources sharing a name
    // the later one is set last.
    for (uint32_t id : *ids)
        if (dataSourceNameForID(mDeviceID, kKTRecordDirection, 0, id) == *name)
            KTAudioDeviceSetProperty(mDeviceID, nullptr, 0, 1, kAudioDevicePropertyDataSource,
                                     sizeof id, &id);
}

float KTAudioDevice::volumeForChannel(unsigned, int forDirection) const {
    const auto section = uint8_t(forDirection);
    // The usual left channel when the preferred pair cannot be read.
    uint32_t stereo[2] = {1, 2};
    uint32_t size = sizeof stereo;
    // The status is ignored because the preset pair covers a failure.
    KTAudioDeviceGetProperty(mDeviceID, 0, section, kAudioDevicePropertyPreferredChannelsForStereo,
                             &size, stereo);
    struct Attempt {
        uint32_t channel;
        const char* failure;
    };
    // Ordered by preference. With a preferred pair of 3 and 4 the channels tried are 3, 0 and 1;
    // with the preset pair they are 1, 0 and 1 again.
    const Attempt attempts[] = {
        {stereo[0], "Received Error while getting volume for left channel: %@"},
        {0, "Received Error while getting volume for channel 0: %@"},
        {1, "Received Error while getting decibel volume for channel 1: %@"},
    };
    float volume = 0.0f;
    bool read = false;
    for (const Attempt& attempt : attempts) {
        // The layer may have changed the size in the attempt before, so it is set anew each time.
        size = sizeof volume;
        KTAudioStatus status = KTAudioDeviceGetProperty(
            mDeviceID, attempt.channel, section, kAudioDevicePropertyVolumeScalar, &size, &volume);
        if (status == kAudioHardwareNoError) {
            read = true;
            break;
        }
        KTLogWithLogLevel(5, attempt.failure, KTAudioStatusName(status));
    }
    // A failed call may have left something in volume, so it is cleared. A result of 0 can
    // therefore mean either silence or a volume that could not be read.
    if (!read)
        volume = 0.0f;
    KTLog("Volume for %@: %f", text(deviceName()), volume);
    return volume;
}

void KTAudioDevice::setVolume(float volume, int forDirection) {
    // The bound is inclusive because channel 0 comes on top of the numbered ones: a stereo side
    // sets 0, 1 and 2, and a side reporting no channels still sets 0. Statuses are ignored, so a
    // channel that refuses its volume does not keep the others from being set.
    for (uint32_t channel = 0; channel <= channelsForDirection(forDirection); ++channel)
        KTAudioDeviceSetProperty(mDeviceID, nullptr, channel, uint8_t(forDirection),
                                 kAudioDevicePropertyVolumeScalar, sizeof volume, &volume);
}

// The layer keeps a bare pointer to this object and hands it back with each event, so the object
// has to outlive the registration. The wildcards subscribe to all properties; the listener itself
// picks out the volume.
void KTAudioDevice::addPropertyListener() {
    KTAudioDeviceAddPropertyListener(
        mDeviceID, kAudioPropertyWildcardChannel, kAudioPropertyWildcardSection,
        kAudioPropertyWildcardPropertyID, myAudioDevicePropertyListener, this);
}

// The registration is identified by device, wildcards and function; the client data plays no part
// in the call.
void KTAudioDevice::removePropertyListener() {
    KTAudioDeviceRemovePropertyListener(
        mDeviceID, kAudioPropertyWildcardChannel, kAudioPropertyWildcardSection,
        kAudioPropertyWildcardPropertyID, myAudioDevicePropertyListener);
}

std::string KTAudioDevice::description() const {
    std::string s;
    s += KTFormat("DeviceID:                                    %d\n", mDeviceID);
    s += KTFormat("Name:                                        %@\n", text(deviceName()));
    s += KTFormat("UID:                                         %@\n", text(deviceUID()));
    // Most sound-server sources name no vendor.
    s += KTFormat("Manufacturer:                                %@\n",
                  deviceManufacturer().value_or("unknown"));
    s += KTFormat("Sample rate:                                 %5.1f\n", sampleRate());
    s += KTFormat("Record channels:                             %u\n", channelsForDirection(1));
    s += KTFormat("Playback channels:                           %u\n", channelsForDirection(0));
    for (uint32_t i = 0; i < channelsForDirection(1); ++i)
        s += KTFormat("Current volume for record channel %d:         %f\n", i,
                      volumeForChannel(i, 1));
    for (uint32_t i = 0; i < channelsForDirection(0); ++i)
        s += KTFormat("Current volume for payback channel %d:        %f\n", i,
                      volumeForChannel(i, 0));
    if (!canSetDataSourceForRecordDirection())
        return s + "Can not set data source on this device.";
    int number = 1;
    // An unreadable list prints no source lines. value_or returns the vector by value, and the
    // range of the loop keeps it alive until the loop ends.
    for (const std::string& name :
         dataSourcesForRecordDirection().value_or(std::vector<std::string>{}))
        s += KTFormat("Data source %d:                               %@\n", number++, name);
    s += KTFormat("Current data source (for record direction):  %@\n",
                  text(dataSourceForRecordDirection()));
    return s;
}

KTAudioStatus myAudioHardwarePropertyListener(KTAudioPropertyID property, void*) {
    // The listener is registered for all properties, so everything but a change of the device list
    // is dropped here. The answer is no error in either case.
    if (property == kAudioHardwarePropertyDevices)
        KTNotificationQueue::defaultQueue().enqueueNotificationOnMainThreadNow(
            KTNotification{kKTAudioHardwareDeviceListDidChange, nullptr, {}});
    return kAudioHardwareNoError;
}

KTAudioStatus myAudioDevicePropertyListener(KTAudioDeviceID, uint32_t, uint8_t,
                                            KTAudioPropertyID property, void* clientData) {
    // The client data travels in the notification as the device concerned. It is passed on without
    // being dereferenced here.
    if (property == kAudioDevicePropertyVolumeScalar)
        KTNotificationQueue::defaultQueue().enqueueNotificationOnMainThreadNow(
            KTNotification{kKTAudioPropertyVolumeScalarDidChange, clientData, {}});
    return kAudioHardwareNoError;
}

// Translates an ID into a name: the layer reads dataSourceID through the first pointer and stores
// a newly owned string through the second.
std::optional<std::string> dataSourceNameForID(KTAudioDeviceID device, int direction,
                                               uint32_t channel, uint32_t dataSourceID) {
    KTAudioStringRef name = nullptr;
    KTAudioValueTranslation translation{&dataSourceID, sizeof dataSourceID, &name, sizeof name};
    uint32_t size = sizeof translation;
    auto status = guarded(
        [&] {
            return KTAudioDeviceGetProperty(device, channel, uint8_t(direction),
                                            kAudioDevicePropertyDataSourceNameForIDCFString, &size,
                                            &translation);
        },
        "getting dataSourceNameForID");
    // Taken over before the outcome is tested, so a string delivered along with an error is freed
    // too. If the call raised before storing one, name is still null and there is nothing to free.
    std::unique_ptr<std::string> owned(name);
    if (!status || *status || !owned)
        return std::nullopt;
    return *owned;
}
