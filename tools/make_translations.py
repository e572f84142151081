#!/usr/bin/env python3
"""Writes resources/translations/fretly_{en,de}.ts from the tables below.

Texts are keyed by their English text; "Fretly" is the context of texts
looked up in code, "MainWindow" that of the main window's layout. Run after
adding a text:  python3 tools/make_translations.py
"""
import os
import plistlib
from xml.sax.saxutils import escape

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

# key: (English, German)
FRETLY = {
    "NoAudioDevice": ("No Audio Input Device", "Kein Audio-Eingang"),
    "NoAudioDeviceMessage": (
        "Fretly needs a microphone or a line input to listen to your guitar, but none was "
        "found. Connect an input device, check that the sound server runs, and start Fretly again.",
        "Fretly braucht ein Mikrofon oder einen Line-Eingang, um Ihre Gitarre zu hören, hat aber "
        "keinen gefunden. Schließen Sie ein Eingabegerät an, prüfen Sie, ob der Sound-Server läuft, "
        "und starten Sie Fretly erneut."),
    "Quit": ("Quit", "Beenden"),
    "String %@": ("String %@", "Saite %@"),
    "String %1: %2": ("String %1: %2", "Saite %1: %2"),
    "%1 cents": ("%1 cents", "%1 Cent"),
    "in tune": ("in tune", "gestimmt"),
    "no clear tone": ("no clear tone", "kein klarer Ton"),
}

TUNING_NAMES_DE = {
    "Half step down": "Einen Halbton tiefer",
    "Full step down": "Einen Ganzton tiefer",
    "Double drop D": "Doppel-Drop-D",
}

MAIN_WINDOW = {
    "Automatic": "Automatisch",
    "Find the string being played automatically": "Die gespielte Saite automatisch erkennen",
    "Input:": "Eingang:",
    "Input device": "Eingabegerät",
    "Volume:": "Lautstärke:",
    "Record volume of the input device": "Aufnahmelautstärke des Eingabegeräts",
    "&Fretly": "&Fretly",
    "&Tuning": "&Stimmen",
    "&Debug": "&Debug",
    "About Fretly": "Über Fretly",
    "Fretly Website": "Fretly im Web",
    "Preferences…": "Einstellungen…",
    "Quit": "Beenden",
    "Automatic String Selection": "Saite automatisch wählen",
}
for i in range(1, 7):
    MAIN_WINDOW[f"String {i}"] = f"Saite {i}"
for level, en, de in [(0, "Off", "Aus"), (1, "1 - Messages", "1 - Meldungen"),
                      (2, "2 - Errors", "2 - Fehler"), (5, "5 - Devices", "5 - Geräte"),
                      (7, "7 - Objects", "7 - Objekte"), (9, "9 - Measurements", "9 - Messwerte")]:
    MAIN_WINDOW[f"Log level {en}"] = f"Protokollstufe {de}"


def german_note(name):
    # German names the note B "H".
    return "H" + name[1:] if name.startswith("B") else name


def note_names():
    with open(os.path.join(ROOT, "resources", "Frequencies.plist"), "rb") as f:
        return plistlib.load(f)["Names"]


def tuning_names():
    folder = os.path.join(ROOT, "resources", "Tunings")
    names = []
    for file in sorted(os.listdir(folder)):
        if file.endswith(".plist"):
            with open(os.path.join(folder, file), "rb") as f:
                names.append(plistlib.load(f)["Name"])
    return names


def context(name, messages):
    out = [f"<context>\n    <name>{name}</name>"]
    for source, translation in messages:
        out.append("    <message>\n"
                   f"        <source>{escape(source)}</source>\n"
                   f"        <translation>{escape(translation)}</translation>\n"
                   "    </message>")
    out.append("</context>")
    return "\n".join(out)


def write(language, fretly, window):
    path = os.path.join(ROOT, "resources", "translations", f"fretly_{language}.ts")
    with open(path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        f.write(f'<TS version="2.1" language="{language}">\n')
        f.write(context("Fretly", fretly) + "\n" + context("MainWindow", window) + "\n</TS>\n")


def main():
    notes = note_names()
    tunings = tuning_names()
    en = [(k, v[0]) for k, v in FRETLY.items()]
    de = [(k, v[1]) for k, v in FRETLY.items()]
    de += [(t, TUNING_NAMES_DE[t]) for t in tunings if t in TUNING_NAMES_DE]
    de += [(n, german_note(n)) for n in notes if german_note(n) != n]
    write("en", en, [(k, k) for k in MAIN_WINDOW])
    write("de", de, list(MAIN_WINDOW.items()))


if __name__ == "__main__":
    main()
