/*
 * Turns the ratio of two frequencies into a signed step count; equal frequencies give 0.
 */
#include "KTFrequency.h"

#include "KTTone.h"

#include <cmath>

float KTFrequency::differenceInStepsBetweenFrequency(float frequency, float andFrequency) {
    const float ratio = frequency / andFrequency;
    return static_cast<float>(std::log10(static_cast<double>(ratio)) / kKTStepDivisor);
}
