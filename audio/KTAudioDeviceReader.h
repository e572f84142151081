#pragma once
// Turns the live input of one device into windows of 8192 samples of its
// first channel and hands each to the frequency estimator. Every window is
// one start of the device, one full window and one stop.
//
// Threads: the I/O procedure runs on the hardware layer's I/O thread and
// only appends to the window; everything else runs on the tuning worker's
// thread. The sample count is the hand-over: the I/O thread publishes each
// sample with a release store, and the worker reads the window only after
// it has seen 8192 with an acquire load and stopped the device. The choice
// of estimator may be changed from any thread; the worker takes it up at the
// start of its next window.
#include "analysis/KTPitchEstimator.h"
#include "audio/KTAudioDevice.h"
#include "framework/KTRunFlag.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

class KTAudioDeviceReader {
public:
    static constexpr unsigned kWindowLength = KTPitchEstimator::kFourierArrayLength;
    static constexpr std::chrono::microseconds kPollInterval{190000};
    // A window that is not full by then (an input that sends nothing, a
    // stalled sound server) ends the wait; the device is left running.
    static constexpr std::chrono::milliseconds kWindowDeadline{5000};

    // Registers myInputIOProc with `device` (initWithDevice:). Throws what
    // the estimator throws for a rate it cannot work with.
    explicit KTAudioDeviceReader(std::shared_ptr<KTAudioDevice> device,
                                 KTPitchEstimatorKind estimator = KTPitchEstimatorKind::precise);
    // Stops the device if it runs and unregisters the I/O procedure.
    ~KTAudioDeviceReader();
    KTAudioDeviceReader(const KTAudioDeviceReader&) = delete;
    KTAudioDeviceReader& operator=(const KTAudioDeviceReader&) = delete;

    // Captures and analyses one window; false when the device cannot be
    // started, vanished while the window filled or sent no full window
    // before the deadline (it is then left running and the next call waits
    // for the same window), or when the run flag was cleared (the device is
    // then stopped and the window emptied). Worker thread.
    bool readSamples();
    // The flag that readSamples looks at every poll; cleared, it ends the
    // wait at once. None: only the deadline ends it.
    void setRunFlag(std::shared_ptr<const KTRunFlag> flag) { runFlag_ = std::move(flag); }
    float frequency() const { return frequency_; }
    // How sure the estimator was of frequency(), 0 to 1; nothing without a
    // pitch or from an estimator that does not weigh its readings.
    std::optional<double> confidence() const { return confidence_; }
    // The spectrum of the window that gave frequency().
    std::optional<std::vector<float>> amplitudes();
    // Where its values lie, in Hz: value i is the bin at first + i * width.
    float amplitudesFirstFrequency() const;
    float amplitudesBinWidth() const;

    const std::shared_ptr<KTAudioDevice>& device() const { return device_; }
    void setDevice(std::shared_ptr<KTAudioDevice> device);

    // Used by the I/O procedure, which takes the channel count from the
    // buffer it is handed and asks the device nothing.
    float* buffer() { return localBuffer_.get(); }
    unsigned currentBufferCount() const {
        return localBufferCount_.load(std::memory_order_acquire);
    }
    void incrementCurrentBufferCount() {
        localBufferCount_.store(localBufferCount_.load(std::memory_order_relaxed) + 1,
                                std::memory_order_release);
    }
    void advanceCurrentBufferCount(unsigned frames) {
        localBufferCount_.store(localBufferCount_.load(std::memory_order_relaxed) + frames,
                                std::memory_order_release);
    }
    int numberOfChannels() const;
    // Frames the device has handed to the I/O procedure since the reader was
    // made, whether or not the window took them, in seconds: for a file, the
    // position in it. Any thread.
    void addDeliveredFrames(uint32_t frames) {
        deliveredFrames_.fetch_add(frames, std::memory_order_relaxed);
    }
    double secondsDelivered() const;

    // The estimator for the windows from the next readSamples on; the
    // thresholds carry over. Any thread.
    void setPitchEstimator(KTPitchEstimatorKind kind) { requestedEstimator_.store(kind); }
    KTPitchEstimatorKind pitchEstimator() const { return requestedEstimator_.load(); }
    // The estimator that analysed the last window. Worker thread, or while
    // no capture runs.
    const KTPitchEstimator& estimator() const { return *fourier_; }

    float minAmplitude() const { return fourier_->minAmplitude(); }
    void setMinAmplitude(float value) { fourier_->setMinAmplitude(value); }
    float minHarmonic() const { return fourier_->minHarmonic(); }
    void setMinHarmonic(float value) { fourier_->setMinHarmonic(value); }

private:
    enum class Wait { Full, Stopped, Failed };
    Wait waitForFullWindow();
    void takeUpRequestedEstimator();
    bool shouldRun() const { return !runFlag_ || runFlag_->isSet(); }
    bool sleepOnePoll() const;

    std::unique_ptr<KTPitchEstimator> fourier_;
    std::atomic<KTPitchEstimatorKind> requestedEstimator_;
    std::shared_ptr<KTAudioDevice> device_;
    float frequency_ = 0.0f;
    // Raised only by the I/O thread, reset only by the worker once the
    // device is stopped.
    std::atomic<uint32_t> localBufferCount_{0};
    std::atomic<uint64_t> deliveredFrames_{0};
    std::atomic<double> sampleRate_{0.0};
    std::unique_ptr<float[]> localBuffer_;
    std::shared_ptr<const KTRunFlag> runFlag_;
    // Set once a wait has missed its deadline, so that a silent input is
    // logged once and not at every deadline.
    bool stalled_ = false;
    bool startFailed_ = false;
    std::optional<double> confidence_;
};

// The reader's I/O procedure; the client data is the reader. Copies the
// first channel of the first buffer (its channel count is the buffer's
// mNumberChannels) into the window until it is full and drops the rest.
// Neither locks, allocates, logs nor calls the hardware layer. Always 0.
KTAudioStatus myInputIOProc(KTAudioDeviceID device, const KTAudioTimeStamp* now,
                            const KTAudioBufferList* inputData, const KTAudioTimeStamp* inputTime,
                            KTAudioBufferList* outputData, const KTAudioTimeStamp* outputTime,
                            void* clientData);
