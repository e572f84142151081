// The audio layer on a real PulseAudio daemon, started for each test.
#include "audio/hal/KTPulseAudioHardware.h"

#include "AudioTestSupport.h"
#include "audio/KTAudioDeviceReader.h"
#include "framework/KTNotificationCenter.h"
#include "tests/support/PulseDaemon.h"

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <mutex>
#include <sndfile.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Names = std::vector<std::string>;

constexpr int kGenerousMs = 10000;

// Each test gets its own daemon, backend and main-thread queue. Changes on the server come back as
// notifications, which the test collects in `received` by pumping the queue.
class PulseTest : public ::testing::Test {
protected:
    // The order matters: the backend needs a running daemon, and it has to be installed before
    // KTAudioDevice::load() so that the devices come from this server. A failed ASSERT here keeps
    // the test body from running, but TearDown still runs.
    void SetUp() override {
        ASSERT_TRUE(daemon.start()) << daemon.error();
        KTMainThread::setQueue(mainThread);
        hardware = std::make_shared<KTPulseAudioHardware>();
        ASSERT_TRUE(hardware->isConnected());
        KTAudioHardware::install(hardware);
        KTAudioDevice::load();
        for (const char* name :
             {kKTAudioHardwareDeviceListDidChange, kKTAudioPropertyVolumeScalarDidChange})
            KTNotificationCenter::defaultCenter().addObserver(
                this, name, [this](const KTNotification& n) {
                    // Only the main thread touches `received`, which therefore needs no lock. A
                    // notification on another thread is not recorded but raises a flag that
                    // TearDown turns into a failure.
                    if (mainThread->isMainThread())
                        received.push_back({n.name, n.sender});
                    else
                        offMainThread = true;
                });
    }
    // The observer goes first because its lambda holds `this`. The flag is read last, so every
    // test also checks on which thread its notifications came.
    void TearDown() override {
        KTNotificationCenter::defaultCenter().removeObserver(this);
        KTAudioHardware::install(nullptr);
        hardware.reset();
        KTMainThread::setQueue(nullptr);
        EXPECT_FALSE(offMainThread);
    }
    std::shared_ptr<KTAudioDevice> source(const std::string& uid) {
        return KTAudioDevice::deviceWithUID(uid);
    }
    // The sender is compared even when it is null: the default matches notifications posted
    // without a sender, not those of any sender. Everything collected so far counts, so a test
    // waiting for a second notification of the same name must clear `received` first.
    bool receive(const std::string& name, const void* sender = nullptr) {
        return mainThread->pumpUntil(
            [&] {
                return std::any_of(received.begin(), received.end(), [&](const auto& r) {
                    return r.first == name && r.second == sender;
                });
            },
            kGenerousMs);
    }
    // The text keeps pactl's trailing newline; callers that use it as a name or an index strip it.
    std::string pactlOutput(const std::vector<std::string>& arguments) {
        std::string out;
        EXPECT_EQ(daemon.pactl(arguments, &out), 0);
        return out;
    }

    // Declared first and so destroyed last, after the members that may still refer to the server.
    PulseDaemon daemon;
    TestSettings settings{1};
    std::shared_ptr<KTPumpedMainThreadQueue> mainThread =
        std::make_shared<KTPumpedMainThreadQueue>();
    std::shared_ptr<KTPulseAudioHardware> hardware;
    std::vector<std::pair<std::string, const void*>> received;
    std::atomic<bool> offMainThread{false};
};

TEST_F(PulseTest, ListsSourcesWithNamesUIDsAndRatesMonitorsLast) {
    Names uids, names;
    std::vector<double> rates;
    std::vector<uint32_t> channels;
    // A failed query becomes an empty list, which the comparisons below report as a mismatch.
    for (const auto& d : KTAudioDevice::allInputDevices().value_or(KTAudioDevice::List{})) {
        uids.push_back(d->deviceUID().value_or(""));
        names.push_back(d->deviceName().value_or(""));
        rates.push_back(d->sampleRate());
        channels.push_back(d->channelsForDirection(kKTRecordDirection));
        EXPECT_NE(d->deviceID(), 0u);
    }
    EXPECT_EQ(uids, (Names{"fretly_sine", "fretly_pipe", "fretly_null.monitor"}));
    for (const auto& name : names)
        EXPECT_FALSE(name.empty());
    EXPECT_EQ(rates, (std::vector<double>{48000, 48000, 48000}));
    EXPECT_EQ(channels, (std::vector<uint32_t>{1, 1, 2}));

    auto sinks = KTAudioDevice::allDevicesWithDirection(kKTPlaybackDirection);
    ASSERT_TRUE(sinks);
    ASSERT_EQ(sinks->size(), 1u);
    EXPECT_EQ(sinks->front()->deviceUID(), "fretly_null");

    std::string defaultSource = pactlOutput({"get-default-source"});
    // Cuts off trailing newlines: in "fretly_sine\n" the last other character is at 10, so erasing
    // starts at 11. For output of nothing but newlines npos + 1 wraps to 0 and the string becomes
    // empty.
    defaultSource.erase(defaultSource.find_last_not_of("\n") + 1);
    auto fallback = KTAudioDevice::defaultInputDevice();
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->deviceUID(), defaultSource);
    // IDs stay the same while the objects exist.
    EXPECT_EQ(source("fretly_pipe")->deviceID(), source("fretly_pipe")->deviceID());
}

TEST_F(PulseTest, ASourceComingAndGoingIsAnnouncedOnTheMainThread) {
    // pactl prints the index of the module it loaded, which unload-module takes below.
    std::string index = pactlOutput(
        {"load-module", "module-sine-source", "source_name=extra", "rate=44100", "frequency=440"});
    index.erase(index.find_last_not_of("\n") + 1);
    ASSERT_TRUE(receive(kKTAudioHardwareDeviceListDidChange));
    auto extra = source("extra");
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->sampleRate(), 44100.0);

    // Without this the announcement of the arrival would satisfy the next wait at once.
    received.clear();
    pactlOutput({"unload-module", index});
    ASSERT_TRUE(receive(kKTAudioHardwareDeviceListDidChange));
    EXPECT_FALSE(extra->deviceIsStillAvailable());
    EXPECT_EQ(source("extra"), nullptr);
}

TEST_F(PulseTest, AVolumeSetElsewhereIsAnnouncedWithTheNewVolume) {
    auto sine = source("fretly_sine");
    ASSERT_NE(sine, nullptr);
    sine->addPropertyListener();
    pactlOutput({"set-source-volume", "fretly_sine", "50%"});
    EXPECT_TRUE(receive(kKTAudioPropertyVolumeScalarDidChange, sine.get()));
    EXPECT_FLOAT_EQ(sine->volumeForChannel(0, kKTRecordDirection), 0.5f);
    sine->removePropertyListener();
}

TEST_F(PulseTest, SetVolumeReachesEveryChannelOfTheServer) {
    auto monitor = source("fretly_null.monitor");
    ASSERT_NE(monitor, nullptr);
    monitor->setVolume(0.25f, kKTRecordDirection);
    const std::string volume = pactlOutput({"get-source-volume", "fretly_null.monitor"});
    // 0.25 of the normal volume, 65536, on both channels.
    EXPECT_NE(volume.find("front-left: 16384 "), std::string::npos) << volume;
    // The space after the number in the searched text matters: without it 163840 would match as
    // well.
    EXPECT_NE(volume.find("front-right: 16384 "), std::string::npos) << volume;
    EXPECT_FLOAT_EQ(monitor->volumeForChannel(0, kKTRecordDirection), 0.25f);
}

TEST_F(PulseTest, AWindowOfTheSineSourceReadsNear110Hz) {
    KTAudioDeviceReader reader(source("fretly_sine"));
    ASSERT_TRUE(reader.readSamples());
    EXPECT_NEAR(reader.frequency(), 110.0f, 3.0f);
}

// Writes the steady part of a recorded note into the pipe source, over and
// over, until stopped.
class PipeFeeder {
public:
    // If the file cannot be opened, no thread starts and ok() stays false. Samples are passed on
    // as raw floats without conversion, so the recording's rate must be that of the pipe source,
    // 48000.
    PipeFeeder(const std::string& pipe, const std::string& wav) {
        SF_INFO info{};
        SNDFILE* file = sf_open(wav.c_str(), SFM_READ, &info);
        if (!file)
            return;
        std::vector<float> all(size_t(info.frames) * info.channels);
        sf_readf_float(file, all.data(), info.frames);
        sf_close(file);
        // Skips the first fifth of a second, 9600 frames at 48000, where the note is struck, and
        // keeps only the first channel because the pipe source is mono.
        for (sf_count_t f = info.samplerate / 5; f < info.frames; ++f)
            samples_.push_back(all[size_t(f) * info.channels]);
        // A nonblocking open of a FIFO for writing fails when nobody has it open for reading, so
        // the daemon must have made its pipe source by now.
        fd_ = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        thread_ = std::thread([this] { run(); });
    }
    // The thread writes to the descriptor, so it is joined before the descriptor is closed.
    ~PipeFeeder() {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        if (fd_ >= 0)
            close(fd_);
    }
    bool ok() const { return fd_ >= 0 && !samples_.empty(); }

private:
    void run() {
        size_t at = 0;
        while (!stop_ && fd_ >= 0) {
            // 1024 floats are 4096 bytes, which Linux writes to a pipe whole or not at all, so no
            // sample is split. The position wraps at the end: 1500 samples go out as 1024 and 476,
            // then start again at 0.
            const size_t n = std::min<size_t>(1024, samples_.size() - at);
            const ssize_t written = write(fd_, samples_.data() + at, n * sizeof(float));
            if (written > 0)
                at = (at + size_t(written) / sizeof(float)) % samples_.size();
            else
                std::this_thread::sleep_for(2ms); // the pipe is full
        }
    }
    std::vector<float> samples_;
    int fd_ = -1;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

const std::string kGuitarE4 =
    std::string(FRETLY_GUITAR_TESTDATA) + "/fluidr3_p24_n64_b0_r48000.wav";
const std::string kGuitarG3 =
    std::string(FRETLY_GUITAR_TESTDATA) + "/fluidr3_p24_n55_b0_r48000.wav";

TEST_F(PulseTest, APipeSourceFedFromAWavReadsAsItsNote) {
    KTAudioDeviceReader reader(source("fretly_pipe"));
    PipeFeeder feeder(daemon.pipePath(), kGuitarG3);
    ASSERT_TRUE(feeder.ok());
    ASSERT_TRUE(reader.readSamples());
    // Three percent is about 5.9 Hz here. The neighbouring semitones lie nearly six percent away
    // and would fail.
    EXPECT_NEAR(reader.frequency(), 195.65f, 0.03f * 195.65f);
}

// The pipe source delivers far faster than real time, so audio piles up
// between two windows; only the last few tens of milliseconds before the
// start may reach the next window.
TEST_F(PulseTest, AWindowHoldsNoAudioPiledUpBeforeItsStart) {
    KTAudioDeviceReader reader(source("fretly_pipe"));
    auto e4 = std::make_unique<PipeFeeder>(daemon.pipePath(), kGuitarE4);
    ASSERT_TRUE(e4->ok());
    ASSERT_TRUE(reader.readSamples());
    EXPECT_NEAR(reader.frequency(), 329.99f, 0.03f * 329.99f);
    // Nobody reads now, so E4 piles up. Resetting the feeder joins its thread, and from then on
    // only G3 is written; a window that began with the backlog would read near 330 Hz.
    std::this_thread::sleep_for(100ms);
    e4.reset();
    PipeFeeder g3(daemon.pipePath(), kGuitarG3);
    std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(reader.readSamples());
    EXPECT_NEAR(reader.frequency(), 195.65f, 0.03f * 195.65f);
}

TEST_F(PulseTest, AReadWaitingWhenTheServerDiesReturnsFalse) {
    auto pipe = source("fretly_pipe"); // nothing is written: the window never fills
    ASSERT_NE(pipe, nullptr);
    KTAudioDeviceReader reader(pipe);
    // The read blocks on its own thread, and the pause gives it time to start waiting before the
    // daemon dies. The main queue is not pumped meanwhile, so the read must end without help from
    // it.
    auto read = std::async(std::launch::async, [&] { return reader.readSamples(); });
    std::this_thread::sleep_for(300ms);
    daemon.kill();
    ASSERT_EQ(read.wait_for(std::chrono::milliseconds(kGenerousMs)), std::future_status::ready);
    EXPECT_FALSE(read.get());
    EXPECT_FALSE(pipe->deviceIsStillAvailable());
}

TEST_F(PulseTest, ReconnectsWhenTheServerReturnsAndAnnouncesTheDevices) {
    const KTAudioDeviceID before = source("fretly_sine")->deviceID();
    daemon.kill();
    ASSERT_TRUE(mainThread->pumpUntil([&] { return !hardware->isConnected(); }, kGenerousMs));
    EXPECT_FALSE(KTAudioDevice::isAudioInputDeviceAvailabe());
    EXPECT_FALSE(KTAudioDevice::deviceIDIsAvailable(before));
    // Drops what the loss of the server announced, so that the next wait needs an announcement
    // made after it.
    received.clear();

    ASSERT_TRUE(daemon.start()) << daemon.error();
    ASSERT_TRUE(receive(kKTAudioHardwareDeviceListDidChange));
    auto sine = source("fretly_sine");
    ASSERT_NE(sine, nullptr);
    EXPECT_NE(sine->deviceID(), before); // a new server, new objects
    KTAudioDeviceReader reader(sine);
    ASSERT_TRUE(reader.readSamples());
    EXPECT_NEAR(reader.frequency(), 110.0f, 3.0f);
}

// A restarted server accepts clients before it has loaded all its modules.
// The device list after a reconnect is announced once, and whole: never the
// partial list of a server still loading, in which the user's device would
// seem gone (and be replaced by the default).
struct Announcements {
    // Guards `deviceCounts`, which the listener fills while the test reads it. `hardware` is set
    // before the listener is added and not changed while it is registered.
    std::mutex mutex;
    std::vector<uint32_t> deviceCounts;
    std::shared_ptr<KTPulseAudioHardware> hardware;
};

// Records how long the device list is at the moment of the announcement, so a partial list shows
// up as a smaller number. The backend is queried before the lock is taken, so the lock is not held
// during that call.
KTAudioStatus countDevices(KTAudioPropertyID, void* clientData) {
    auto* seen = static_cast<Announcements*>(clientData);
    uint32_t size = 0;
    seen->hardware->getPropertyInfo(kAudioHardwarePropertyDevices, &size, nullptr);
    std::lock_guard lock(seen->mutex);
    seen->deviceCounts.push_back(size / uint32_t(sizeof(KTAudioDeviceID)));
    return kAudioHardwareNoError;
}

// The sink "fretly_late" stands for the modules a restarted server loads
// after it has begun to take clients: loaded by hand once the backend is
// connected again, each time.
TEST_F(PulseTest, AfterEachRestartTheWholeDeviceListIsAnnouncedOnce) {
    const std::vector<std::string> late{"load-module", "module-null-sink", "sink_name=fretly_late"};
    ASSERT_EQ(daemon.pactl(late), 0);
    // The count taken below must include the late sink, because it is loaded again after each
    // restart and the announced lists are compared with this count.
    ASSERT_TRUE(mainThread->pumpUntil([&] { return source("fretly_late.monitor") != nullptr; },
                                      kGenerousMs));
    uint32_t size = 0;
    ASSERT_EQ(hardware->getPropertyInfo(kAudioHardwarePropertyDevices, &size, nullptr),
              kAudioHardwareNoError);
    const uint32_t before = size / uint32_t(sizeof(KTAudioDeviceID));
    Announcements seen;
    seen.hardware = hardware;
    hardware->addPropertyListener(kAudioHardwarePropertyDevices, countDevices, &seen);
    constexpr int kRestarts = 5;
    for (int restart = 1; restart <= kRestarts; ++restart) {
        daemon.stop(); // killed, it would leave its pipe and not make the pipe source again
        ASSERT_TRUE(mainThread->pumpUntil([&] { return !hardware->isConnected(); }, kGenerousMs));
        ASSERT_TRUE(daemon.start()) << daemon.error();
        ASSERT_TRUE(mainThread->pumpUntil([&] { return hardware->isConnected(); }, kGenerousMs));
        ASSERT_EQ(daemon.pactl(late), 0);
        ASSERT_TRUE(mainThread->pumpUntil(
            [&] {
                // Surplus announcements do not stop the loop; the comparison at the end catches
                // them.
                std::lock_guard lock(seen.mutex);
                return seen.deviceCounts.size() >= size_t(restart);
            },
            kGenerousMs));
    }
    // The condition never holds, so this pumps for the full 300 ms and gives a surplus
    // announcement time to arrive.
    mainThread->pumpUntil([] { return false; }, 300);
    // The listener holds a pointer to `seen`, a local, and has to go before it does.
    hardware->removePropertyListener(kAudioHardwarePropertyDevices, countDevices);
    std::lock_guard lock(seen.mutex);
    EXPECT_EQ(seen.deviceCounts, std::vector<uint32_t>(kRestarts, before));
}

} // namespace
