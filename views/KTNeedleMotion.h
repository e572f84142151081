#pragma once
// How the needle follows its target, apart from any timer or widget: the
// meter asks for the position at each tick, tests step it by hand.
//
// - smooth: each tick covers 8% of the remaining way (26 ms ticks: half a
//   jump in about 0.22 s, at rest after about 1.7 s);
// - normal and fast: a short ease-out (cubic) from where the needle is to
//   the target, 100 ms and 50 ms long; it never passes the target, so there
//   is no overshoot, and it ends exactly on it.
// Main thread only.
#include "prefs/KTPreferencesManager.h"

class KTNeedleMotion {
public:
    static constexpr float kSmoothFactor = 0.08f;
    // Within this many steps of its target a smooth needle is at rest.
    static constexpr double kRestDistance = 0.005;

    explicit KTNeedleMotion(KTNeedleDamping damping = KTNeedleDamping::normal)
        : damping_(damping) {}

    KTNeedleDamping damping() const { return damping_; }
    // Takes effect from the next target on; a needle under way keeps its ease.
    void setDamping(KTNeedleDamping damping) { damping_ = damping; }
    // Seconds an ease takes; 0 for the smooth motion, which has no end.
    static double easeSeconds(KTNeedleDamping damping);

    // A new target at `now` (seconds on any monotonic clock): the ease starts
    // from the position at that moment.
    void setTarget(float steps, double now);
    // Puts the needle on `steps` at once, at rest there.
    void jumpTo(float steps);
    // Puts the needle on `steps` and leaves the target: it moves on from
    // there at the next call of advance.
    void setPosition(float steps);
    // The position at `now`, which becomes the current one. The smooth
    // motion moves one tick per call whatever `now` is.
    float advance(double now);
    // Whether an ease is under way (and the position follows the clock).
    bool isEasing() const { return duration_ > 0.0; }

    float position() const { return position_; }
    float target() const { return target_; }
    bool isAtRest() const;

private:
    float easedPosition(double now) const;

    KTNeedleDamping damping_;
    float position_ = 0.0f;
    float target_ = 0.0f;
    float from_ = 0.0f;
    double start_ = 0.0;
    double duration_ = 0.0;
};
