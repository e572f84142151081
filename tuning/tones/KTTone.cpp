#include "tuning/tones/KTTone.h"

#include "framework/KTFormat.h"

#include <cmath>

float KTDifferenceInSteps(float frequency, float andFrequency) {
    const float ratio = frequency / andFrequency;
    return static_cast<float>(std::log10(static_cast<double>(ratio)) / kKTStepDivisor);
}

namespace {

constexpr size_t kGuitarStringCount = 6;

// f × ratio^steps, formed in double and rounded once to float.
float shiftedFrequency(float frequency, float steps) {
    return static_cast<float>(static_cast<double>(frequency) *
                              std::pow(kKTSemitoneRatio, static_cast<double>(steps)));
}

// Half the distance in steps from `tone` to its neighbour's target, so that
// neighbouring ranges meet in the middle.
float halfwayOffset(float neighbour, const KTTone& tone) {
    return kKTNeighbourFactor * KTDifferenceInSteps(neighbour, tone.frequency());
}

} // namespace

KTTone KTTone::toneWithFrequency(float frequency, float steps) {
    return KTTone(shiftedFrequency(frequency, steps));
}

float KTTone::frequencyWithHalfSteps(float halfSteps) const {
    return shiftedFrequency(mFrequency, halfSteps);
}

std::optional<KTToneList> KTTone::guitarTonesWithFrequencies(const std::vector<float>& frequencies,
                                                             float steps) {
    if (frequencies.size() != kGuitarStringCount)
        return std::nullopt;
    const size_t last = kGuitarStringCount - 1;
    KTToneList tones;
    tones.reserve(kGuitarStringCount);
    for (size_t i = 0; i < kGuitarStringCount; ++i) {
        // Neighbours stay unshifted while the tone itself moves, so the
        // inner boundaries move by half the detune; the ranges still tile.
        KTTone tone = toneWithFrequency(frequencies[i], steps);
        const float floorOffset =
            i == 0 ? kKTLowerEndMargin : halfwayOffset(frequencies[i - 1], tone);
        tone.setFloor(tone.frequencyWithHalfSteps(floorOffset));
        const float topOffset =
            i == last ? kKTUpperEndMargin : halfwayOffset(frequencies[i + 1], tone);
        tone.setTop(tone.frequencyWithHalfSteps(topOffset));
        tones.push_back(tone);
    }
    return tones;
}

std::optional<KTToneList> KTTone::guitarTonesWithFrequencies(const KTToneList& tones, float steps) {
    std::vector<float> frequencies;
    frequencies.reserve(tones.size());
    for (const KTTone& tone : tones)
        frequencies.push_back(tone.frequency());
    return guitarTonesWithFrequencies(frequencies, steps);
}

std::string KTTone::description() const {
    return KTFormat("<KTTone %.2f Hz, range %.2f-%.2f Hz>", mFrequency, mRange.floor, mRange.top);
}
