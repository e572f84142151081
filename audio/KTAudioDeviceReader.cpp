#include "audio/KTAudioDeviceReader.h"

#include "framework/KTLog.h"

#include <algorithm>
#include <thread>
#include <utility>

KTAudioDeviceReader::KTAudioDeviceReader(std::shared_ptr<KTAudioDevice> device,
                                         KTPitchEstimatorKind estimator)
    : requestedEstimator_(estimator) {
    setDevice(std::move(device));
    try {
        fourier_ = KTMakePitchEstimator(estimator, float(device_ ? device_->sampleRate() : 0.0));
        localBuffer_ = std::make_unique_for_overwrite<float[]>(kWindowLength);
    } catch (...) {
        // The device must not keep calling a reader that never came to be.
        if (device_)
            device_->removeIOProc();
        throw;
    }
}

KTAudioDeviceReader::~KTAudioDeviceReader() {
    if (device_)
        device_->removeIOProc();
}

void KTAudioDeviceReader::setDevice(std::shared_ptr<KTAudioDevice> device) {
    if (device == device_)
        return;
    if (device_)
        device_->removeIOProc();
    device_ = std::move(device);
    if (!device_)
        return;
    device_->setIOProc(myInputIOProc, this);
    sampleRate_.store(device_->sampleRate(), std::memory_order_relaxed);
    if (fourier_)
        fourier_->setSamplingRate(float(device_->sampleRate()));
}

double KTAudioDeviceReader::secondsDelivered() const {
    const double rate = sampleRate_.load(std::memory_order_relaxed);
    return rate > 0.0 ? double(deliveredFrames_.load(std::memory_order_relaxed)) / rate : 0.0;
}

int KTAudioDeviceReader::numberOfChannels() const {
    return device_ ? int(device_->channelsForDirection(kKTRecordDirection)) : 0;
}

// Sleeps one poll, woken early when the run flag is cleared; false then.
bool KTAudioDeviceReader::sleepOnePoll() const {
    if (runFlag_)
        return runFlag_->sleepWhileSet(kPollInterval);
    std::this_thread::sleep_for(kPollInterval);
    return true;
}

// Polls rather than waits on a signal: the I/O thread must not lock or
// notify. Looks at the run flag every poll and gives up at the deadline.
KTAudioDeviceReader::Wait KTAudioDeviceReader::waitForFullWindow() {
    const auto deadline = std::chrono::steady_clock::now() + kWindowDeadline;
    try {
        while (currentBufferCount() != kWindowLength) {
            if (!sleepOnePoll() || !shouldRun())
                return Wait::Stopped;
            if (!device_->deviceIsStillAvailable())
                return Wait::Failed;
            if (currentBufferCount() != kWindowLength &&
                std::chrono::steady_clock::now() >= deadline) {
                if (!std::exchange(stalled_, true))
                    KTLogWarning(KTLogCategory::audio,
                                 "No full window from the input device %@ within %d ms",
                                 device_->deviceName().value_or(""), int(kWindowDeadline.count()));
                return Wait::Failed;
            }
        }
        stalled_ = false;
        return Wait::Full;
    } catch (...) {
        KTLogErrors("Catched exception while reading data");
        return Wait::Failed;
    }
}

// A new estimator of the requested kind, at the current one's rate and
// with its thresholds.
void KTAudioDeviceReader::takeUpRequestedEstimator() {
    const KTPitchEstimatorKind kind = requestedEstimator_.load();
    if (kind == fourier_->kind())
        return;
    auto next = KTMakePitchEstimator(kind, fourier_->samplingRate());
    next->setMinAmplitude(fourier_->minAmplitude());
    next->setMinHarmonic(fourier_->minHarmonic());
    fourier_ = std::move(next);
}

bool KTAudioDeviceReader::readSamples() {
    takeUpRequestedEstimator();
    if (!device_ || !shouldRun())
        return false;
    // The worker tries again at every pass: a device that will not start is
    // reported once until it starts again.
    if (!device_->deviceStart()) {
        if (!std::exchange(startFailed_, true))
            KTLogWarning(KTLogCategory::audio, "The input device %@ could not be started",
                         device_->deviceName().value_or(""));
        return false;
    }
    startFailed_ = false;
    switch (waitForFullWindow()) {
    case Wait::Full:
        break;
    case Wait::Stopped:
        // A stopped worker leaves no stream running behind it; once the
        // device has stopped, the I/O procedure no longer writes.
        device_->deviceStop();
        localBufferCount_.store(0, std::memory_order_relaxed);
        return false;
    case Wait::Failed:
        return false;
    }
    device_->deviceStop();
    localBufferCount_.store(0, std::memory_order_relaxed);
    frequency_ = fourier_->frequencyFromBuffer(localBuffer_.get(), kWindowLength);
    confidence_ = fourier_->confidence();
    KTLogWithLogLevel(9, "Get Freq: %f", frequency_);
    return true;
}

std::optional<std::vector<float>> KTAudioDeviceReader::amplitudes() {
    return fourier_->amplitudesFromBuffer(localBuffer_.get(), kWindowLength);
}

float KTAudioDeviceReader::amplitudesBinWidth() const {
    return fourier_->samplingRate() / float(KTPitchEstimator::kFourierArrayLength);
}

float KTAudioDeviceReader::amplitudesFirstFrequency() const {
    return float(fourier_->lowFilter()) * amplitudesBinWidth();
}

KTAudioStatus myInputIOProc(KTAudioDeviceID, const KTAudioTimeStamp*,
                            const KTAudioBufferList* inputData, const KTAudioTimeStamp*,
                            KTAudioBufferList*, const KTAudioTimeStamp*, void* clientData) {
    auto* reader = static_cast<KTAudioDeviceReader*>(clientData);
    if (!inputData || inputData->mNumberBuffers == 0)
        return 0;
    const KTAudioBuffer& first = inputData->mBuffers[0];
    const uint32_t channels = first.mNumberChannels;
    if (channels == 0 || !first.mData)
        return 0;
    const auto* samples = static_cast<const float*>(first.mData);
    const uint32_t frames = first.mDataByteSize / (sizeof(float) * channels);
    reader->addDeliveredFrames(frames);
    // Only this thread raises the count, so it is read once and published
    // once, after the copies (the release store is the hand-over).
    const unsigned count = reader->currentBufferCount();
    const uint32_t take = std::min(frames, KTAudioDeviceReader::kWindowLength - count);
    float* window = reader->buffer() + count;
    for (uint32_t f = 0; f < take; ++f)
        window[f] = samples[size_t(f) * channels];
    if (take > 0)
        reader->advanceCurrentBufferCount(take);
    return 0;
}
