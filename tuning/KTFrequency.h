#pragma once
// Frequency analysis of one tuning on one input device.
//
// The step arithmetic below is a pure class operation with no dependency on
// the rest of the class, so that code without an input device (the
// command line, the tones) can use it.

class KTFrequency {
public:
    // Steps from `andFrequency` up to `frequency`: log10(a / b) divided by
    // the step divisor; the quotient is formed in float, the logarithm in
    // double, the result rounded to float. Positive when `frequency` is
    // higher (sharp). Not finite for zero or negative frequencies.
    static float differenceInStepsBetweenFrequency(float frequency, float andFrequency);
};
