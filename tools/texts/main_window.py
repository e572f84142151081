"""Texts of the main window's layout (English source: German)."""

CONTEXTS = {"MainWindow": {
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
    "&Window": "&Fenster",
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
