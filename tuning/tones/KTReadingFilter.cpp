/*
 * Judges each pitch reading before display. KTWindowHasOnset looks for a jump in level inside one
 * window; take then either withholds a reading, answering with the old target and no steps, or
 * accepts it. The shown target, the last target named and the last in-tune verdict carry over
 * between calls, so readings must arrive in the order measured.
 */
#include "tuning/tones/KTReadingFilter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr size_t kOnsetParts = 8;
constexpr double kOnsetRise = 2.0;
// RMS below which a part counts as silence (about -54 dBFS).
constexpr double kNoiseFloor = 0.002;

} // namespace

bool KTWindowHasOnset(const float* samples, size_t length) {
    const size_t part = length / kOnsetParts;
    if (part == 0)
        return false;
    // Negative until a part has been measured: the first part sets the level and cannot itself be
    // an onset.
    double quietest = -1.0;
    for (size_t p = 0; p < kOnsetParts; ++p) {
        double sum = 0.0;
        for (size_t i = p * part; i < (p + 1) * part; ++i)
            sum += double(samples[i]) * double(samples[i]);
        const double rms = std::sqrt(sum / double(part));
        // After pure silence the bar is 2.0 * 0.001 = 0.002; after a part at 0.01 it is 0.02.
        if (quietest >= 0.0 && rms > kNoiseFloor &&
            rms > kOnsetRise * std::max(quietest, kNoiseFloor / 2.0))
            return true;
        quietest = quietest < 0.0 ? rms : std::min(quietest, rms);
    }
    return false;
}

void KTReadingFilter::reset(int target) {
    shown_ = target;
    candidate_.reset();
    lastInTune_ = false;
}

KTReadingFilter::Decision KTReadingFilter::take(const Reading& reading, bool followTarget) {
    Decision decision;
    if (!reading.hasPitch || !std::isfinite(reading.steps)) {
        candidate_.reset();
        lastInTune_ = false;
        decision.target = shown_;
        return decision;
    }
    if (!followTarget)
        shown_ = reading.target;
    const bool beyondDoubt = std::fabs(reading.steps) <= kBeyondDoubtSteps;
    // An attack far from the shown target may be another string's: the
    // next reading tells.
    const bool doubtfulAttack = followTarget && reading.onset && !beyondDoubt;
    if (reading.target != shown_ || doubtfulAttack) {
        const bool agreed = candidate_ == reading.target;
        // An onset is withheld even when it agrees, yet it becomes the candidate, so a steady
        // reading of the same target right after it is accepted.
        if (reading.onset || !(agreed || beyondDoubt)) {
            candidate_ = reading.target;
            lastInTune_ = false;
            decision.target = shown_;
            return decision;
        }
        shown_ = reading.target;
        lastInTune_ = false;
    }
    candidate_ = reading.target;
    // Rounded to whole cents first: 0.024 steps gives 2 and passes, 0.026 gives 3 and fails.
    const bool withinTwoCents =
        std::labs(std::lround(double(reading.steps) * 100.0)) <= kInTuneCents;
    const bool steadyInTune = withinTwoCents && !reading.onset;
    decision.target = shown_;
    decision.steps = reading.steps;
    // Must read lastInTune_ before the next line overwrites it with this reading's verdict.
    decision.inTune = steadyInTune && lastInTune_;
    lastInTune_ = steadyInTune;
    return decision;
}
