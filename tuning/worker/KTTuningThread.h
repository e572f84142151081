#pragma once
// The tuning worker: a loop on a thread of its own that measures one window
// per pass and hands each result to its delegate on the main thread.
//
// The one lock is held by the loop for exactly one refresh and by the main
// thread only to change the run flag. Clearing the flag wakes a capture in
// progress, which then ends at once, so setShouldRun(false) and stop()
// return within a poll of the reader however silent or stalled the input
// is; stop() returns only after the loop has ended.
//
// A pass that throws is logged and told to the delegate; the loop starts
// again once after a pause, and a second exception after the same start
// ends it.
//
// Results are tagged with the run of the loop that made them: a result
// still on its way to the main thread when stop() is called (or when the
// worker is let go of) is dropped there, so that a new worker's delegate
// never takes an old worker's result for its own.
//
// The tone list and the thresholds may be changed while the loop runs: the
// change is kept aside and taken over by the loop before its next capture,
// so that a user's change never waits for the audio.
#include "analysis/KTPitchEstimator.h"
#include "framework/KTRunFlag.h"
#include "tuning/tones/KTTone.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class KTAudioDevice;
class KTFrequency;
class KTTuningThreadDelegate;

class KTTuningThread : public std::enable_shared_from_this<KTTuningThread> {
public:
    // Without a device there is no analysis object and no pass yields a result.
    static std::shared_ptr<KTTuningThread> create(float steps,
                                                  const std::optional<KTToneList>& frequencies,
                                                  std::shared_ptr<KTAudioDevice> device,
                                                  std::weak_ptr<KTTuningThreadDelegate> delegate);
    // A worker around a given analysis object (which may be null).
    static std::shared_ptr<KTTuningThread>
    createWithAnalysis(std::unique_ptr<KTFrequency> frequency,
                       std::weak_ptr<KTTuningThreadDelegate> delegate);
    ~KTTuningThread();

    // Sets the run flag, takes the delegate's selected string and runs the
    // loop on a thread of the worker's own, unless a loop runs already.
    // Main thread.
    void start();
    // Clears the run flag (waiting for a refresh in progress) and joins the
    // loop's thread. Main thread; the destructor stops the loop too.
    void stop();
    // The loop itself; start() runs it on its own thread.
    void run();

    void setShouldRun(bool shouldRun);
    bool shouldRun() const { return runFlag_->isSet(); }
    bool isLoopRunning() const;
    // How many loops start() has begun, for diagnostics and tests.
    int loopsStarted() const { return loopsStarted_.load(); }

    // The estimator the loop uses from its next window on; the loop may run.
    // Nothing without an analysis object.
    void setPitchEstimator(KTPitchEstimatorKind kind);

    // Main thread; taken over before the next capture when the loop runs.
    void setFrequencies(const std::optional<KTToneList>& frequencies);
    void setShouldSetArray(bool shouldSetArray) { shouldSetArray_.store(shouldSetArray); }
    // The string the results measure against; the delegate tells the worker
    // of every change (the worker never holds the delegate on its thread,
    // so the delegate is never destroyed there). Any thread.
    void setSelectedGuitarString(unsigned string) { selectedString_.store(string); }
    bool shouldSetArray() const { return shouldSetArray_.load(); }
    float minAmplitude() const;
    void setMinAmplitude(float value);
    float minHarmonic() const;
    void setMinHarmonic(float value);

    // The analysis object, or null when the worker has no device.
    KTFrequency* frequency() const { return frequency_.get(); }

private:
    KTTuningThread(std::unique_ptr<KTFrequency> frequency,
                   std::weak_ptr<KTTuningThreadDelegate> delegate);
    enum class Pass { Delivered, Failed, Threw, Stopped };
    Pass runOnePass();
    void deliver();
    void reportFailure(const std::string& reason, bool restarted);
    void pauseAfterFailedPass();
    // Hands the changes kept aside to the analysis object. Called with the
    // lock held, by the loop or by the main thread while no loop runs.
    void applyPendingChanges();
    template <typename Change> void change(Change&& change);

    std::unique_ptr<KTFrequency> frequency_;
    std::weak_ptr<KTTuningThreadDelegate> delegate_;
    std::atomic<bool> shouldSetArray_{false};
    std::atomic<unsigned> selectedString_{0};
    const std::shared_ptr<KTRunFlag> runFlag_ = std::make_shared<KTRunFlag>(true);
    std::atomic<int> loopsStarted_{0};
    // Counts the calls of stop(); a result carries the count of its making.
    std::atomic<unsigned> run_{0};
    std::string lastError_; // the loop's thread only
    std::mutex lock_;

    // Changes made by the main thread and not yet taken over by the loop,
    // and the values last set (what the getters answer). Short lock: never
    // held across a capture.
    struct Settings {
        std::optional<std::optional<KTToneList>> frequencies;
        std::optional<float> minAmplitude;
        std::optional<float> minHarmonic;
    };
    mutable std::mutex settingsMutex_;
    Settings pending_;
    float minAmplitude_ = 0.0f;
    float minHarmonic_ = 0.0f;

    // The loop's thread, started by start() and joined by stop() and at
    // destruction; set while the loop runs.
    std::thread loopThread_;
    std::atomic<bool> loopRunning_{false};
};
