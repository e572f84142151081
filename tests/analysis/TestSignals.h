#pragma once
// Synthetic windows whose spectrum is known in advance.
#include "analysis/KTFourier.h"

#include <cmath>
#include <vector>

namespace testsignal {

constexpr unsigned kN = KTFourier::kFourierArrayLength;
constexpr double kTwoPi = 6.283185307179586;

struct BinPower {
    unsigned bin;
    double power;
};

// A sum of cosines that each lie exactly on a bin: a cosine of amplitude A on
// bin k puts (N/2 * A)^2 into bins k and N - k and nothing elsewhere, so the
// unscaled power spectrum holds exactly the given powers.
inline std::vector<float> powersOnBins(const std::vector<BinPower>& bins) {
    std::vector<float> window(kN);
    for (unsigned n = 0; n < kN; ++n) {
        double x = 0;
        for (const BinPower& b : bins)
            x += std::sqrt(b.power) / (kN / 2) * std::cos(kTwoPi * b.bin * n / kN);
        window[n] = static_cast<float>(x);
    }
    return window;
}

struct Partial {
    double frequency;
    double amplitude;
    double phase = 0.0; // radians at the first sample
};

// A tone made of sine partials at any frequency, sampled at `rate`.
inline std::vector<float> tone(const std::vector<Partial>& partials, double rate) {
    std::vector<float> window(kN);
    for (unsigned n = 0; n < kN; ++n) {
        double x = 0;
        for (const Partial& p : partials)
            x += p.amplitude * std::sin(kTwoPi * p.frequency * n / rate + p.phase);
        window[n] = static_cast<float>(x);
    }
    return window;
}

} // namespace testsignal
