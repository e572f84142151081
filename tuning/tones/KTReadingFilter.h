#pragma once
// What the displays may make of one reading, so that a pluck neither
// flashes "in tune" on its attack nor makes the string jump about:
//
// - The window that holds a note's onset (its level rises within the
//   window) never turns the panel green and never changes the target; nor
//   is it shown when it lies more than 35 cents from the target it names
//   (a new string's attack read against the old one).
// - The panel turns green only when two consecutive readings, neither of
//   them an onset, lie within +-2 cents of the target.
// - The target (the automatic string, or the nearest note in chromatic
//   mode) changes when two consecutive readings name the same new one, or
//   when a single steady reading lies within 35 cents of it (beyond doubt).
//   Until then the reading is not shown against the old target.
// - A window without a pitch keeps the target.
// Pure; main thread only in the application.
#include <cstddef>
#include <optional>

// Whether a window holds the onset of a note: the level of some part of it
// is more than twice the quietest part before it (and above a noise floor).
// A ringing or fading string does not; a pluck after a silence, or a new
// pluck over a ringing string, does.
bool KTWindowHasOnset(const float* samples, size_t length);

class KTReadingFilter {
public:
    static constexpr long kInTuneCents = 2;
    static constexpr float kBeyondDoubtSteps = 0.35f;

    struct Reading {
        bool hasPitch = false;
        bool onset = false;
        // The target the reading belongs to, and its deviation from it.
        int target = 0;
        float steps = 0.0f;
    };
    struct Decision {
        // The target to show (kept through silences and doubtful readings).
        int target = 0;
        // The deviation to show; none when the reading is not to be shown.
        std::optional<float> steps;
        // Two agreeing readings within +-2 cents.
        bool inTune = false;
    };

    explicit KTReadingFilter(int target = 0) : shown_(target) {}

    // With `followTarget` false (a string chosen by hand) the target is the
    // reading's and only the in-tune rule applies.
    Decision take(const Reading& reading, bool followTarget = true);
    int target() const { return shown_; }
    // A new tuning, mode or string: the target is `target` and nothing is
    // remembered of earlier readings.
    void reset(int target);

private:
    int shown_;
    std::optional<int> candidate_;
    // Whether the last reading was a steady one on the shown target within
    // +-2 cents.
    bool lastInTune_ = false;
};
