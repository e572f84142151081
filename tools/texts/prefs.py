"""Texts of the preferences window and the tuning composer."""

# key: (English, German)
FRETLY = {
    # Toolbar of the preferences window.
    "General": ("General", "Allgemein"),
    "Advanced": ("Advanced", "Erweitert"),
    "Update": ("Update", "Aktualisierung"),
    "Set General Preferences": ("Set General Preferences", "Allgemeine Einstellungen"),
    "Set Advanced Preferences": ("Set Advanced Preferences", "Erweiterte Einstellungen"),
    "Set Update Preferences": ("Set Update Preferences", "Einstellungen zur Aktualisierung"),
    # Detune and needle thickness pop-ups; the colour panel.
    "None": ("None", "Keine"),
    "1 step up": ("1 semitone up", "1 Halbton höher"),
    "1 step down": ("1 semitone down", "1 Halbton tiefer"),
    "%1 steps up": ("%1 semitones up", "%1 Halbtöne höher"),
    "%1 steps down": ("%1 semitones down", "%1 Halbtöne tiefer"),
    "%1 pt": ("%1 pt", "%1 pt"),
    "Colors": ("Colors", "Farben"),
    "Precise": ("Precise", "Genau"),
    "Classic": ("Classic", "Klassisch"),
    # Tuning pop-up and deleting a tuning.
    "Add...": ("Add...", "Hinzufügen …"),
    "Edit...": ("Edit...", "Bearbeiten …"),
    "Delete": ("Delete", "Löschen"),
    "Delete Tuning": ("Delete Tuning", "Stimmung löschen"),
    "Are you sure you want to delete the selected tuning?": (
        "Are you sure you want to delete the selected tuning?",
        "Möchten Sie die ausgewählte Stimmung wirklich löschen?"),
    "OK": ("OK", "OK"),
    "Cancel": ("Cancel", "Abbrechen"),
    "The tuning \u201c%@\u201d could not be deleted.": (
        "The tuning \u201c%@\u201d could not be deleted.",
        "Die Stimmung \u201e%@\u201c konnte nicht gelöscht werden."),
    "Check that you may change the folder %@, then try again.": (
        "Check that you may change the folder %@, then try again.",
        "Prüfen Sie, ob Sie den Ordner %@ ändern dürfen, und versuchen Sie es erneut."),
    # Check now.
    "Could not connect to the update server.": (
        "Could not connect to the update server.",
        "Keine Verbindung zum Update-Server."),
    "Make sure you can connect to the Internet, then try again.": (
        "Make sure you can connect to the Internet, then try again.",
        "Prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut."),
    # The tuning composer.
    "New Tuning": ("New Tuning", "Neue Stimmung"),
    "Edit Tuning": ("Edit Tuning", "Stimmung bearbeiten"),
    "No tuning name specified": ("No tuning name specified", "Kein Name für die Stimmung"),
    "Please select a proper name for your tuning.": (
        "Please select a proper name for your tuning.",
        "Bitte geben Sie Ihrer Stimmung einen Namen."),
    "There already exist a tuning '%@'": (
        "There already exist a tuning '%@'",
        "Es gibt bereits eine Stimmung \u201e%@\u201c"),
    "Please select another name for your tuning.": (
        "Please select another name for your tuning.",
        "Bitte wählen Sie einen anderen Namen für Ihre Stimmung."),
    "The name \u201c%@\u201d cannot be used for a tuning": (
        "The name \u201c%@\u201d cannot be used for a tuning",
        "Der Name \u201e%@\u201c kann nicht für eine Stimmung verwendet werden"),
    "A tuning name must not contain \u201c/\u201d and must not be \u201c.\u201d or \u201c..\u201d.": (
        "A tuning name must not contain \u201c/\u201d and must not be \u201c.\u201d or \u201c..\u201d.",
        "Ein Stimmungsname darf kein \u201e/\u201c enthalten und nicht \u201e.\u201c oder "
        "\u201e..\u201c lauten."),
    "The name \u201c%@\u201d is too long for a tuning": (
        "The name \u201c%@\u201d is too long for a tuning",
        "Der Name \u201e%@\u201c ist zu lang für eine Stimmung"),
    "A tuning is stored in a file named after it, and this name is longer than a file name may "
    "be. Please choose a shorter name.": (
        "A tuning is stored in a file named after it, and this name is longer than a file name "
        "may be. Please choose a shorter name.",
        "Eine Stimmung wird in einer Datei ihres Namens gespeichert, und dieser Name ist länger, "
        "als ein Dateiname sein darf. Bitte wählen Sie einen kürzeren Namen."),
    "The tuning \u201c%@\u201d could not be saved.": (
        "The tuning \u201c%@\u201d could not be saved.",
        "Die Stimmung \u201e%@\u201c konnte nicht gesichert werden."),
    "Fretly could not write to the folder %@. Check that it can be created and written to, "
    "then try again.": (
        "Fretly could not write to the folder %@. Check that it can be created and written to, "
        "then try again.",
        "Fretly konnte nicht in den Ordner %@ schreiben. Prüfen Sie, ob er angelegt und "
        "beschrieben werden kann, und versuchen Sie es erneut."),
}

CONTEXTS = {
    "PreferencesPanel": {
        "Preferences": "Einstellungen",
        "Tuning:": "Stimmung:",
        "The six target notes the tuner listens for": "Die sechs Zieltöne, auf die das Stimmgerät hört",
        "Detune:": "Verstimmen:",
        "Reference pitch:": "Kammerton:",
        "The pitch of the A above middle C that all targets follow (440 Hz is concert pitch)":
            "Die Tonhöhe des eingestrichenen A, der alle Zieltöne folgen (440 Hz ist der "
            "Kammerton)",
        " Hz": " Hz",
        "Pitch detection:": "Tonerkennung:",
        "Precise is the most accurate; Classic is the original method, for comparing with older readings":
            "„Genau“ misst am genauesten; „Klassisch“ ist das ursprüngliche Verfahren, zum "
            "Vergleich mit älteren Messungen",
        "Shift all six target notes by whole semitones": "Alle sechs Zieltöne um ganze Halbtöne verschieben",
        "Needle color:": "Zeigerfarbe:",
        "Color of the needle": "Farbe des Zeigers",
        "Background color:": "Hintergrundfarbe:",
        "Color behind the needle": "Farbe hinter dem Zeiger",
        "Needle thickness:": "Zeigerstärke:",
        "Show extended view": "Erweiterte Anzeige",
        "Light a strip below the needle when the tone is off by more than the precision":
            "Einen Streifen unter dem Zeiger aufleuchten lassen, wenn der Ton um mehr als die "
            "Genauigkeit abweicht",
        "Precision:": "Genauigkeit:",
        "How far off the tone may be, in semitones, before the extended view lights up":
            "Wie weit der Ton in Halbtönen abweichen darf, bevor die erweiterte Anzeige aufleuchtet",
        " semitones": " Halbtöne",
        "Sensitivity:": "Empfindlichkeit:",
        "Low": "Niedrig",
        "High": "Hoch",
        "How quiet a tone may be and still be measured": "Wie leise ein Ton sein darf, um noch gemessen zu werden",
        "Overtone check:": "Obertonprüfung:",
        "Lenient": "Großzügig",
        "Strict": "Streng",
        "How strong a peak an octave up must be to count as an overtone of the lower note":
            "Wie stark eine Spitze eine Oktave höher sein muss, um als Oberton des tieferen Tons "
            "zu gelten",
        "Raise the sensitivity for quiet instruments; lower it when noise moves the needle.":
            "Erhöhen Sie die Empfindlichkeit für leise Instrumente; senken Sie sie, wenn "
            "Geräusche den Zeiger bewegen.",
        "Revert to Defaults": "Zurücksetzen",
        "Set sensitivity and overtone check back to their defaults":
            "Empfindlichkeit und Obertonprüfung auf ihre Standardwerte zurücksetzen",
        "Check for updates when Fretly starts": "Beim Start von Fretly nach Aktualisierungen suchen",
        "Fretly asks its update server whether a newer release is available. Nothing else is sent.":
            "Fretly fragt seinen Server, ob eine neuere Version verfügbar ist. Sonst wird nichts "
            "gesendet.",
        "Check Now": "Jetzt prüfen",
    },
    "TuningComposerPanel": {
        "Tuning": "Stimmung",
        "Name:": "Name:",
        "6th string (lowest):": "6. Saite (tiefste):",
        "5th string:": "5. Saite:",
        "4th string:": "4. Saite:",
        "3rd string:": "3. Saite:",
        "2nd string:": "2. Saite:",
        "1st string (highest):": "1. Saite (höchste):",
        "Hz": "Hz",
        "Picking a note fills in its frequency; type over it to tune the string elsewhere (20 to 2000 Hz).":
            "Die Wahl eines Tons trägt seine Frequenz ein; überschreiben Sie sie, um die Saite "
            "anders zu stimmen (20 bis 2000 Hz).",
    },
}
