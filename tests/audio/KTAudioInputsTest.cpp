/*
 * Checks the sources of sound that need no sound card, and how one is chosen. The demo guitar is
 * first rendered directly and measured with a Fourier analysis, then played as a virtual device
 * through KTAudioDeviceReader, as is a recorded note from a WAV file. Further tests cover files
 * that must be refused, the installing of a backend, and the choice between command-line options
 * and stored settings.
 */
#include "AudioTestSupport.h"
#include "analysis/KTFourier.h"
#include "audio/KTAudioBackend.h"
#include "audio/KTAudioDeviceReader.h"
#include "audio/KTAudioFileDevice.h"
#include "audio/KTDemoGuitar.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

const std::string kGuitarG3 =
    std::string(FRETLY_GUITAR_TESTDATA) + "/fluidr3_p24_n55_b0_r48000.wav";
constexpr double kG3Truth = 195.65; // the manifest's measured fundamental

// An octave is 1200 cents, positive when the frequency is above the reference: 440 against 220
// gives 1200. A frequency of 0 gives minus infinity.
double cents(double frequency, double reference) {
    return 1200 * std::log2(frequency / reference);
}

class KTDemoGuitarString : public ::testing::TestWithParam<unsigned> {};

// Each string, rendered faster than real time, reads as that string a few
// cents off; then the next string follows.
TEST_P(KTDemoGuitarString, SoundsItsStringAFewCentsOutOfTune) {
    const unsigned string = GetParam();
    const double rate = 44100, seconds = 2.0;
    KTDemoGuitar guitar(rate, seconds);
    // Exactly one string's worth: 44100 frames a second for 2 seconds make 88200.
    std::vector<float> samples(size_t(rate * seconds));
    // Each pass overwrites the buffer, so it ends up holding the wanted string. Having rendered a
    // string to its last frame, the guitar still reports that string; it moves on with the next
    // frame.
    for (unsigned s = 0; s <= string; ++s)
        guitar.render(samples.data(), uint32_t(samples.size()), 1);
    EXPECT_EQ(guitar.currentString(), string);

    const double played = KTDemoGuitar::playedFrequency(string);
    const double off = cents(played, KTDemoGuitar::kStringFrequencies[string]);
    EXPECT_GE(std::abs(off), 2.0);
    EXPECT_LE(std::abs(off), 15.0);
    KTFourier fourier{float(rate)};
    // Skips the first 0.2 seconds, about 8820 samples, so that the analysis sees the ringing
    // string and not its onset.
    const float* window = samples.data() + size_t(0.2 * rate);
    // Three per cent is about 51 cents. That is enough to tell the strings apart, while the small
    // detuning is checked by the exact figures above.
    EXPECT_NEAR(fourier.frequencyFromBuffer(window, KTFourier::kFourierArrayLength), played,
                0.03 * played);
}

INSTANTIATE_TEST_SUITE_P(Strings, KTDemoGuitarString, ::testing::Range(0u, 6u),
                         [](const auto& info) { return "String" + std::to_string(info.param); });

TEST(KTDemoGuitar, CyclesBackToTheLowString) {
    KTDemoGuitar guitar(8000, 0.01); // 80 frames a string
    // The six strings take 480 frames, and the one extra frame is what starts the low string
    // again.
    std::vector<float> samples(6 * 80 + 1);
    guitar.render(samples.data(), uint32_t(samples.size()), 1);
    EXPECT_EQ(guitar.currentString(), 0u);
}

class KTAudioInputsTest : public VirtualHardwareTest {};

TEST_F(KTAudioInputsTest, TheDemoInputPlaysGuitarStringsInRealTime) {
    auto device = KTAudioDevice::deviceWithID(add(KTDemoGuitarDevice(44100)));
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->deviceName(), "Demo guitar");
    KTAudioDeviceReader reader(device);
    ASSERT_TRUE(reader.readSamples());
    double nearest = 1e9;
    // Playback runs in real time, so the test accepts whichever of the six strings is sounding.
    // Had no frequency been found, the distance would be infinite and nearest would stay at 1e9.
    for (unsigned s = 0; s < 6; ++s)
        nearest = std::min(nearest,
                           std::abs(cents(reader.frequency(), KTDemoGuitar::playedFrequency(s))));
    EXPECT_LT(nearest, 50.0) << reader.frequency();
}

// The device takes its name from the file name and its UID from the absolute path, so the UID does
// not depend on how the path was written. Rate and channel count come from the file.
TEST_F(KTAudioInputsTest, AnAudioFilePlaysAsAnInputDevice) {
    std::string error;
    auto file = KTAudioFileDevice(kGuitarG3, &error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->state.name, "fluidr3_p24_n55_b0_r48000.wav");
    EXPECT_EQ(file->state.uid, "file:" + std::filesystem::absolute(kGuitarG3).string());
    auto device = KTAudioDevice::deviceWithID(add(std::move(*file)));
    EXPECT_EQ(device->sampleRate(), 48000.0);
    EXPECT_EQ(device->channelsForDirection(kKTRecordDirection), 1u);
    KTAudioDeviceReader reader(device);
    ASSERT_TRUE(reader.readSamples()); // the first window: the attack of the note
    ASSERT_TRUE(reader.readSamples());
    EXPECT_NEAR(reader.frequency(), kG3Truth, 0.03 * kG3Truth);
}

TEST_F(KTAudioInputsTest, AFileThatCannotBeReadIsNoDevice) {
    std::string error;
    EXPECT_FALSE(KTAudioFileDevice("no-such-file.wav", &error));
    EXPECT_FALSE(error.empty());
    std::string message;
    // The demo is allowed as a fallback, yet a file asked for by name must not be silently
    // replaced by it. Installing fails and the message names the file.
    EXPECT_FALSE(KTInstallAudioBackend({KTAudioBackendKind::File, "no-such-file.wav"},
                                       KTAudioFallback::Demo, message));
    EXPECT_NE(message.find("no-such-file.wav"), std::string::npos) << message;
}

// A PCM WAV file of a tenth of a second of silence with any sample rate in
// its header, as libsndfile would not write one.
std::string wavWithRate(const std::filesystem::path& folder, uint32_t rate) {
    const std::string path = (folder / ("rate-" + std::to_string(rate) + ".wav")).string();
    const uint32_t samples = 4410, dataBytes = samples * 2;
    // WAV stores the low byte first, so 4000 (0x0FA0) becomes A0 0F 00 00.
    auto le32 = [](uint32_t v) {
        return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    };
    auto le16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    std::ofstream out(path, std::ios::binary);
    out << "RIFF" << le32(36 + dataBytes) << "WAVEfmt " << le32(16) << le16(1) << le16(1)
        << le32(rate) << le32(uint32_t(uint64_t(rate) * 2)) << le16(2) << le16(16) << "data"
        << le32(dataBytes) << std::string(dataBytes, '\0');
    return path;
}

// What cannot be played is refused with its reason, before anything blocks:
// opening a FIFO waits for a writer that never comes.
TEST_F(KTAudioInputsTest, FilesThatAreNoAudioAtARealRateAreRefusedWithTheirReason) {
    const std::filesystem::path folder = ::testing::TempDir() + "/fretly-audio-files";
    // Clears what an interrupted run may have left, since mkfifo fails on an existing path.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    const std::vector<std::pair<std::string, std::string>> refused{
        {(folder / "fifo").string(), "not a regular file"},
        {folder.string(), "folder"},
        {wavWithRate(folder, 4000), "4000 Hz is outside 8 to 384 kHz"},
        {wavWithRate(folder, 768000), "768000 Hz is outside 8 to 384 kHz"},
        {wavWithRate(folder, 2147483647), "2147483647 Hz is outside 8 to 384 kHz"},
    };
    for (const auto& [path, reason] : refused) {
        std::string error;
        EXPECT_FALSE(KTAudioFileDevice(path, &error)) << path;
        EXPECT_NE(error.find(reason), std::string::npos) << path << ": " << error;
    }
    // Both limits belong to the accepted range.
    for (uint32_t rate : {8000u, 384000u}) {
        std::string error;
        EXPECT_TRUE(KTAudioFileDevice(wavWithRate(folder, rate), &error)) << rate << ": " << error;
    }
    std::filesystem::remove_all(folder);
}

TEST_F(KTAudioInputsTest, InstallingTheDemoGivesOneInputDevice) {
    std::string message;
    EXPECT_EQ(KTInstallAudioBackend({KTAudioBackendKind::Demo, {}}, KTAudioFallback::None, message),
              KTAudioBackendKind::Demo);
    auto devices = KTAudioDevice::allInputDevices();
    ASSERT_TRUE(devices);
    ASSERT_EQ(devices->size(), 1u);
    EXPECT_EQ(devices->front()->deviceUID(), "fretly-demo-guitar");
    EXPECT_EQ(KTAudioDevice::defaultInputDevice()->deviceName(), "Demo guitar");
}

struct ChoiceCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string setting; // "audioBackend", when set
    // Null when the arguments must be refused.
    std::optional<KTAudioBackendKind> kind;
    std::string file;
    // The arguments that remain once the backend options are taken out, in their old order.
    std::vector<std::string> rest;
};

class KTAudioBackendChoiceTest : public ::testing::TestWithParam<ChoiceCase> {
protected:
    TestSettings settings;
};

TEST_P(KTAudioBackendChoiceTest, OptionsWinOverTheSetting) {
    const ChoiceCase& c = GetParam();
    if (!c.setting.empty()) {
        KTUserDefaults::standardUserDefaults().setString(c.setting, "audioBackend");
        // Stored along with every backend setting, so the "demo" rows also show that the file
        // setting is ignored unless a file is wanted.
        KTUserDefaults::standardUserDefaults().setString("setting.flac", "audioInputFile");
    }
    std::vector<std::string> arguments = c.arguments;
    std::string error;
    // Edits arguments in place, removing what it has used, on refusal too.
    auto choice = KTAudioBackendChoiceFromArguments(arguments, error);
    ASSERT_EQ(choice.has_value(), c.kind.has_value()) << error;
    if (!choice) {
        EXPECT_NE(error.find("missing its value"), std::string::npos) << error;
        EXPECT_EQ(arguments, c.rest);
        return;
    }
    EXPECT_EQ(choice->kind, *c.kind);
    EXPECT_EQ(choice->inputFile, c.file);
    EXPECT_EQ(arguments, c.rest);
}

using Kind = KTAudioBackendKind;

// An option after --input-file is not taken as a file name: "--input-file --demo" is refused, and
// nothing is left of it. "File" has the setting "demo" against it and must still win with a.wav.
INSTANTIATE_TEST_SUITE_P(
    Choices, KTAudioBackendChoiceTest,
    ::testing::Values(
        ChoiceCase{"Default", {"--listen"}, "", Kind::PulseAudio, "", {"--listen"}},
        ChoiceCase{"Demo",
                   {"--listen", "--demo", "--count", "2"},
                   "",
                   Kind::Demo,
                   "",
                   {"--listen", "--count", "2"}},
        ChoiceCase{"File",
                   {"--input-file", "a.wav", "--listen"},
                   "demo",
                   Kind::File,
                   "a.wav",
                   {"--listen"}},
        ChoiceCase{"FileWithoutName", {"--input-file"}, "", std::nullopt, "", {}},
        ChoiceCase{"FileFollowedByAnOption", {"--input-file", "--demo"}, "", std::nullopt, "", {}},
        ChoiceCase{"DemoSetting", {}, "demo", Kind::Demo, "", {}},
        ChoiceCase{"FileSetting", {}, "file", Kind::File, "setting.flac", {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
