#include "audio/hal/KTCaptureHistory.h"

#include <algorithm>
#include <cmath>
#include <cstring>

uint32_t KTCaptureHistory::fragmentFrames(uint32_t rate) {
    const double frames = std::round(0.040 * rate);
    return uint32_t(std::clamp(frames, 1.0, kReaderWindowFrames / 4.0));
}

uint32_t KTCaptureHistory::preRollFrames(uint32_t rate) {
    const double recorded = (kReaderPollSeconds - kMarginSeconds) * rate - fragmentFrames(rate);
    const double missing = std::ceil(kReaderWindowFrames - recorded);
    return uint32_t(std::clamp(missing, 0.0, double(kReaderWindowFrames)));
}

void KTCaptureHistory::reset(uint32_t frames, uint32_t channels) {
    channels_ = channels;
    capacity_ = channels == 0 ? 0 : frames;
    storage_.assign(capacity_ * channels, 0.0f);
    size_ = 0;
}

// The newest frames stay at the end of one block, so that the history is
// handed on as it is: the older ones move down to make room.
void KTCaptureHistory::append(const float* data, size_t frames) {
    if (capacity_ == 0 || frames == 0)
        return;
    if (frames >= capacity_) {
        std::memcpy(storage_.data(), data + (frames - capacity_) * channels_,
                    capacity_ * channels_ * sizeof(float));
        size_ = capacity_;
        return;
    }
    const size_t keep = std::min(size_, capacity_ - frames);
    std::memmove(storage_.data(), storage_.data() + (size_ - keep) * channels_,
                 keep * channels_ * sizeof(float));
    std::memcpy(storage_.data() + keep * channels_, data, frames * channels_ * sizeof(float));
    size_ = keep + frames;
}
