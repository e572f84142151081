/*
 * Converts between note names, MIDI numbers and frequencies, with the MIDI number as the common
 * form. Transposing parses a name to its number, shifts it and spells it anew, so flats come back
 * as sharps; the frequency search rounds to a number and names it the same way.
 */
#include "tuning/tones/KTNoteNames.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kMidiOfA4 = 69;
constexpr std::array<const char*, 12> kSharpNames{"C",  "C#", "D",  "D#", "E",  "F",
                                                  "F#", "G",  "G#", "A",  "A#", "B"};
// Semitones above C of the letters C D E F G A B.
int letterOffset(char letter) {
    switch (letter) {
    case 'C':
        return 0;
    case 'D':
        return 2;
    case 'E':
        return 4;
    case 'F':
        return 5;
    case 'G':
        return 7;
    case 'A':
        return 9;
    case 'B':
        return 11;
    default:
        return -1;
    }
}

bool startsWith(const std::string& text, size_t at, const char* prefix) {
    // compare() throws when `at` is past the end; the parser only advances over text it has
    // matched, so `at` reaches the size at most.
    return text.compare(at, std::char_traits<char>::length(prefix), prefix) == 0;
}

} // namespace

std::optional<int> KTMidiNoteFromName(const std::string& name) {
    if (name.empty())
        return std::nullopt;
    const int letter = letterOffset(name[0]);
    if (letter < 0)
        return std::nullopt;
    int alteration = 0;
    size_t at = 1;
    // Signs add up, one per pass. The Unicode signs take three bytes each in UTF-8, hence the
    // steps of 3.
    for (;;) {
        if (startsWith(name, at, "#")) {
            ++alteration;
            at += 1;
        } else if (startsWith(name, at, "\u266F")) {
            ++alteration;
            at += 3;
        } else if (startsWith(name, at, "b")) {
            --alteration;
            at += 1;
        } else if (startsWith(name, at, "\u266D")) {
            --alteration;
            at += 3;
        } else {
            break;
        }
    }
    const std::string octaveText = name.substr(at);
    if (octaveText.empty())
        return std::nullopt;
    char* end = nullptr;
    const long octave = std::strtol(octaveText.c_str(), &end, 10);
    // Trailing text fails the first test; a number too large for long is clamped by strtol and
    // fails the range.
    if (*end != '\0' || octave < -1 || octave > 9)
        return std::nullopt;
    // Octave -1 starts at 0, so "Bb1" gives 2 * 12 + 11 - 1 = 34.
    return int(octave + 1) * 12 + letter + alteration;
}

std::string KTNoteNameForMidi(int midi) {
    // The remainder of a negative number is negative in C++, so it is shifted into 0 to 11 to
    // index the table. Subtracting it makes the octave division exact: 61 gives class 1 and 60 /
    // 12 - 1 = 4.
    const int pitchClass = ((midi % 12) + 12) % 12;
    const int octave = (midi - pitchClass) / 12 - 1;
    return std::string(kSharpNames[size_t(pitchClass)]) + std::to_string(octave);
}

std::string KTTransposedNoteName(const std::string& name, int semitones) {
    if (semitones == 0)
        return name;
    const auto midi = KTMidiNoteFromName(name);
    return midi ? KTNoteNameForMidi(*midi + semitones) : name;
}

std::optional<KTNearestNote> KTNearestNoteForFrequency(float frequency, float referencePitch) {
    if (!std::isfinite(frequency) || !(referencePitch > 0.0f) ||
        frequency < kKTLowestNamedFrequency || frequency > kKTHighestNamedFrequency)
        return std::nullopt;
    // For 460 Hz at A4 = 440 this is about 0.77, which rounds to 1: note 70, "A#4" at about 466.2
    // Hz, with steps of about -0.23.
    const double fromA4 = 12.0 * std::log2(double(frequency) / double(referencePitch));
    const int midi = kMidiOfA4 + int(std::lround(fromA4));
    KTNearestNote note;
    note.midi = midi;
    note.frequency = float(double(referencePitch) * std::exp2(double(midi - kMidiOfA4) / 12.0));
    note.steps = float(fromA4 - double(midi - kMidiOfA4));
    note.name = KTNoteNameForMidi(midi);
    return note;
}
