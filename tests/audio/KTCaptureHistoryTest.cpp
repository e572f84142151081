#include "audio/hal/KTCaptureHistory.h"

#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace {

// Stereo frames numbered from `first`: frame f is {f, -f}.
std::vector<float> frames(int first, int count) {
    std::vector<float> out;
    for (int f = first; f < first + count; ++f) {
        out.push_back(float(f));
        out.push_back(-float(f));
    }
    return out;
}

std::vector<float> kept(const KTCaptureHistory& history) {
    return {history.data(), history.data() + history.frames() * history.channels()};
}

} // namespace

// Fragments of every size against a history of 5 frames: it always holds the
// newest frames received, oldest first, as one block.
TEST(CaptureHistory, KeepsTheNewestFramesOldestFirst) {
    KTCaptureHistory history;
    history.reset(5, 2);
    int next = 0;
    int received = 0;
    for (int size : {2, 1, 0, 3, 7, 5, 1, 4}) {
        const std::vector<float> fragment = frames(next, size);
        history.append(fragment.data(), size_t(size));
        next += size;
        received += size;
        const int count = std::min(received, 5);
        EXPECT_EQ(kept(history), frames(next - count, count)) << "after a fragment of " << size;
    }
    history.clear();
    EXPECT_EQ(history.frames(), 0u);
    const std::vector<float> after = frames(100, 2);
    history.append(after.data(), 2);
    EXPECT_EQ(kept(history), after) << "nothing from before the gap";
}

// At every rate a device offers, a window begun with the history is complete
// when the reader first looks, with fragments the server can deliver in time.
TEST(CaptureHistory, AWindowIsCompleteAtTheFirstLookAtEveryRate) {
    for (uint32_t rate : {8000u, 22050u, 32000u, 44100u, 48000u, 88200u, 96000u, 192000u}) {
        const double fragment = KTCaptureHistory::fragmentFrames(rate);
        const double preRoll = KTCaptureHistory::preRollFrames(rate);
        const double recordedInTime =
            (KTCaptureHistory::kReaderPollSeconds - KTCaptureHistory::kMarginSeconds) * rate -
            fragment;
        EXPECT_GE(preRoll + recordedInTime, KTCaptureHistory::kReaderWindowFrames) << rate;
        EXPECT_LE(preRoll, KTCaptureHistory::kReaderWindowFrames) << rate;
        EXPECT_LE(fragment, KTCaptureHistory::kReaderWindowFrames / 4) << rate;
        // No more history than needed: the window stays as recent as it can.
        if (preRoll > 0) {
            EXPECT_LT(preRoll - 1.0 + recordedInTime, KTCaptureHistory::kReaderWindowFrames)
                << rate;
        }
    }
}
