#pragma once
// Target tones of the six guitar strings, each with the range of measured
// frequencies that count as that string. Pitch distances are in steps
// (equal-tempered semitones, 12 to the octave).
#include <optional>
#include <string>
#include <vector>

// Used exactly as written; the rounding between float and double is part of
// the results (tones and boundaries are compared bit for bit in places).
inline constexpr double kKTSemitoneRatio = 1.059463094359293;
inline constexpr double kKTStepDivisor = 0.02508583297199754;
inline constexpr float kKTLowerEndMargin = -2.5f;
inline constexpr float kKTUpperEndMargin = 2.5f;
inline constexpr float kKTNeighbourFactor = 0.5f;

// Steps from `andFrequency` up to `frequency`: log10(a / b) divided by the
// step divisor; the quotient is formed in float, the logarithm in double,
// the result rounded to float. Positive when `frequency` is higher (sharp).
// Not finite for zero or negative frequencies.
float KTDifferenceInSteps(float frequency, float andFrequency);

// Capture range of a tone, in Hz.
struct KTToneRange {
    float top;
    float floor;
};

class KTTone;
// Exactly six tones, indexed by guitar string (0 to 5) in the order in which
// the tuning lists its frequencies; never sorted.
using KTToneList = std::vector<KTTone>;

class KTTone {
public:
    // A tone whose frequency, top and floor are all `frequency`.
    explicit KTTone(float frequency) : mFrequency(frequency), mRange{frequency, frequency} {}

    static KTTone toneWithFrequency(float frequency) { return KTTone(frequency); }
    // The tone `steps` steps away from `frequency`.
    static KTTone toneWithFrequency(float frequency, float steps);

    // Six tones whose ranges meet halfway (in steps) between neighbours and
    // reach 2.5 steps beyond the outer strings, every target shifted by
    // `steps`. Nothing when the list does not hold exactly six frequencies.
    static std::optional<KTToneList>
    guitarTonesWithFrequencies(const std::vector<float>& frequencies, float steps);
    // The same over the targets of existing tones; with 0 steps the result
    // equals the given list.
    static std::optional<KTToneList> guitarTonesWithFrequencies(const KTToneList& tones,
                                                                float steps);

    float frequency() const { return mFrequency; }
    float floor() const { return mRange.floor; }
    float top() const { return mRange.top; }
    KTToneRange range() const { return mRange; }
    void setFloor(float floor) { mRange.floor = floor; }
    void setTop(float top) { mRange.top = top; }

    // This tone's frequency moved by `halfSteps` steps (positive is higher).
    float frequencyWithHalfSteps(float halfSteps) const;

    std::string description() const;

private:
    float mFrequency;
    KTToneRange mRange;
};
