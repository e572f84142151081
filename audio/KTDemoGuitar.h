#pragma once
// The demo input: plucked-string tones a few cents out of tune, cycling over
// the six strings of the standard tuning, for trying the tuner without a
// guitar or a sound card.
#include "audio/hal/KTVirtualAudioHardware.h"

#include <array>
#include <cstdint>

class KTDemoGuitar {
public:
    // E2 A2 D3 G3 B3 E4.
    static constexpr std::array<double, 6> kStringFrequencies = {82.41, 110.0,  146.83,
                                                                 196.0, 246.94, 329.63};
    // How far each string is played from its target, in cents.
    static constexpr std::array<double, 6> kCentsOff = {+7, -9, +4, -6, +10, -4};

    explicit KTDemoGuitar(double sampleRate, double secondsPerString = 3.0);

    // Writes the same tone to every channel.
    void render(float* interleaved, uint32_t frames, uint32_t channels);
    // The string sounding now, 0 to 5.
    unsigned currentString() const { return string_; }
    // The frequency played for `string`, with its detuning.
    static double playedFrequency(unsigned string);

private:
    float nextSample();
    void pluck(unsigned string);

    static constexpr int kHarmonics = 8;
    double rate_;
    uint64_t framesPerString_;
    uint64_t frame_ = 0;
    unsigned string_ = 0;
    std::array<double, kHarmonics> phase_{};
    std::array<double, kHarmonics> step_{};
    std::array<double, kHarmonics> amplitude_{};
    std::array<double, kHarmonics> decay_{};
};

// A real-time mono input named "Demo guitar" playing KTDemoGuitar.
KTVirtualDevice KTDemoGuitarDevice(double sampleRate = 44100);
