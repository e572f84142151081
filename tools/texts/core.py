"""Texts of the tuner window and the start-up alerts looked up in code."""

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
    "The tuner failed (%1) and starts again.": (
        "The tuner failed (%1) and starts again.",
        "Der Stimmer ist gescheitert (%1) und startet neu."),
    "The tuner failed again (%1) and stopped.": (
        "The tuner failed again (%1) and stopped.",
        "Der Stimmer ist erneut gescheitert (%1) und hat angehalten."),
    "%1 cents": ("%1 cents", "%1 Cent"),
    "in tune": ("in tune", "gestimmt"),
    "no clear tone": ("no clear tone", "kein klarer Ton"),
    # The name of the built-in demo input in the device pop-up.
    "Demo guitar": ("Demo guitar", "Demo-Gitarre"),
}

# Tuning names that name the note B take "H" in German without being listed
# here (tools/make_translations.py).
TUNING_NAMES_DE = {
    "Half step down": "Einen Halbton tiefer",
    "Full step down": "Einen Ganzton tiefer",
    "Double drop D": "Doppel-Drop-D",
}
