/*
 * Checks KTAudioDevice and the call layer beneath it against simulated hardware, so that devices,
 * faults and notifications are under the tests' control. A typical test adds devices to the
 * virtual hardware, may plant a fault on one call and property, queries through KTAudioDevice, and
 * then compares the result, the recorded property writes or the log. Listing, UID lookup, volume
 * reads and raised data-source calls run from parameter tables. Device IDs count up from 1 in the
 * order of adding, and the expected messages rely on that. The last test stands apart: it installs
 * its own backend to check how long a replaced one lives.
 */
#include "AudioTestSupport.h"
#include "framework/KTNotificationCenter.h"

#include <cstring>
#include <functional>
#include <future>
#include <optional>

namespace {

using Names = std::vector<std::string>;

// A null list and an empty one both come out as no names, so a test that must tell them apart has
// to check has_value() itself.
Names namesOf(const std::optional<KTAudioDevice::List>& devices) {
    Names names;
    // value_or returns a temporary, which the range-for keeps alive until the loop ends.
    for (const auto& d : devices.value_or(KTAudioDevice::List{}))
        names.push_back(d->deviceName().value_or("(null)"));
    return names;
}

// Starts from an input device because that is the available builder, then turns it round. Zero
// channels alone would not be enough: a record stream without channels still counts as an input,
// so the whole record state is reset.
KTVirtualDevice playbackOnly(std::string uid, std::string name) {
    KTVirtualDevice d = KTVirtualInput(std::move(uid), std::move(name), 0);
    d.state.record = {};
    d.state.playback = {true, 2, {1.0f, 1.0f}};
    return d;
}

class KTAudioDeviceTest : public VirtualHardwareTest {};

// What puts a device in a list is whether it has a stream in that direction, not how many channels
// the stream has. The expected names follow the order of the add() calls.
TEST_F(KTAudioDeviceTest, ListsDevicesWithARecordStreamInLayerOrder) {
    add(KTVirtualInput("mic", "Microphone"));
    add(playbackOnly("spk", "Speakers"));
    // With streams on both sides, this device has to turn up in both lists below.
    KTVirtualDevice duplex = KTVirtualInput("duplex", "Headset", 1);
    duplex.state.playback = {true, 2, {1.0f, 1.0f}};
    add(duplex);
    add(KTVirtualInput("empty", "No channels", 0));

    EXPECT_EQ(namesOf(KTAudioDevice::allInputDevices()),
              (Names{"Microphone", "Headset", "No channels"}));
    EXPECT_EQ(namesOf(KTAudioDevice::allDevicesWithDirection(kKTPlaybackDirection)),
              (Names{"Speakers", "Headset"}));
    auto devices = KTAudioDevice::allInputDevices();
    // The last entry is "No channels": it is listed as an input although it reports 0 record
    // channels.
    EXPECT_EQ(devices->back()->channelsForDirection(kKTRecordDirection), 0u);
    EXPECT_TRUE(KTAudioDevice::isAudioInputDeviceAvailabe());
}

TEST_F(KTAudioDeviceTest, NoInputDeviceMeansNoneAvailable) {
    add(playbackOnly("spk", "Speakers"));
    // Finding no input is a successful listing, so the list is present but empty. A null list is
    // kept for failures.
    EXPECT_TRUE(KTAudioDevice::allInputDevices()->empty());
    EXPECT_FALSE(KTAudioDevice::isAudioInputDeviceAvailabe());
}

// A failing or raising call while the list is built, with what the list
// becomes (none: null) and the message logged.
struct ListingFault {
    const char* name;
    // The hardware-wide calls fetch the device list, the other two the stream layout of one
    // device. Each has a size query and a read, and both can fail.
    KTVirtualCall call;
    KTAudioPropertyID property;
    // True makes the call throw, false makes it return an error status. The listing treats the two
    // differently.
    bool raises;
    // std::nullopt expects a null list, while Names{"A"} expects a list cut short at the faulty
    // device.
    std::optional<Names> devices;
    std::string message;
};

class KTAudioDeviceListingFault : public KTAudioDeviceTest,
                                  public ::testing::WithParamInterface<ListingFault> {};

// The devices get IDs 1 to 5, and B is left out as it has no record stream. An error status on C
// (ID 3) ends the walk and keeps what was gathered, so the result is {"A"} and not {"A", "D",
// "E"}. An exception at the same place discards A as well and gives null. A fault in fetching the
// device list itself gives null either way.
TEST_P(KTAudioDeviceListingFault, ThirdOfFiveDevices) {
    const ListingFault& c = GetParam();
    add(KTVirtualInput("a", "A"));
    add(playbackOnly("b", "B"));
    const KTAudioDeviceID third = add(KTVirtualInput("c", "C"));
    add(KTVirtualInput("d", "D"));
    add(KTVirtualInput("e", "E"));
    // Only the per-device calls have a device and a side to match. For the hardware-wide calls the
    // fault is set with device 0 and the wildcard section.
    const bool onDevice =
        c.call == KTVirtualCall::GetPropertyInfo || c.call == KTVirtualCall::GetProperty;
    // Availability checks ask on channel 0 of both sides too; the fault is
    // only on the record side, as the listing asks.
    hardware->addFault({.call = c.call,
                        .property = c.property,
                        .device = onDevice ? third : 0,
                        .section = onDevice ? uint8_t(1) : kAudioPropertyWildcardSection,
                        .raises = c.raises});

    auto devices = KTAudioDevice::allInputDevices();
    // Must come before the comparison: once both sides agree on having a value, dereferencing
    // c.devices is valid whenever devices is set.
    ASSERT_EQ(devices.has_value(), c.devices.has_value());
    if (devices) {
        EXPECT_EQ(namesOf(devices), *c.devices);
    }
    EXPECT_TRUE(log.contains(c.message)) << c.message;
}

// Asked of each device in turn, whereas kDevices is asked once of the hardware as a whole.
const KTAudioPropertyID kLayout = kAudioDevicePropertyStreamConfiguration;
const KTAudioPropertyID kDevices = kAudioHardwarePropertyDevices;

// No row gives a status, and the messages of the failing rows show that such a fault reports
// kAudioHardwareUnspecifiedError. The raising rows have no status to print, so their messages end
// without one.
INSTANTIATE_TEST_SUITE_P(
    Faults, KTAudioDeviceListingFault,
    ::testing::Values(
        ListingFault{"LayoutSizeFails", KTVirtualCall::GetPropertyInfo, kLayout, false, Names{"A"},
                     "Received Error while getting stream config infos for device ID 3: "
                     "kAudioHardwareUnspecifiedError"},
        ListingFault{"LayoutReadFails", KTVirtualCall::GetProperty, kLayout, false, Names{"A"},
                     "Received Error while getting stream config for device ID 3: "
                     "kAudioHardwareUnspecifiedError"},
        ListingFault{"LayoutSizeRaises", KTVirtualCall::GetPropertyInfo, kLayout, true,
                     std::nullopt,
                     "Catched exception while getting stream config infos for device ID 3"},
        ListingFault{"LayoutReadRaises", KTVirtualCall::GetProperty, kLayout, true, std::nullopt,
                     "Catched exception while getting stream config for device ID 3"},
        ListingFault{"ListSizeFails", KTVirtualCall::HardwareGetPropertyInfo, kDevices, false,
                     std::nullopt,
                     "Received Error while getting info for all devices: "
                     "kAudioHardwareUnspecifiedError"},
        ListingFault{"ListSizeRaises", KTVirtualCall::HardwareGetPropertyInfo, kDevices, true,
                     std::nullopt, "Catched exception while getting info for all devices"},
        ListingFault{"ListReadFails", KTVirtualCall::HardwareGetProperty, kDevices, false,
                     std::nullopt,
                     "Received Error while getting devices: kAudioHardwareUnspecifiedError"},
        ListingFault{"ListReadRaises", KTVirtualCall::HardwareGetProperty, kDevices, true,
                     std::nullopt, "Catched exception while getting all devices"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KTAudioDeviceTest, StatusNamesComeFromTheTable) {
    EXPECT_STREQ(KTAudioStatusName(KTFourCharCode("!dev")), "kAudioHardwareBadDeviceError");
    EXPECT_STREQ(KTAudioStatusName(KTFourCharCode("who?")), "kAudioHardwareUnknownPropertyError");
    EXPECT_STREQ(KTAudioStatusName(KTFourCharCode("!hog")), "kAudioDevicePermissionsError");
    // A code outside the table still yields printable text, so callers can put the result straight
    // into a message.
    EXPECT_STREQ(KTAudioStatusName(KTFourCharCode("xyz!")), "Unknown CoreAudio Error!");
    // The first character lands in the highest byte: 'd' 0x64, 'e' 0x65, 'v' 0x76, '#' 0x23.
    EXPECT_EQ(KTFourCharCode("dev#"), 0x64657623u);
}

struct UIDLookup {
    const char* name;
    std::string uid;
    // Makes the hardware's UID-to-device query fail, as opposed to succeeding without a match.
    bool translationFails;
    bool found;
    // Each of these must appear in the log; further messages are allowed, and an empty list checks
    // nothing.
    Names messages;
};

class KTAudioDeviceUIDLookup : public KTAudioDeviceTest,
                               public ::testing::WithParamInterface<UIDLookup> {};

// Two devices are present, so a lookup that simply returned the first one would fail the "line"
// case.
TEST_P(KTAudioDeviceUIDLookup, FindsOnlyTheDeviceWithThatUID) {
    const UIDLookup& c = GetParam();
    add(KTVirtualInput("mic", "Microphone"));
    add(KTVirtualInput("line", "Line in"));
    if (c.translationFails)
        hardware->addFault({.call = KTVirtualCall::HardwareGetProperty,
                            .property = kAudioHardwarePropertyDeviceForUID});
    // Drops what was logged during setup, so that a match can only come from the lookup itself.
    log.clear();
    auto device = KTAudioDevice::deviceWithUID(c.uid);
    EXPECT_EQ(device != nullptr, c.found);
    if (device) {
        EXPECT_EQ(device->deviceUID(), c.uid);
    }
    for (const auto& m : c.messages)
        EXPECT_TRUE(log.contains(m)) << m;
}

// For "usb" the translation succeeds but yields device ID 0, which deviceWithID refuses, and then
// the lookup adds its own message; hence two entries. The failing translation uses "mic", a UID
// that does exist, so its null result can only be due to the fault.
INSTANTIATE_TEST_SUITE_P(
    Lookups, KTAudioDeviceUIDLookup,
    ::testing::Values(UIDLookup{"Known", "line", false, true, {}},
                      UIDLookup{"Unknown",
                                "usb",
                                false,
                                false,
                                {"Device with ID 0 is not available, returning nil",
                                 "No device avaulable for UID \"usb\""}},
                      UIDLookup{"Empty", "", false, false, {"No device avaulable for UID \"\""}},
                      UIDLookup{"TranslationFails",
                                "mic",
                                true,
                                false,
                                {"Received Error while getting audioTranslation for UID \"mic\""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KTAudioDeviceTest, DefaultInputDeviceAndItsFailure) {
    add(KTVirtualInput("mic", "Microphone"));
    const KTAudioDeviceID line = add(KTVirtualInput("line", "Line in"));
    // The second device is made the default so that the result cannot be confused with the first
    // in the list.
    hardware->setDefaultInputDevice(line);
    ASSERT_NE(KTAudioDevice::defaultInputDevice(), nullptr);
    EXPECT_EQ(KTAudioDevice::defaultInputDevice()->deviceID(), line);

    // A specific status is given here to show that the message names the status the layer
    // returned. The default device is still set, yet the failed query must give null.
    hardware->addFault({.call = KTVirtualCall::HardwareGetProperty,
                        .property = kAudioHardwarePropertyDefaultInputDevice,
                        .status = kAudioHardwareNotRunningError});
    EXPECT_EQ(KTAudioDevice::defaultInputDevice(), nullptr);
    EXPECT_TRUE(log.contains(
        "Received Error while getting defaultInputDevice: kAudioHardwareNotRunningError"));
}

// A KTAudioDevice can outlive the hardware it stands for. It keeps its ID and asks the layer
// afresh on each query, so after removal the answers turn into null, zero or false without an
// exception.
TEST_F(KTAudioDeviceTest, AVanishedDeviceAnswersEveryQueryEmpty) {
    const KTAudioDeviceID id = add(KTVirtualInput("mic", "Microphone", 2, 48000));
    auto device = KTAudioDevice::deviceWithID(id);
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->deviceIsStillAvailable());
    hardware->removeDevice(id);
    EXPECT_FALSE(device->deviceIsStillAvailable());
    EXPECT_EQ(device->deviceName(), std::nullopt);
    EXPECT_EQ(device->channelsForDirection(kKTRecordDirection), 0u);
    EXPECT_EQ(device->sampleRate(), 0.0);
    EXPECT_EQ(device->volumeForChannel(0, kKTRecordDirection), 0.0f);
    EXPECT_FALSE(device->deviceStart());
    // A new object for the same ID is refused, although the old one is still held.
    EXPECT_EQ(KTAudioDevice::deviceWithID(id), nullptr);
    EXPECT_TRUE(log.contains("Device with ID 1 is not available, returning nil"));
    // The name in the message is queried at that moment too, and is gone with the device, hence
    // "(null)".
    EXPECT_TRUE(log.contains("Received Error while getting SampleRate for (null)"));
}

// Each step runs one action and expects its message at the given level. The actions are repeated
// for different messages, since one call logs at several levels.
TEST_F(KTAudioDeviceTest, MessagesUseTheirLevels) {
    const KTAudioDeviceID id = add(KTVirtualInput("mic", "Microphone", 1, 48000));
    auto device = KTAudioDevice::deviceWithID(id);
    expectLoggedAtLevel([] { KTAudioDevice::allInputDevices(); },
                        "Try to call AudioDeviceGetPropertyInfo for kAudioHardwarePropertyDevices",
                        1);
    expectLoggedAtLevel([] { KTAudioDevice::allInputDevices(); },
                        "Adding device \"Microphone\" to device-list", 5);
    expectLoggedAtLevel([&] { KTAudioDevice::deviceWithID(id); }, "Init device Microphone", 7);
    // No device has ID 77, so this takes the refusing path.
    expectLoggedAtLevel([] { KTAudioDevice::deviceWithID(77); },
                        "Device with ID 77 is not available, returning nil", 2);
    expectLoggedAtLevel([&] { device->sampleRate(); }, "Samplerate for Microphone: 48000.000000",
                        5);
    expectLoggedAtLevel([&] { device->volumeForChannel(0, 1); }, "Volume for Microphone: 1.000000",
                        1);
    // The returned device is not kept, so it is destroyed at the end of the statement, and that
    // logs the release. ID 1 is the microphone added above.
    expectLoggedAtLevel([] { KTAudioDevice::deviceWithID(1); }, "Releasing device Microphone", 7);
}

// The text is compared whole, including the padding of the columns and the final line feed. Both
// record channels print 0.250000 although the second is set to 0.75, because a volume read goes to
// the left channel whatever channel is asked for.
TEST_F(KTAudioDeviceTest, DescriptionOfADeviceWithDataSources) {
    // The last argument picks the current source, counted from 1, so 2 means "Line in".
    KTVirtualDevice d = withDataSources(KTVirtualInput("builtin", "Built-in Input", 2, 44100),
                                        {"Internal microphone", "Line in"}, 2);
    d.state.record.volumes = {0.25f, 0.75f};
    d.state.playback = {true, 1, {0.5f}};
    auto device = KTAudioDevice::deviceWithID(add(d));
    EXPECT_EQ(device->description(),
              "DeviceID:                                    1\n"
              "Name:                                        Built-in Input\n"
              "UID:                                         builtin\n"
              "Manufacturer:                                Fretly\n"
              "Sample rate:                                 44100.0\n"
              "Record channels:                             2\n"
              "Playback channels:                           1\n"
              "Current volume for record channel 0:         0.250000\n"
              "Current volume for record channel 1:         0.250000\n"
              "Current volume for payback channel 0:        0.500000\n"
              "Data source 1:                               Internal microphone\n"
              "Data source 2:                               Line in\n"
              "Current data source (for record direction):  Line in\n");
}

// Without data sources the closing line takes the place of the source list and carries no line
// feed. With 0 playback channels there is no playback volume line at all.
TEST_F(KTAudioDeviceTest, DescriptionOfADeviceWithoutDataSourcesEndsWithoutLineFeed) {
    KTVirtualDevice d = KTVirtualInput("usb", "USB Mic", 1, 48000);
    // A device may lack a manufacturer; the description then prints "unknown" in its place.
    d.state.manufacturer.reset();
    auto device = KTAudioDevice::deviceWithID(add(d));
    EXPECT_EQ(device->description(), "DeviceID:                                    1\n"
                                     "Name:                                        USB Mic\n"
                                     "UID:                                         usb\n"
                                     "Manufacturer:                                unknown\n"
                                     "Sample rate:                                 48000.0\n"
                                     "Record channels:                             1\n"
                                     "Playback channels:                           0\n"
                                     "Current volume for record channel 0:         1.000000\n"
                                     "Can not set data source on this device.");
}

// Which volume reads fail, the volume that comes back and what is logged.
struct VolumeRead {
    const char* name;
    // Hardware channel numbers: 0 is the master, 1 the left channel.
    std::vector<uint32_t> failingChannels;
    float volume;
    Names messages;
};

class KTAudioDeviceVolumeRead : public KTAudioDeviceTest,
                                public ::testing::WithParamInterface<VolumeRead> {};

// With volumes 0.2, 0.3 and 0.9, channel 1 answers 0.2. If it fails, channel 0 is read and gives
// 0.9. If that fails too, one more attempt on channel 1 is logged, and after it the result is 0.
TEST_P(KTAudioDeviceVolumeRead, FallsBackFromTheLeftChannelToChannelZeroAndOne) {
    KTVirtualDevice d = KTVirtualInput("mic", "Mic", 3);
    d.state.record.volumes = {0.2f, 0.3f, 0.9f}; // channel 0 reads the loudest
    auto device = KTAudioDevice::deviceWithID(add(d));
    // A fault stays in force until it is cleared, so one for each channel covers all three reads
    // below.
    for (uint32_t channel : GetParam().failingChannels)
        hardware->addFault({.call = KTVirtualCall::GetProperty,
                            .property = kAudioDevicePropertyVolumeScalar,
                            .channel = channel,
                            .status = kAudioHardwareBadStreamError});
    // The channel argument does not select what is read: even 5, beyond the device's three
    // channels, gives the same volume.
    for (unsigned argument : {0u, 1u, 5u})
        EXPECT_FLOAT_EQ(device->volumeForChannel(argument, kKTRecordDirection), GetParam().volume);
    for (const auto& m : GetParam().messages)
        EXPECT_TRUE(log.contains(m)) << m;
}

INSTANTIATE_TEST_SUITE_P(
    Reads, KTAudioDeviceVolumeRead,
    ::testing::Values(VolumeRead{"LeftChannel", {}, 0.2f, {"Volume for Mic: 0.200000"}},
                      VolumeRead{"MasterAfterLeft",
                                 {1},
                                 0.9f,
                                 {"Received Error while getting volume for left channel: "
                                  "kAudioHardwareBadStreamError"}},
                      VolumeRead{"NothingReadable",
                                 {1, 0},
                                 0.0f,
                                 {"Received Error while getting volume for left channel: "
                                  "kAudioHardwareBadStreamError",
                                  "Received Error while getting volume for channel 0: "
                                  "kAudioHardwareBadStreamError",
                                  "Received Error while getting decibel volume for channel 1: "
                                  "kAudioHardwareBadStreamError",
                                  "Volume for Mic: 0.000000"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The virtual hardware records each property write, which lets the test check the order and the
// target of the writes and not just the resulting volume.
TEST_F(KTAudioDeviceTest, SetVolumeSetsTheMasterAndEveryChannel) {
    const KTAudioDeviceID id = add(KTVirtualInput("mic", "Mic", 2));
    auto device = KTAudioDevice::deviceWithID(id);
    device->setVolume(0.5f, kKTRecordDirection);
    std::vector<uint32_t> channels;
    for (const auto& set : hardware->propertySets()) {
        EXPECT_EQ(set.property, kAudioDevicePropertyVolumeScalar);
        EXPECT_EQ(set.isInput, 1);
        float value;
        // The record holds the written bytes as an integer. Copying them recovers the float, while
        // a conversion would not: 0.5f is stored as 0x3F000000, which converts to 1056964608.
        std::memcpy(&value, &set.value, sizeof value);
        EXPECT_EQ(value, 0.5f);
        channels.push_back(set.channel);
    }
    // Channel 0 is the master and is written first, then both channels of the device.
    EXPECT_EQ(channels, (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(device->volumeForChannel(0, kKTRecordDirection), 0.5f);
}

// Source IDs follow the list from 1, so "Mic" is both 1 and 3 and "Line" is 2. Duplicate names are
// kept in the list.
TEST_F(KTAudioDeviceTest, DataSourcesAreListedReadAndSetByName) {
    auto device = KTAudioDevice::deviceWithID(
        add(withDataSources(KTVirtualInput("b", "Built-in"), {"Mic", "Line", "Mic"}, 2)));
    EXPECT_TRUE(device->canSetDataSourceForRecordDirection());
    EXPECT_EQ(device->dataSourcesForRecordDirection(), (Names{"Mic", "Line", "Mic"}));
    EXPECT_EQ(device->dataSourceForRecordDirection(), "Line");

    device->setDataSourceForRecordDirection("Mic"); // every source of that name is set
    std::vector<uint32_t> setIDs;
    for (const auto& set : hardware->propertySets())
        setIDs.push_back(set.value);
    // Source 1 is written, then 3, so the device ends on the later of the two. Both carry the name
    // "Mic", so reading the name back still matches.
    EXPECT_EQ(setIDs, (std::vector<uint32_t>{1, 3}));
    EXPECT_EQ(device->dataSourceForRecordDirection(), "Mic");

    log.clear();
    device->setDataSourceForRecordDirection("mic"); // case matters
    device->setDataSourceForRecordDirection(std::nullopt);
    // Still the two writes from before: an unknown name and a null name write nothing, and neither
    // is logged as an error.
    EXPECT_EQ(hardware->propertySets().size(), 2u);
    EXPECT_TRUE(log.messages().empty());
}

TEST_F(KTAudioDeviceTest, ReadOnlyOrMissingDataSourcesCannotBeSet) {
    // The final false makes the source read-only. Its name can still be read, only the check for
    // setting turns negative.
    auto fixed = KTAudioDevice::deviceWithID(
        add(withDataSources(KTVirtualInput("f", "Fixed"), {"Only"}, 1, false)));
    EXPECT_FALSE(fixed->canSetDataSourceForRecordDirection());
    EXPECT_EQ(fixed->dataSourceForRecordDirection(), "Only");

    auto none = KTAudioDevice::deviceWithID(add(KTVirtualInput("n", "None")));
    EXPECT_FALSE(none->canSetDataSourceForRecordDirection());
    // Having none is no error.
    EXPECT_FALSE(log.contains("Received Error while getting data sources"));
    // A device without sources gives an empty list, not null, which is what a raised call gives.
    // The name of the current source has no such empty form and is null.
    EXPECT_EQ(none->dataSourcesForRecordDirection(), Names{});
    EXPECT_EQ(none->dataSourceForRecordDirection(), std::nullopt);
}

// A data-source call that raises, the operation it guards, which gives its
// empty result, and the message.
struct DataSourceRaise {
    const char* name;
    KTVirtualCall call;
    KTAudioPropertyID property;
    // The operations return different types, so each row brings its own check. For the optional
    // results the negation accepts only null, so an empty list or string would fail.
    std::function<bool(const KTAudioDevice&)> givesEmptyResult;
    std::string message;
};

class KTAudioDeviceDataSourceRaise : public KTAudioDeviceTest,
                                     public ::testing::WithParamInterface<DataSourceRaise> {};

TEST_P(KTAudioDeviceDataSourceRaise, IsCaughtAndLogged) {
    auto device = KTAudioDevice::deviceWithID(
        add(withDataSources(KTVirtualInput("b", "Built-in"), {"Mic", "Line"})));
    // Planted after the device has been created, so that it can only strike the operation under
    // test.
    hardware->addFault({.call = GetParam().call, .property = GetParam().property, .raises = true});
    EXPECT_TRUE(GetParam().givesEmptyResult(*device));
    EXPECT_TRUE(log.contains(GetParam().message)) << GetParam().message;
}

// Each row strikes another query. The last lets the current source's ID be read and fails only
// when that ID is turned into a name.
INSTANTIATE_TEST_SUITE_P(
    Raises, KTAudioDeviceDataSourceRaise,
    ::testing::Values(
        DataSourceRaise{
            "Writability", KTVirtualCall::GetPropertyInfo, kAudioDevicePropertyDataSource,
            [](const KTAudioDevice& d) { return !d.canSetDataSourceForRecordDirection(); },
            "Catched exception while setting data source"},
        DataSourceRaise{"SourceList", KTVirtualCall::GetProperty, kAudioDevicePropertyDataSources,
                        [](const KTAudioDevice& d) { return !d.dataSourcesForRecordDirection(); },
                        "Catched exception while getting dataSourcesForRecordDirection"},
        DataSourceRaise{"SourceName", KTVirtualCall::GetProperty,
                        kAudioDevicePropertyDataSourceNameForIDCFString,
                        [](const KTAudioDevice& d) { return !d.dataSourceForRecordDirection(); },
                        "Catched exception while getting dataSourceNameForID"}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike the listing and the data-source calls, sampleRate() does not catch what the layer throws.
// An error status gives 0.0, but an exception reaches the caller, who must be ready for it.
TEST_F(KTAudioDeviceTest, ACallOutsideAnyGuardPassesItsExceptionOn) {
    auto device = KTAudioDevice::deviceWithID(add(KTVirtualInput("m", "Mic")));
    hardware->addFault({.call = KTVirtualCall::GetProperty,
                        .property = kAudioDevicePropertyNominalSampleRate,
                        .raises = true});
    EXPECT_THROW(device->sampleRate(), std::runtime_error);
}

// Counts its calls in the int that was handed to setIOProc as client data. That int has to live as
// long as the procedure is registered.
KTAudioStatus countingIOProc(KTAudioDeviceID, const KTAudioTimeStamp*, const KTAudioBufferList*,
                             const KTAudioTimeStamp*, KTAudioBufferList*, const KTAudioTimeStamp*,
                             void* clientData) {
    ++*static_cast<int*>(clientData);
    return 0;
}

TEST_F(KTAudioDeviceTest, StartRegistersTheIOProcOnceAndStopUnregistersIt) {
    const KTAudioDeviceID id = add(KTVirtualInput("m", "Mic"));
    auto device = KTAudioDevice::deviceWithID(id);
    int calls = 0;
    EXPECT_FALSE(device->deviceStart()); // no procedure yet
    device->setIOProc(countingIOProc, &calls);
    EXPECT_FALSE(hardware->isRunning(id)); // storing touches no hardware
    ASSERT_TRUE(device->deviceStart());
    // With registration now set to fail, the second start can only succeed by noticing that the
    // device already runs.
    hardware->addFault({.call = KTVirtualCall::AddIOProc}); // a second registration would fail
    EXPECT_TRUE(device->deviceStart());
    hardware->deliver(id, 16);
    EXPECT_EQ(calls, 1);

    device->deviceStop();
    device->deviceStop(); // idle: harmless
    EXPECT_FALSE(hardware->isRunning(id));
    // The same delivery that was counted before must no longer reach the procedure, so the count
    // stays at 1.
    hardware->deliver(id, 16);
    EXPECT_EQ(calls, 1);
}

// Starting takes two steps, registering the procedure and starting the device. When the second is
// refused, the first has to be undone, or the layer would keep calling into a device that counts
// as stopped.
TEST_F(KTAudioDeviceTest, StartFailsWhenTheLayerRefuses) {
    const KTAudioDeviceID id = add(KTVirtualInput("m", "Mic"));
    int calls = 0;
    for (KTVirtualCall call : {KTVirtualCall::AddIOProc, KTVirtualCall::Start}) {
        // A fresh device for each step. The previous one ends the loop body running, and its
        // destruction stops the hardware, so that this round begins idle.
        auto device = KTAudioDevice::deviceWithID(id);
        device->setIOProc(countingIOProc, &calls);
        hardware->clearFaults();
        hardware->addFault({.call = call});
        EXPECT_FALSE(device->deviceStart());
        EXPECT_FALSE(hardware->isRunning(id));
        EXPECT_FALSE(hardware->hasIOProcs(id)) << "the layer keeps no procedure of a failed start";
        hardware->clearFaults();
        EXPECT_TRUE(device->deviceStart()); // a failed start leaves nothing stuck
    }
}

TEST_F(KTAudioDeviceTest, ChangingTheProcedureOrDestroyingTheDeviceStopsIt) {
    const KTAudioDeviceID id = add(KTVirtualInput("m", "Mic"));
    int calls = 0;
    auto device = KTAudioDevice::deviceWithID(id);
    device->setIOProc(countingIOProc, &calls);
    ASSERT_TRUE(device->deviceStart());
    // Even setting the same procedure and data again stops the device; the caller has to start it
    // anew.
    device->setIOProc(countingIOProc, &calls);
    EXPECT_FALSE(hardware->isRunning(id));
    ASSERT_TRUE(device->deviceStart());
    // Drops the last reference while the device runs. The destructor must stop it, since the
    // hardware would otherwise go on using a destroyed object.
    device.reset();
    EXPECT_FALSE(hardware->isRunning(id));
}

// Notifications arrive on the main thread only, once it runs its queue.
class KTAudioDeviceNotifications : public KTAudioDeviceTest {
protected:
    // The base set-up runs first, since the observer relies on the main thread it provides.
    // Registering with this as the key allows both observers to be removed in one call.
    void SetUp() override {
        KTAudioDeviceTest::SetUp();
        for (const char* name :
             {kKTAudioHardwareDeviceListDidChange, kKTAudioPropertyVolumeScalarDidChange})
            KTNotificationCenter::defaultCenter().addObserver(
                this, name, [this](const KTNotification& n) {
                    received.push_back({n.name, n.sender, mainThread->isMainThread()});
                });
    }
    // The notification centre is shared and outlives the fixture, while the observers capture
    // this, so they must be gone before the fixture is.
    void TearDown() override {
        KTNotificationCenter::defaultCenter().removeObserver(this);
        KTAudioDeviceTest::TearDown();
    }
    struct Received {
        std::string name;
        // Only compared as an address. List changes have no sender and carry null.
        const void* sender;
        bool onMainThread;
        bool operator==(const Received&) const = default;
    };
    // The order matters: listeners put their notifications on the main thread's queue, so pumping
    // before they are done could miss some.
    void settle() {
        hardware->waitForListeners();
        mainThread->pump();
    }
    std::vector<Received> received;
};

TEST_F(KTAudioDeviceNotifications, DeviceListChangesArePostedOnTheMainThread) {
    const KTAudioDeviceID id = add(KTVirtualInput("m", "Mic"));
    hardware->waitForListeners();
    EXPECT_TRUE(received.empty()); // handed over, not yet run
    mainThread->pump();
    hardware->removeDevice(id);
    settle();
    const Received change{kKTAudioHardwareDeviceListDidChange, nullptr, true};
    // One notification for adding the device and one for removing it, in equal form, as neither
    // says which device changed.
    EXPECT_EQ(received, (std::vector<Received>{change, change}));
}

TEST_F(KTAudioDeviceNotifications, VolumeChangesNameTheListeningDevice) {
    const KTAudioDeviceID id = add(KTVirtualInput("m", "Mic", 2));
    settle();
    // Adding the device has posted a list change, which would otherwise be counted below.
    received.clear();
    auto device = KTAudioDevice::deviceWithID(id);
    hardware->changeVolume(id, 1, 1, 0.3f); // no listener yet
    // Lets the first change finish before the listener is registered, so that it cannot be
    // reported late.
    hardware->waitForListeners();
    device->addPropertyListener();
    hardware->changeVolume(id, 2, 1, 0.4f);
    settle();
    EXPECT_EQ(received,
              (std::vector<Received>{{kKTAudioPropertyVolumeScalarDidChange, device.get(), true}}));
    // The reported change was on channel 2, but the read goes to the left channel, which kept the
    // 0.3 set before anyone listened.
    EXPECT_FLOAT_EQ(device->volumeForChannel(0, 1), 0.3f);

    device->removePropertyListener();
    hardware->changeVolume(id, 1, 1, 0.6f);
    settle();
    EXPECT_EQ(received.size(), 1u);
}

// A backend whose next property read waits until the test lets it go, and
// that notes when it is destroyed: the real backends answer too fast to be
// caught inside a call.
class HeldBackend : public KTVirtualAudioHardware {
public:
    ~HeldBackend() override { *destroyed = true; }
    KTAudioStatus deviceGetProperty(KTAudioDeviceID device, uint32_t channel, uint8_t isInput,
                                    KTAudioPropertyID property, uint32_t* ioSize,
                                    void* outData) override {
        // Only sample-rate reads are held. The promise can be fulfilled once, so a backend serves
        // a single such read.
        if (property == kAudioDevicePropertyNominalSampleRate) {
            entered.set_value();
            release.wait();
            *destroyedDuringCall = *destroyed;
        }
        return KTVirtualAudioHardware::deviceGetProperty(device, channel, isInput, property, ioSize,
                                                         outData);
    }
    std::promise<void> entered;
    // Must be given a valid future before the first sample-rate read, which waits on it.
    std::shared_future<void> release;
    // Shared with the test, so the flag can still be read after the backend is gone.
    std::shared_ptr<bool> destroyed = std::make_shared<bool>(false);
    std::shared_ptr<bool> destroyedDuringCall = std::make_shared<bool>(false);
};

// Whoever calls the layer must share ownership of the installed backend for the length of the
// call. A thread is parked inside the old backend, a new one is installed, and the old one may be
// destroyed only after the parked call has returned.
TEST(KTAudioHardwareTest, ABackendSwappedWhileACallRunsOnItLivesUntilTheCallReturns) {
    auto held = std::make_shared<HeldBackend>();
    std::promise<void> release;
    held->release = release.get_future().share();
    auto entered = held->entered.get_future();
    const auto destroyed = held->destroyed;
    const auto destroyedDuringCall = held->destroyedDuringCall;
    const KTAudioDeviceID id = held->addDevice(KTVirtualInput("m", "Mic", 1, 48000));
    KTAudioHardware::install(held);
    // Gives up the test's own reference, which would otherwise keep the backend alive and hide a
    // failure.
    held.reset();

    auto rate = std::async(std::launch::async, [id] {
        double value = 0;
        uint32_t size = sizeof value;
        KTAudioDeviceGetProperty(id, 0, 1, kAudioDevicePropertyNominalSampleRate, &size, &value);
        return value;
    });
    // Returns once the other thread is inside the backend, so the swap below really happens during
    // the call.
    ASSERT_EQ(entered.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    KTAudioHardware::install(std::make_shared<KTVirtualAudioHardware>()); // the old one is let go
    EXPECT_FALSE(*destroyed) << "freed while a call runs on it";
    release.set_value();
    // get() also waits for the thread, after whose call no reference to the old backend remains,
    // so the flags can be read and must show it destroyed.
    EXPECT_EQ(rate.get(), 48000.0);
    EXPECT_FALSE(*destroyedDuringCall);
    EXPECT_TRUE(*destroyed);
    // Leaves no backend of this test installed for the tests that follow.
    KTAudioHardware::install(nullptr);
}

} // namespace
