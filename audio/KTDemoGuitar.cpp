/*
 * Synthesises each plucked tone as a sum of decaying sine partials. A pluck resets the phase,
 * step, level and decay of the partials; each sample then advances them by one frame, and the next
 * string is plucked once the current one has had its frames. The position lives in the object, so
 * successive render calls continue the same tone.
 */
#include "audio/KTDemoGuitar.h"

#include "framework/KTLocalizedString.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr double kLevel = 0.3;
constexpr double kFundamentalDecaySeconds = 1.5;
constexpr double kAttackSeconds = 0.003;

} // namespace

KTDemoGuitar::KTDemoGuitar(double sampleRate, double secondsPerString)
    : rate_(sampleRate), framesPerString_(uint64_t(sampleRate * secondsPerString)) {
    pluck(0);
}

double KTDemoGuitar::playedFrequency(unsigned string) {
    // An octave has 1200 cents: 110 Hz played 9 cents flat gives about 109.43 Hz.
    return kStringFrequencies[string] * std::pow(2.0, kCentsOff[string] / 1200.0);
}

// Harmonics fall off with their number and die away faster the higher they
// are, as on a plucked string; the fundamental stays the strongest partial.
void KTDemoGuitar::pluck(unsigned string) {
    string_ = string;
    const double f0 = playedFrequency(string);
    for (int h = 0; h < kHarmonics; ++h) {
        const double n = h + 1;
        phase_[h] = 0;
        step_[h] = 2 * std::numbers::pi * f0 * n / rate_;
        // Partials at or above half the sample rate are muted, as they would fold back to wrong
        // frequencies.
        amplitude_[h] = f0 * n < rate_ / 2 ? 1.0 / (n * n) : 0.0;
        // A factor per frame: the first partial falls to 1/e in 1.5 s, the eighth in 1.5 / 5.2,
        // about 0.29 s.
        decay_[h] = std::exp(-1.0 / (rate_ * kFundamentalDecaySeconds / (1 + 0.6 * h)));
    }
}

float KTDemoGuitar::nextSample() {
    if (frame_ == framesPerString_) {
        frame_ = 0;
        pluck((string_ + 1) % kStringFrequencies.size());
    }
    // Ramps from 0 to 1 over 3 ms, about 132 frames at 44100 Hz, to soften the onset.
    const double attack = std::min(1.0, double(frame_) / (rate_ * kAttackSeconds));
    ++frame_;
    double sample = 0;
    for (int h = 0; h < kHarmonics; ++h) {
        sample += amplitude_[h] * std::sin(phase_[h]);
        phase_[h] = std::fmod(phase_[h] + step_[h], 2 * std::numbers::pi);
        amplitude_[h] *= decay_[h];
    }
    return float(kLevel * attack * sample);
}

void KTDemoGuitar::render(float* interleaved, uint32_t frames, uint32_t channels) {
    for (uint32_t f = 0; f < frames; ++f) {
        const float sample = nextSample();
        for (uint32_t c = 0; c < channels; ++c)
            interleaved[f * channels + c] = sample;
    }
}

KTVirtualDevice KTDemoGuitarDevice(double sampleRate) {
    KTVirtualDevice device =
        KTVirtualInput("fretly-demo-guitar", KTLocalizedString("Demo guitar"), 1, sampleRate);
    auto guitar = std::make_shared<KTDemoGuitar>(sampleRate);
    device.render = [guitar](float* out, uint32_t frames, uint32_t channels) {
        guitar->render(out, frames, channels);
    };
    device.pacing = KTVirtualPacing::RealTime;
    return device;
}
