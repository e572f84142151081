#include "audio/KTAudioDeviceReader.h"
#include "tests/audio/AudioTestSupport.h"
#include "tuning/worker/KTFrequency.h"
#include "tuning/worker/KTTuningResult.h"
#include "tuning/worker/KTTuningThread.h"
#include "tuning/worker/KTTuningThreadDelegate.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <mutex>
#include <numbers>
#include <stdexcept>
#include <thread>

namespace {

using namespace std::chrono_literals;

const std::vector<float> kStandard = {82.41f, 110.0f, 146.83f, 196.0f, 246.94f, 329.63f};

class RecordingDelegate : public KTTuningThreadDelegate {
public:
    unsigned selectedGuitarString() const override { return selected.load(); }
    void updateViewsWithTuningResult(const std::shared_ptr<KTTuningResult>& result) override {
        results.push_back(result);
    }
    std::atomic<unsigned> selected{0};
    std::vector<std::shared_ptr<KTTuningResult>> results;
};

KTVirtualRender sine(double frequency, double rate) {
    auto phase = std::make_shared<double>(0);
    return [=](float* out, uint32_t frames, uint32_t channels) {
        for (uint32_t f = 0; f < frames; ++f, *phase += 2 * std::numbers::pi * frequency / rate)
            for (uint32_t c = 0; c < channels; ++c)
                out[f * channels + c] = float(0.5 * std::sin(*phase));
    };
}

// An analysis object whose refresh fails as no real device can make it.
class ThrowingFrequency : public KTFrequency {
public:
    explicit ThrowingFrequency(std::shared_ptr<KTAudioDevice> device)
        : KTFrequency(std::move(device)) {}
    bool refreshAllData() override {
        ++refreshes;
        throw std::runtime_error("refresh failed");
    }
    std::atomic<int> refreshes{0};
};

class KTTuningThreadTest : public VirtualHardwareTest {
protected:
    std::shared_ptr<KTAudioDevice> liveSine(double frequency) {
        KTVirtualDevice device = KTVirtualInput("live", "Live", 1, 44100);
        device.render = sine(frequency, 44100);
        device.pacing = KTVirtualPacing::RealTime;
        return KTAudioDevice::deviceWithID(add(std::move(device)));
    }
    std::shared_ptr<KTTuningThread> worker(std::shared_ptr<KTAudioDevice> device) {
        return KTTuningThread::create(0, KTTone::guitarTonesWithFrequencies(kStandard, 0),
                                      std::move(device), delegate);
    }
    bool waitForResults(size_t count) {
        return mainThread->pumpUntil([&] { return delegate->results.size() >= count; }, 10000);
    }
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

TEST_F(KTTuningThreadTest, ResultsClassifyTheMeasurementAndCarryTheSpectrumOnRequest) {
    const double played = 110.0 * std::pow(2.0, 0.3 / 12);
    auto tuning = worker(liveSine(played));
    delegate->selected = 0;
    tuning->start();
    ASSERT_TRUE(waitForResults(1));
    tuning->stop();
    const auto first = delegate->results.front();
    EXPECT_NEAR(first->frequency(), played, 0.01);
    EXPECT_EQ(first->autoNote(), 1);
    EXPECT_NEAR(first->autoDifference(), 0.3, 0.001);
    EXPECT_NEAR(first->differenceForGuitarNote(), first->autoDifference() + 5.0, 0.05);
    EXPECT_FALSE(first->amplitudes());

    tuning->setShouldSetArray(true);
    mainThread->pump(); // results of passes that ended while stopping
    delegate->results.clear();
    tuning->start();
    ASSERT_TRUE(waitForResults(1));
    tuning->stop();
    ASSERT_TRUE(delegate->results.front()->amplitudes());
    EXPECT_EQ(delegate->results.front()->amplitudes()->size(), 84u); // bins 9..92 at 44.1 kHz
}

TEST_F(KTTuningThreadTest, TheEstimatorChangesAtTheNextWindowOfARunningLoop) {
    auto tuning = worker(liveSine(113.0));
    tuning->setPitchEstimator(KTPitchEstimatorKind::classic);
    tuning->start();
    ASSERT_TRUE(waitForResults(1));
    tuning->setPitchEstimator(KTPitchEstimatorKind::precise);
    ASSERT_TRUE(waitForResults(3));
    tuning->stop();
    EXPECT_EQ(tuning->frequency()->reader()->estimator().kind(), KTPitchEstimatorKind::precise);
    EXPECT_GT(std::abs(delegate->results.front()->frequency() - 113.0), 0.1) << "classic";
    EXPECT_NEAR(delegate->results.back()->frequency(), 113.0, 0.01);
}

// An input that sends nothing (a stalled interface, a pipe source without a
// writer) must not keep the main thread waiting: the capture in progress
// ends as soon as the run flag is cleared, and leaves the device stopped.
TEST_F(KTTuningThreadTest, StopEndsACaptureOnASilentInputAtOnceAndLeavesTheDeviceStopped) {
    const KTAudioDeviceID id = add(KTVirtualInput("manual", "Manual")); // fed only by deliver()
    auto tuning = worker(KTAudioDevice::deviceWithID(id));
    tuning->start();
    ASSERT_TRUE(mainThread->pumpUntil([&] { return hardware->isRunning(id); }, 5000));
    std::this_thread::sleep_for(300ms); // well inside the wait for a window

    auto stopped = std::async(std::launch::async, [&] { tuning->stop(); });
    ASSERT_EQ(stopped.wait_for(2s), std::future_status::ready);
    EXPECT_FALSE(tuning->isLoopRunning());
    EXPECT_FALSE(hardware->isRunning(id));
    mainThread->pump();
    EXPECT_TRUE(delegate->results.empty());
}

// Thresholds and tones changed while the loop runs reach the next windows
// without a restart of the loop.
TEST_F(KTTuningThreadTest, ChangesWhileRunningAreTakenOverWithoutARestart) {
    auto tuning = worker(liveSine(110.0));
    tuning->start();
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(delegate->results.back()->autoNote(), 1);

    // One step up, every target moves: 110 Hz now lies a step below string 1.
    tuning->setFrequencies(KTTone::guitarTonesWithFrequencies(kStandard, 1));
    tuning->setMinAmplitude(3.5f);
    EXPECT_EQ(tuning->minAmplitude(), 3.5f); // answered at once, applied later
    delegate->results.clear();
    ASSERT_TRUE(waitForResults(3));
    EXPECT_NEAR(delegate->results.back()->autoDifference(), -1.0, 0.1);
    tuning->stop();
    EXPECT_EQ(tuning->frequency()->minAmplitude(), 3.5f);
    EXPECT_EQ(tuning->loopsStarted(), 1);
}

// A delegate that notes the threads that ask it for the string and the
// thread it is destroyed on.
class ThreadNotingDelegate : public KTTuningThreadDelegate {
public:
    ~ThreadNotingDelegate() override { *destroyedOn = std::this_thread::get_id(); }
    unsigned selectedGuitarString() const override {
        std::lock_guard lock(mutex);
        askedOn.push_back(std::this_thread::get_id());
        return 2;
    }
    void updateViewsWithTuningResult(const std::shared_ptr<KTTuningResult>& r) override {
        results.push_back(r);
    }
    mutable std::mutex mutex;
    mutable std::vector<std::thread::id> askedOn;
    std::vector<std::shared_ptr<KTTuningResult>> results;
    std::shared_ptr<std::thread::id> destroyedOn = std::make_shared<std::thread::id>();
};

// The worker never holds the delegate on its own thread: were it the last
// holder when the owner lets go, the delegate (the application controller)
// would be destroyed there and wait for its own loop to end.
TEST_F(KTTuningThreadTest, TheDelegateIsReachedAndReleasedOnlyOnTheMainThread) {
    auto owner = std::make_shared<ThreadNotingDelegate>();
    const auto destroyedOn = owner->destroyedOn;
    auto tuning = KTTuningThread::create(0, KTTone::guitarTonesWithFrequencies(kStandard, 0),
                                         liveSine(110), owner);
    tuning->start();
    ASSERT_TRUE(mainThread->pumpUntil([&] { return owner->results.size() >= 2; }, 10000));
    // The string asked for at the start counts; changes are handed over.
    EXPECT_NEAR(owner->results.back()->differenceForGuitarNote(), -5.0f, 0.35f);
    tuning->setSelectedGuitarString(1);
    const size_t seen = owner->results.size();
    ASSERT_TRUE(mainThread->pumpUntil([&] { return owner->results.size() >= seen + 2; }, 10000));
    EXPECT_NEAR(owner->results.back()->differenceForGuitarNote(), 0.0f, 0.35f);
    {
        std::lock_guard lock(owner->mutex);
        for (std::thread::id asked : owner->askedOn)
            EXPECT_EQ(asked, std::this_thread::get_id());
    }
    owner.reset(); // while the loop runs and results are on their way
    mainThread->pumpUntil([] { return false; }, 400);
    tuning->stop();
    mainThread->pump();
    EXPECT_EQ(*destroyedOn, std::this_thread::get_id());
}

class FailureNotingDelegate : public RecordingDelegate {
public:
    void tuningThreadDidFail(const std::string& reason, bool restarted) override {
        failures.emplace_back(reason, restarted);
    }
    std::vector<std::pair<std::string, bool>> failures;
};

// An exception in a pass is logged and told to the delegate (which shows it
// in the status bar); the loop starts again once, and a second exception
// ends it until the next start.
TEST_F(KTTuningThreadTest, ARefreshThatThrowsIsToldAndTheLoopStartsAgainOnce) {
    auto noting = std::make_shared<FailureNotingDelegate>();
    auto analysis = std::make_unique<ThrowingFrequency>(liveSine(110));
    ThrowingFrequency* throwing = analysis.get();
    auto tuning = KTTuningThread::createWithAnalysis(std::move(analysis), noting);
    tuning->start();
    ASSERT_TRUE(mainThread->pumpUntil(
        [&] { return !tuning->isLoopRunning() && noting->failures.size() == 2; }, 5000));
    const auto messages = log.messages();
    EXPECT_EQ(
        std::count(messages.begin(), messages.end(), "Catched exception while refreshing data"), 2);
    EXPECT_EQ(throwing->refreshes.load(), 2);
    using Failure = std::pair<std::string, bool>;
    EXPECT_EQ(noting->failures,
              (std::vector<Failure>{{"refresh failed", true}, {"refresh failed", false}}));
    EXPECT_TRUE(tuning->shouldRun()); // left set: only a new start runs the loop again
    EXPECT_TRUE(noting->results.empty());

    tuning->start();
    ASSERT_TRUE(mainThread->pumpUntil([&] { return throwing->refreshes.load() == 4; }, 5000));
    tuning->stop();
}

// An analysis object that counts its refreshes.
class CountingFrequency : public KTFrequency {
public:
    explicit CountingFrequency(std::shared_ptr<KTAudioDevice> device)
        : KTFrequency(std::move(device)) {}
    bool refreshAllData() override {
        const bool refreshed = KTFrequency::refreshAllData();
        ++refreshes;
        return refreshed;
    }
    std::atomic<int> refreshes{0};
};

// Results made before stop() and still queued for the main thread are
// dropped there: a worker that replaces this one, or this one started
// again, never has an old result taken for its own.
TEST_F(KTTuningThreadTest, ResultsStillOnTheirWayWhenTheLoopStopsAreDropped) {
    auto analysis = std::make_unique<CountingFrequency>(liveSine(110));
    CountingFrequency* counting = analysis.get();
    analysis->setGenuineFrequencies(KTTone::guitarTonesWithFrequencies(kStandard, 0));
    auto tuning = KTTuningThread::createWithAnalysis(std::move(analysis), delegate);
    tuning->start();
    while (counting->refreshes.load() < 2) // queued, not pumped
        std::this_thread::sleep_for(5ms);
    tuning->stop();
    mainThread->pump();
    EXPECT_TRUE(delegate->results.empty()) << delegate->results.size() << " stale results";

    tuning->start();
    EXPECT_TRUE(waitForResults(1));
    tuning->stop();
}

TEST_F(KTTuningThreadTest, FailingCapturesGiveNoResultsUntilStopped) {
    const KTAudioDeviceID id = add(KTVirtualInput("broken", "Broken"));
    hardware->addFault({KTVirtualCall::Start});
    for (auto tuning : {worker(KTAudioDevice::deviceWithID(id)), worker(nullptr)}) {
        tuning->start();
        mainThread->pumpUntil([] { return false; }, 600);
        EXPECT_TRUE(tuning->isLoopRunning());
        tuning->stop();
        EXPECT_FALSE(tuning->isLoopRunning());
    }
    EXPECT_TRUE(delegate->results.empty());
}

TEST_F(KTTuningThreadTest, ResultsReachADelegateOnlyWhileItExists) {
    auto tuning = worker(liveSine(196));
    tuning->start();
    ASSERT_TRUE(waitForResults(1));
    tuning->stop();
    std::weak_ptr<RecordingDelegate> gone = delegate;
    delegate.reset();
    mainThread->pump(); // a result still queued for a delegate that is gone
    EXPECT_TRUE(gone.expired());
}

} // namespace
