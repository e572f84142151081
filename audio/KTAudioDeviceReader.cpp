#include "audio/KTAudioDeviceReader.h"

#include "framework/KTLog.h"

#include <thread>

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
    if (fourier_)
        fourier_->setSamplingRate(float(device_->sampleRate()));
}

int KTAudioDeviceReader::numberOfChannels() const {
    return device_ ? int(device_->channelsForDirection(kKTRecordDirection)) : 0;
}

// Polls rather than waits on a signal: the I/O thread must not lock or
// notify. False when the device vanished or the wait raised.
bool KTAudioDeviceReader::waitForFullWindow() {
    try {
        while (currentBufferCount() != kWindowLength) {
            std::this_thread::sleep_for(kPollInterval);
            if (!device_->deviceIsStillAvailable())
                return false;
        }
        return true;
    } catch (...) {
        KTLogErrors("Catched exception while reading data");
        return false;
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
    if (!device_ || !device_->deviceStart())
        return false;
    if (!waitForFullWindow())
        return false;
    device_->deviceStop();
    localBufferCount_.store(0, std::memory_order_relaxed);
    frequency_ = fourier_->frequencyFromBuffer(localBuffer_.get(), kWindowLength);
    KTLogWithLogLevel(9, "Get Freq: %f", frequency_);
    return true;
}

std::optional<std::vector<float>> KTAudioDeviceReader::amplitudes() {
    return fourier_->amplitudesFromBuffer(localBuffer_.get(), kWindowLength);
}

KTAudioStatus myInputIOProc(KTAudioDeviceID, const KTAudioTimeStamp*,
                            const KTAudioBufferList* inputData, const KTAudioTimeStamp*,
                            KTAudioBufferList*, const KTAudioTimeStamp*, void* clientData) {
    auto* reader = static_cast<KTAudioDeviceReader*>(clientData);
    if (!inputData || inputData->mNumberBuffers == 0)
        return 0;
    const KTAudioBuffer& first = inputData->mBuffers[0];
    const int channels = reader->numberOfChannels();
    if (channels <= 0 || !first.mData)
        return 0;
    const auto* samples = static_cast<const float*>(first.mData);
    const uint32_t frames = first.mDataByteSize / (sizeof(float) * uint32_t(channels));
    float* window = reader->buffer();
    for (uint32_t f = 0; f < frames; ++f) {
        const unsigned count = reader->currentBufferCount();
        if (count == KTAudioDeviceReader::kWindowLength)
            break;
        window[count] = samples[size_t(f) * channels];
        reader->incrementCurrentBufferCount();
    }
    return 0;
}
