"""Texts of the main window's layout (English source: German)."""

CONTEXTS = {"MainWindow": {
    "Automatic": "Automatisch",
    "Find the string being played automatically": "Die gespielte Saite automatisch erkennen",
    "Input:": "Eingang:",
    "Input device": "Eingabegerät",
    "Volume:": "Lautstärke:",
    "Record volume of the input device": "Aufnahmelautstärke des Eingabegeräts",
    "&Fretly": "&Fretly",
    # Alt mnemonics stay unique in the menu bar: Fretly, Stimmung, Fenster, Debug.
    "&Tuning": "&Stimmung",
    "&Debug": "&Debug",
    "About Fretly": "Über Fretly",
    "Fretly Website": "Fretly im Web",
    "Preferences…": "Einstellungen…",
    "Quit": "Beenden",
    "Automatic String Selection": "Saite automatisch wählen",
    "&Window": "Fe&nster",
    "Spectrum": "Spektrum",
    "Full Screen": "Vollbild",
    "Tune in Icon": "Im Symbol stimmen",
}}
for i in range(1, 7):
    CONTEXTS["MainWindow"][f"String {i}"] = f"Saite {i}"
for level, en, de in [(0, "Off", "Aus"), (1, "1 - Messages", "1 - Meldungen"),
                      (2, "2 - Errors", "2 - Fehler"), (5, "5 - Devices", "5 - Geräte"),
                      (7, "7 - Objects", "7 - Objekte"), (9, "9 - Measurements", "9 - Messwerte")]:
    CONTEXTS["MainWindow"][f"Log level {en}"] = f"Protokollstufe {de}"

# The meter's choices and the tuning pop-up of the main window.
FRETLY = {
    "Needle": ("Needle", "Zeiger"),
    "Strobe": ("Strobe", "Stroboskop"),
    "Fine Scale (±50 Cents)": ("Fine Scale (±50 Cents)", "Feine Skala (±50 Cent)"),
    "Any Note (Chromatic)": ("Any Note (Chromatic)", "Jeder Ton (chromatisch)"),
    "The tuning the strings are tuned to": ("The tuning the strings are tuned to",
                                            "Die Stimmung, auf die die Saiten gestimmt werden"),
}
