#pragma once
// The most recent frames a record stream has received, kept so that a
// window started between two fragments can begin with them.
//
// The reader looks for a full window of 8192 frames 190 ms after starting
// the capture. A window made only of what the server delivers after the
// start is complete by then only if the start falls early enough in a
// fragment, unless fragments are under 10 ms at 48 kHz: over a hundred
// wake-ups a second. Beginning the window with the frames received in the
// last few tens of milliseconds before the start completes it at the first
// look with fragments of 40 ms, wherever the start falls.
//
// Append and the accessors neither allocate nor lock: they run on the
// stream's thread, under the stream's own lock.
#include <cstddef>
#include <cstdint>
#include <vector>

class KTCaptureHistory {
public:
    // The reader's poll interval and window, which the timing is chosen for.
    static constexpr double kReaderPollSeconds = 0.190;
    static constexpr uint32_t kReaderWindowFrames = 8192;
    // What a window is allowed for the server's latency and the scheduling of
    // both threads on top of the fragment.
    static constexpr double kMarginSeconds = 0.020;

    // The fragment size asked of the server at `rate`: 40 ms, at most a
    // quarter of the window.
    static uint32_t fragmentFrames(uint32_t rate);
    // How many frames of history a window at `rate` begins with so that it
    // is complete at the reader's first look: what the poll leaves over after
    // the worst fragment and the margin, never more than the window.
    static uint32_t preRollFrames(uint32_t rate);

    // Empties the history and makes room for `frames` frames of `channels`
    // interleaved floats.
    void reset(uint32_t frames, uint32_t channels);
    // Adds `frames` frames; only the newest capacity() are kept.
    void append(const float* data, size_t frames);
    // A gap in the stream: what came before it is not followed by what comes.
    void clear() { size_ = 0; }

    size_t frames() const { return size_; }
    size_t capacity() const { return capacity_; }
    uint32_t channels() const { return channels_; }
    // The kept frames, interleaved, oldest first.
    const float* data() const { return storage_.data(); }

private:
    std::vector<float> storage_;
    size_t capacity_ = 0;
    size_t size_ = 0;
    uint32_t channels_ = 0;
};
