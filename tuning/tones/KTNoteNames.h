#pragma once
// Note names with their octave ("E2", "C#3", "Bb1"; middle C is C4) and the
// equal-tempered note nearest to a frequency. Pure functions.
#include <optional>
#include <string>

// The MIDI number of a name: a letter A to G, any number of sharps ("#",
// "♯") or flats ("b", "♭"), then the octave. None for anything else.
std::optional<int> KTMidiNoteFromName(const std::string& name);
// The name of a MIDI number, with sharps: 40 is "E2", 61 "C#4".
std::string KTNoteNameForMidi(int midi);
// `name` moved by `semitones` (a detuned string's name), spelled with
// sharps; a name that cannot be read comes back as it was, and so does any
// name moved by 0.
std::string KTTransposedNoteName(const std::string& name, int semitones);

// The lowest and highest frequencies a note is named for (A0 and just above
// C8): outside them no note is found.
inline constexpr float kKTLowestNamedFrequency = 27.5f;
inline constexpr float kKTHighestNamedFrequency = 4200.0f;

struct KTNearestNote {
    int midi = 0;
    // Hz of the equal-tempered note at the reference pitch.
    float frequency = 0.0f;
    // From the note to the measured frequency, positive when sharp.
    float steps = 0.0f;
    std::string name;
};

// The equal-tempered note nearest to `frequency` with A4 at `referencePitch`
// Hz; none outside 27.5 Hz to 4.2 kHz (and for no pitch, NaN or infinity).
std::optional<KTNearestNote> KTNearestNoteForFrequency(float frequency, float referencePitch);
