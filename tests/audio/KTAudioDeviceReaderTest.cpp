/*
 * Drives a reader against virtual inputs to check how its window fills and how a blocking read
 * ends. Frames come either from the test, through deliver() on a started device, or from a render
 * function paced in real time; the reader's input procedure appends the first channel to the
 * buffer until the window is full. A successful readSamples() then analyses the window, sets the
 * count back to zero and stops the device, leaving the samples in place. The reader has to exist
 * before deviceStart(), which fails on a device without a procedure. Reads that need outside
 * events run on a second thread while the test acts on the hardware.
 */
#include "audio/KTAudioDeviceReader.h"

#include "AudioTestSupport.h"
#include "analysis/KTFourier.h"
#include "analysis/KTPreciseFourier.h"
#include "framework/KTException.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <future>
#include <mutex>
#include <numbers>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr unsigned kWindow = KTAudioDeviceReader::kWindowLength;

// Interleaved frames whose channel c of frame f holds 1000 * c + f.
std::vector<float> numbered(uint32_t frames, uint32_t channels, uint32_t first = 0) {
    // numbered(2, 2) gives 0, 1000, 1, 1001, so a sample taken from the wrong channel shows at
    // once. With `first` = 5 the first channel goes on from 5, which lets two deliveries form one
    // unbroken count.
    std::vector<float> out;
    for (uint32_t f = 0; f < frames; ++f)
        for (uint32_t c = 0; c < channels; ++c)
            out.push_back(float(1000 * c + first + f));
    return out;
}

// The phase is shared between calls and copies, so consecutive blocks join without a jump that
// would disturb the spectrum. Each channel gets the same sample.
KTVirtualRender sine(double frequency, double rate) {
    auto phase = std::make_shared<double>(0);
    return [=](float* out, uint32_t frames, uint32_t channels) {
        for (uint32_t f = 0; f < frames; ++f) {
            const float s = float(0.5 * std::sin(*phase));
            *phase += 2 * std::numbers::pi * frequency / rate;
            for (uint32_t c = 0; c < channels; ++c)
                out[f * channels + c] = s;
        }
    };
}

class KTAudioDeviceReaderTest : public VirtualHardwareTest {
protected:
    // Puts the scripted device on the virtual hardware and returns the object that the code under
    // test uses for it.
    std::shared_ptr<KTAudioDevice> device(KTVirtualDevice script) {
        return KTAudioDevice::deviceWithID(add(std::move(script)));
    }
};

TEST_F(KTAudioDeviceReaderTest, AStereoInputFillsTheWindowWithTheFirstChannel) {
    auto stereo = device(KTVirtualInput("s", "Stereo", 2));
    KTAudioDeviceReader reader(stereo);
    ASSERT_TRUE(stereo->deviceStart());
    hardware->deliver(stereo->deviceID(), numbered(5, 2));
    // The second delivery must be appended behind the first: 0 to 4, then 5 to 7. Samples of the
    // second channel would show as 1000 and up.
    hardware->deliver(stereo->deviceID(), numbered(3, 2, 5));
    ASSERT_EQ(reader.currentBufferCount(), 8u);
    for (unsigned i = 0; i < 8; ++i)
        EXPECT_EQ(reader.buffer()[i], float(i));
}

// The callback trusts the buffer it is handed, not a query of the device: a
// stream of two channels on a device that now reports one (or a query that
// fails) still yields the first channel.
TEST_F(KTAudioDeviceReaderTest, TheChannelCountComesFromTheBufferNotFromTheDevice) {
    auto mono = device(KTVirtualInput("m", "Mono"));
    KTAudioDeviceReader reader(mono);
    // Set after the reader is built, so that its construction succeeds and only the callback could
    // meet the failing queries.
    hardware->addFault({KTVirtualCall::GetPropertyInfo});
    hardware->addFault({KTVirtualCall::GetProperty});
    std::vector<float> frames = numbered(4, 2);
    // One buffer of two channels: four frames make eight floats, 32 bytes. The byte size and the
    // channel count together give the callback its frame count.
    KTAudioBufferList list{1, {{2, uint32_t(frames.size() * sizeof(float)), frames.data()}}};
    // Calls the procedure directly, with the reader as client data, because the mono device would
    // not hand over a stereo buffer by itself.
    myInputIOProc(mono->deviceID(), nullptr, &list, nullptr, nullptr, nullptr, &reader);
    hardware->clearFaults();
    ASSERT_EQ(reader.currentBufferCount(), 4u);
    for (unsigned i = 0; i < 4; ++i)
        EXPECT_EQ(reader.buffer()[i], float(i));
}

// An input that sends nothing ends the read at the deadline, logged once for
// the whole silence; the device stays started for the next read.
TEST_F(KTAudioDeviceReaderTest, ASilentInputEndsTheReadAtTheDeadlineAndIsLoggedOnce) {
    // With neither a render function nor a delivery from the test, no frame ever reaches the
    // reader.
    auto silent = device(KTVirtualInput("quiet", "Quiet"));
    KTAudioDeviceReader reader(silent);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(reader.readSamples());
    EXPECT_GE(std::chrono::steady_clock::now() - started, KTAudioDeviceReader::kWindowDeadline);
    // A timeout differs here from a finished window or a cleared flag, both of which stop the
    // device.
    EXPECT_TRUE(hardware->isRunning(silent->deviceID()));
    EXPECT_FALSE(reader.readSamples());
    const std::string stall =
        "fretly.audio: warning: No full window from the input device Quiet within 5000 ms";
    const auto messages = log.messages();
    // Counted over both reads: the second timeout belongs to the same silence and must add no
    // line.
    EXPECT_EQ(std::count(messages.begin(), messages.end(), stall), 1);
}

// A cleared run flag ends the wait within moments, and stops the device.
TEST_F(KTAudioDeviceReaderTest, AClearedRunFlagEndsTheReadAndStopsTheDevice) {
    auto silent = device(KTVirtualInput("quiet", "Quiet"));
    KTAudioDeviceReader reader(silent);
    auto flag = std::make_shared<KTRunFlag>(true);
    reader.setRunFlag(flag);
    // readSamples() blocks, so it gets its own thread while this one pumps the main-thread queue
    // until the device runs.
    auto read = std::async(std::launch::async, [&] { return reader.readSamples(); });
    ASSERT_TRUE(
        mainThread->pumpUntil([&] { return hardware->isRunning(silent->deviceID()); }, 2000));
    hardware->deliver(silent->deviceID(), numbered(100, 1));
    flag->set(false);
    // One second is well below the deadline of 5000 ms, so a read that ends in time was ended by
    // the flag.
    ASSERT_EQ(read.wait_for(1s), std::future_status::ready);
    EXPECT_FALSE(read.get());
    EXPECT_FALSE(hardware->isRunning(silent->deviceID()));
    // The 100 frames delivered before the stop are thrown away, unlike those of a device that
    // vanishes.
    EXPECT_EQ(reader.currentBufferCount(), 0u);
}

TEST_F(KTAudioDeviceReaderTest, ACallbackWithMoreFramesThanRoomFillsExactlyAndDropsTheRest) {
    auto mono = device(KTVirtualInput("m", "Mono"));
    KTAudioDeviceReader reader(mono);
    ASSERT_TRUE(mono->deviceStart());
    // Leaves room for exactly ten frames. Of the next 50, the samples 20000 to 20009 fit and the
    // other 40 are dropped.
    hardware->deliver(mono->deviceID(), numbered(kWindow - 10, 1));
    hardware->deliver(mono->deviceID(), numbered(50, 1, 20000));
    EXPECT_EQ(reader.currentBufferCount(), kWindow);
    EXPECT_EQ(reader.buffer()[kWindow - 11], float(kWindow - 11));
    EXPECT_EQ(reader.buffer()[kWindow - 10], 20000.0f);
    EXPECT_EQ(reader.buffer()[kWindow - 1], 20009.0f);
    hardware->deliver(mono->deviceID(), numbered(10, 1, 30000)); // full: nothing wraps
    EXPECT_EQ(reader.buffer()[0], 0.0f);
    EXPECT_EQ(reader.currentBufferCount(), kWindow);
}

TEST_F(KTAudioDeviceReaderTest, ADeviceWithoutRecordChannelsCopiesNothing) {
    auto empty = device(KTVirtualInput("e", "Empty", 0));
    KTAudioDeviceReader reader(empty);
    ASSERT_TRUE(empty->deviceStart());
    hardware->deliver(empty->deviceID(), 64);
    EXPECT_EQ(reader.currentBufferCount(), 0u);
    // Zero channels must also not become a divisor or a stride when the callback works through the
    // 64 frames.
    EXPECT_EQ(reader.numberOfChannels(), 0);
}

TEST_F(KTAudioDeviceReaderTest, AReadAnalysesOneWindowAndLeavesItForTheSpectrum) {
    KTVirtualDevice live = KTVirtualInput("live", "Live", 2, 44100);
    live.render = sine(110, 44100);
    live.pacing = KTVirtualPacing::RealTime;
    auto input = device(live);
    KTAudioDeviceReader reader(input);
    // Zero means that nothing has been analysed yet; a read that finds no pitch gives 1 instead.
    EXPECT_EQ(reader.frequency(), 0.0f);

    ASSERT_TRUE(reader.readSamples());
    EXPECT_NEAR(reader.frequency(), 110.0f, 3.0f);
    // Only the count is reset. The samples stay in the buffer, which the comparisons below depend
    // on.
    EXPECT_EQ(reader.currentBufferCount(), 0u);
    EXPECT_FALSE(hardware->isRunning(input->deviceID()));
    // This debug line is written because the fixture's settings start at log level 9.
    EXPECT_TRUE(log.contains(KTFormat("Get Freq: %f", reader.frequency())));
    // The window still holds what was analysed, by the precise estimator.
    KTPreciseFourier check(44100);
    // No tolerance is needed: the same estimator on the same samples must give the same float.
    EXPECT_EQ(check.frequencyFromBuffer(reader.buffer(), kWindow), reader.frequency());
    EXPECT_EQ(reader.amplitudes(), check.amplitudesFromBuffer(reader.buffer(), kWindow));
    ASSERT_TRUE(reader.readSamples()); // the next window starts empty again
    EXPECT_NEAR(reader.frequency(), 110.0f, 3.0f);
}

// A file played as an input is read only while a capture runs; a block read
// from it just as the capture stops is delivered at the next start, so that
// the frames delivered stay the position in the file.
TEST_F(KTAudioDeviceReaderTest, ABlockReadAsTheCaptureStopsComesFirstAtTheNextStart) {
    constexpr uint32_t kBlock = 480;
    // Holds the pacer inside its second and third reading of the file until
    // the test lets it go on.
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        int calls = 0;
        // The highest call number let through. Starting at 1, it lets the first reading pass and
        // holds the second.
        int released = 1;
    };
    auto gate = std::make_shared<Gate>();
    KTVirtualDevice live = KTVirtualInput("file", "File", 1, 48000);
    // Runs on the pacer's thread and blocks it. The lambda shares ownership of the gate, so the
    // gate lives as long as the device can still call it.
    live.render = [gate](float* out, uint32_t frames, uint32_t) {
        std::fill(out, out + frames, 0.25f);
        std::unique_lock lock(gate->mutex);
        // Numbering the call and waking the waiters happen before this call waits, so
        // waitForCall() can see that the pacer is inside it.
        const int call = ++gate->calls;
        gate->changed.notify_all();
        gate->changed.wait(lock, [&] { return gate->released >= call; });
    };
    live.framesPerCallback = kBlock;
    live.pacing = KTVirtualPacing::RealTime;
    auto input = device(live);
    KTAudioDeviceReader reader(input);
    // Turns seconds back into frames, 0.01 s being 480; rounding removes the floating-point error.
    const auto delivered = [&] { return std::llround(reader.secondsDelivered() * 48000); };
    const auto waitForCall = [&](int call) {
        std::unique_lock lock(gate->mutex);
        gate->changed.wait(lock, [&] { return gate->calls >= call; });
    };
    const auto release = [&](int call) {
        std::lock_guard lock(gate->mutex);
        gate->released = call;
        gate->changed.notify_all();
    };

    ASSERT_TRUE(input->deviceStart());
    // From here the first block is delivered and the pacer is held inside the second reading.
    waitForCall(2);
    // The stop waits for the pacer, and the pacer waits for a release that comes from this thread.
    // Called directly, it would never return.
    auto stop = std::async(std::launch::async, [&] { input->deviceStop(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // the stop waits for the pacer
    // The second reading now completes with the stop already pending, so its block is kept back
    // instead of delivered.
    release(2);
    stop.get();
    EXPECT_EQ(delivered(), kBlock) << "the second block was read as the stop came";

    ASSERT_TRUE(input->deviceStart());
    // The third reading begins only after the kept block has gone out, so the count is then
    // settled at 960 frames.
    waitForCall(3);
    EXPECT_EQ(delivered(), 2 * kBlock) << "the held block, before the file is read again";
    // Opens the gate for all readings this test can reach; otherwise the stop below would wait for
    // a held pacer.
    release(1000);
    input->deviceStop();
}

TEST_F(KTAudioDeviceReaderTest, TheNextWindowGoesToTheEstimatorChosenLastWithTheSameThresholds) {
    KTVirtualDevice live = KTVirtualInput("live", "Live", 1, 48000);
    live.render = sine(110, 48000);
    live.pacing = KTVirtualPacing::RealTime;
    auto input = device(live);
    KTAudioDeviceReader reader(input);
    // Values other than the defaults of 2 and 5, so that an estimator created afresh without them
    // would be noticed.
    reader.setMinAmplitude(3.0f);
    reader.setMinHarmonic(6.0f);
    ASSERT_TRUE(reader.readSamples());
    EXPECT_EQ(reader.estimator().kind(), KTPitchEstimatorKind::precise);
    EXPECT_NEAR(reader.frequency(), 110.0f, 0.05f);
    // The spectrum's bins carry their frequencies: its peak is the bin of 110 Hz.
    const auto spectrum = reader.amplitudes();
    ASSERT_TRUE(spectrum && !spectrum->empty());
    const auto peak = std::max_element(spectrum->begin(), spectrum->end()) - spectrum->begin();
    EXPECT_FLOAT_EQ(reader.amplitudesBinWidth(), 48000.0f / 8192.0f);
    // A bin is about 5.86 Hz wide, so the right one lies within 2.93 Hz of the tone and its
    // neighbours do not.
    EXPECT_NEAR(reader.amplitudesFirstFrequency() + float(peak) * reader.amplitudesBinWidth(),
                110.0f, reader.amplitudesBinWidth() / 2.0f);

    reader.setPitchEstimator(KTPitchEstimatorKind::classic);
    EXPECT_EQ(reader.estimator().kind(), KTPitchEstimatorKind::precise) << "until the next window";
    ASSERT_TRUE(reader.readSamples());
    EXPECT_EQ(reader.estimator().kind(), KTPitchEstimatorKind::classic);
    EXPECT_EQ(reader.minAmplitude(), 3.0f);
    EXPECT_EQ(reader.minHarmonic(), 6.0f);
    // A separate estimator with the same thresholds analyses the window left in the buffer. Equal
    // results show that the thresholds took part in the analysis and were not merely remembered by
    // the reader.
    KTFourier classic(48000);
    classic.setMinAmplitude(3.0f);
    classic.setMinHarmonic(6.0f);
    EXPECT_EQ(reader.frequency(), classic.frequencyFromBuffer(reader.buffer(), kWindow));

    reader.setPitchEstimator(KTPitchEstimatorKind::precise);
    ASSERT_TRUE(reader.readSamples());
    EXPECT_EQ(reader.estimator().kind(), KTPitchEstimatorKind::precise);
    EXPECT_NEAR(reader.frequency(), 110.0f, 0.05f);
}

TEST_F(KTAudioDeviceReaderTest, AReadOnADeviceThatCannotStartChangesNothing) {
    auto mono = device(KTVirtualInput("m", "Mono"));
    KTAudioDeviceReader reader(mono);
    hardware->addFault({.call = KTVirtualCall::Start});
    EXPECT_FALSE(reader.readSamples());
    // Still the initial zero, not the 1 of an analysed window without a pitch: the estimator never
    // ran.
    EXPECT_EQ(reader.frequency(), 0.0f);
    EXPECT_EQ(reader.currentBufferCount(), 0u);
}

TEST_F(KTAudioDeviceReaderTest, AReadEndsWhenTheDeviceVanishesAndKeepsItsPartialWindow) {
    auto mono = device(KTVirtualInput("m", "Mono"));
    KTAudioDeviceReader reader(mono);
    auto read = std::async(std::launch::async, [&] { return reader.readSamples(); });
    // The read starts the device on its own thread, and frames delivered before that would not
    // reach the window.
    while (!hardware->isRunning(mono->deviceID()))
        std::this_thread::sleep_for(1ms);
    hardware->deliver(mono->deviceID(), 100);
    hardware->removeDevice(mono->deviceID());
    // Longer than the read's own deadline, so this wait only keeps a hanging read from passing
    // unnoticed.
    ASSERT_EQ(read.wait_for(10s), std::future_status::ready);
    EXPECT_FALSE(read.get());
    EXPECT_EQ(reader.currentBufferCount(), 100u);
}

TEST_F(KTAudioDeviceReaderTest, AnExceptionWhileWaitingIsLoggedAndEndsTheRead) {
    auto mono = device(KTVirtualInput("m", "Mono"));
    KTAudioDeviceReader reader(mono);
    // With `raises` the call throws instead of returning an error. The read must catch that, log
    // it and return false, not let it reach the caller.
    hardware->addFault({.call = KTVirtualCall::GetPropertyInfo, .raises = true});
    EXPECT_FALSE(reader.readSamples());
    EXPECT_TRUE(log.contains("Catched exception while reading data"));
}

TEST_F(KTAudioDeviceReaderTest, SetDeviceMovesTheProcedureAndStopsTheOldDevice) {
    auto first = device(KTVirtualInput("a", "A"));
    auto second = device(KTVirtualInput("b", "B", 1, 48000));
    KTAudioDeviceReader reader(first);
    ASSERT_TRUE(first->deviceStart());
    reader.setDevice(first); // the same device: still registered and running
    EXPECT_TRUE(hardware->isRunning(first->deviceID()));

    reader.setDevice(second);
    EXPECT_FALSE(hardware->isRunning(first->deviceID()));
    EXPECT_FALSE(first->deviceStart()); // no procedure left on the old device
    // The procedure moves but the running state does not: the new device has to be started
    // separately.
    ASSERT_TRUE(second->deviceStart());
    hardware->deliver(second->deviceID(), 4);
    EXPECT_EQ(reader.currentBufferCount(), 4u);
    EXPECT_EQ(reader.device(), second);
}

TEST_F(KTAudioDeviceReaderTest, DestroyingTheReaderStopsItsDevice) {
    auto mono = device(KTVirtualInput("m", "Mono"));
    {
        KTAudioDeviceReader reader(mono);
        ASSERT_TRUE(mono->deviceStart());
    }
    EXPECT_FALSE(hardware->isRunning(mono->deviceID()));
    // A stopped device could be started again if its procedure were still registered, so the
    // refusal shows that the destructor removed it as well.
    EXPECT_FALSE(mono->deviceStart());
}

TEST_F(KTAudioDeviceReaderTest, ARateTheEstimatorRefusesLeavesNoProcedureBehind) {
    auto broken = device(KTVirtualInput("z", "Zero rate", 1, 0));
    // No destructor runs for an object whose constructor throws, so the constructor itself must
    // leave no procedure on the device. A leftover one would point at a reader that does not
    // exist.
    EXPECT_THROW(KTAudioDeviceReader reader(broken), KTInternalInconsistencyException);
    EXPECT_FALSE(broken->deviceStart());
}

TEST_F(KTAudioDeviceReaderTest, ThresholdsReachTheEstimator) {
    KTVirtualDevice live = KTVirtualInput("live", "Live", 1, 44100);
    live.render = sine(196, 44100);
    live.pacing = KTVirtualPacing::RealTime;
    KTAudioDeviceReader reader(device(live));
    EXPECT_EQ(reader.minAmplitude(), 2.0f);
    EXPECT_EQ(reader.minHarmonic(), 5.0f);
    reader.setMinAmplitude(1e12f); // no pair of bins is that strong
    ASSERT_TRUE(reader.readSamples());
    // The read succeeds although no pitch is found; 1 is the value that reports this.
    EXPECT_EQ(reader.frequency(), 1.0f);
    reader.setMinHarmonic(7.0f);
    EXPECT_EQ(reader.minHarmonic(), 7.0f);
}

} // namespace
