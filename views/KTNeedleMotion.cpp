/*
 * Moves a position towards a target, either by a timed ease or by a fixed share of the remaining
 * way per call. A positive duration marks an ease under way; setTarget or advance starts one, and
 * advance ends it.
 */
#include "views/KTNeedleMotion.h"

#include <algorithm>
#include <cmath>

double KTNeedleMotion::easeSeconds(KTNeedleDamping damping) {
    switch (damping) {
    case KTNeedleDamping::fast:
        return 0.05;
    case KTNeedleDamping::normal:
        return 0.10;
    case KTNeedleDamping::smooth:
        break;
    }
    return 0.0;
}

void KTNeedleMotion::setTarget(float steps, double now) {
    // Must run before the target changes, since the old ease is computed from it; otherwise the
    // needle would restart from its last tick.
    if (isEasing())
        position_ = easedPosition(now);
    target_ = steps;
    from_ = position_;
    start_ = now;
    duration_ = position_ == target_ ? 0.0 : easeSeconds(damping_);
}

void KTNeedleMotion::jumpTo(float steps) {
    position_ = from_ = target_ = steps;
    duration_ = 0.0;
}

void KTNeedleMotion::setPosition(float steps) {
    position_ = from_ = steps;
    duration_ = 0.0;
}

float KTNeedleMotion::easedPosition(double now) const {
    const double u = std::clamp((now - start_) / duration_, 0.0, 1.0);
    const double remaining = 1.0 - u;
    // Halfway through an ease, 1 - 0.125 = 87.5% of the way is done.
    return float(double(from_) +
                 (double(target_) - double(from_)) * (1.0 - remaining * remaining * remaining));
}

float KTNeedleMotion::advance(double now) {
    // Catches a needle moved by setPosition, or one left short of its target when the damping
    // changed from smooth.
    if (damping_ != KTNeedleDamping::smooth && !isEasing() && position_ != target_) {
        from_ = position_;
        start_ = now;
        duration_ = easeSeconds(damping_);
    }
    if (isEasing()) {
        if (now - start_ >= duration_) {
            // Lands exactly on the target, as the equality test in isAtRest requires.
            position_ = target_;
            duration_ = 0.0;
        } else {
            position_ = easedPosition(now);
        }
        return position_;
    }
    if (!isAtRest())
        position_ = position_ + (target_ - position_) * kSmoothFactor;
    return position_;
}

bool KTNeedleMotion::isAtRest() const {
    if (isEasing())
        return false;
    if (damping_ != KTNeedleDamping::smooth)
        return position_ == target_;
    return std::fabs(double(target_ - position_)) < kRestDistance;
}
