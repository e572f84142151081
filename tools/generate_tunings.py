#!/usr/bin/env python3
"""Writes the application tunings (Tunings/*.plist) and the note table
(Frequencies.plist) into the resources folder.

Frequencies are computed in twelve-tone equal temperament from A4 = 440 Hz,
so that the numbers in the files are derived, never typed. Run it again after
changing a tuning below and commit the generated files:

    python3 tools/generate_tunings.py [RESOURCES_DIR]
"""
import pathlib
import plistlib
import sys

A4_HZ = 440.0
A4_MIDI = 69
SHARP_NAMES = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]

# The note table runs chromatically over every note a tuning below can use.
NOTE_TABLE_LOWEST = "A1"
NOTE_TABLE_HIGHEST = "C6"

# Name, then the six notes from the lowest string to the highest.
TUNINGS = [
    ("E A D G B E - Standard", "E2 A2 D3 G3 B3 E4"),
    ("Drop D", "D2 A2 D3 G3 B3 E4"),
    ("Double drop D", "D2 A2 D3 G3 B3 D4"),
    ("Half step down", "D#2 G#2 C#3 F#3 A#3 D#4"),
    ("Full step down", "D2 G2 C3 F3 A3 D4"),
    ("Drop C", "C2 G2 C3 F3 A3 D4"),
    ("Drop B", "B1 F#2 B2 E3 G#3 C#4"),
    ("DADGAD", "D2 A2 D3 G3 A3 D4"),
    ("Open D", "D2 A2 D3 F#3 A3 D4"),
    ("Open E", "E2 B2 E3 G#3 B3 E4"),
    ("Open G", "D2 G2 D3 G3 B3 D4"),
    ("Open A", "E2 A2 E3 A3 C#4 E4"),
    ("Open C", "C2 G2 C3 G3 C4 E4"),
]


def midi_number(note):
    """MIDI number of a name such as "E2" or "F#3" (C4 is middle C, 60)."""
    pitch, octave = note[:-1], int(note[-1])
    return SHARP_NAMES.index(pitch) + 12 * (octave + 1)


def note_name(midi):
    return f"{SHARP_NAMES[midi % 12]}{midi // 12 - 1}"


def frequency(midi):
    return A4_HZ * 2.0 ** ((midi - A4_MIDI) / 12.0)


def note_table():
    notes = range(midi_number(NOTE_TABLE_LOWEST), midi_number(NOTE_TABLE_HIGHEST) + 1)
    return {
        "Names": [note_name(n) for n in notes],
        "Frequencies": [frequency(n) for n in notes],
    }


def tuning(name, notes):
    names = notes.split()
    assert len(names) == 6, name
    return {
        "Name": name,
        "Names": names,
        "Frequencies": [frequency(midi_number(n)) for n in names],
    }


def write_plist(path, value):
    with open(path, "wb") as f:
        plistlib.dump(value, f, fmt=plistlib.FMT_XML, sort_keys=True)


def main():
    default = pathlib.Path(__file__).resolve().parent.parent / "resources"
    resources = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else default
    folder = resources / "Tunings"
    folder.mkdir(parents=True, exist_ok=True)
    table = note_table()
    for name, notes in TUNINGS:
        description = tuning(name, notes)
        assert all(n in table["Names"] for n in description["Names"]), name
        # The library finds tunings by the name inside the file; the file is
        # named after it all the same, as custom tunings are.
        # The build copies these files by name and refuses a "#" in one.
        assert "#" not in name and "/" not in name, name
        write_plist(folder / f"{name}.plist", description)
    write_plist(resources / "Frequencies.plist", table)


if __name__ == "__main__":
    main()
