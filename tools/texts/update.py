"""Texts of the update check's alerts and of the about box."""

# key: (English, German)
FRETLY = {
    "A new version of %@ is available!": (
        "A new version of %@ is available!", "Eine neue Version von %@ ist verfügbar!"),
    "Please click Download to get the new version of %@.": (
        "Please click Download to get the new version of %@.",
        "Klicken Sie auf „Herunterladen“, um die neue Version von %@ zu laden."),
    "Download...": ("Download...", "Herunterladen …"),
    "Disable": ("Disable", "Nicht mehr prüfen"),
    "Remind Me Later": ("Remind Me Later", "Später erinnern"),
    "Your Version of Fretly is up to date.": (
        "Your Version of Fretly is up to date.", "Ihre Version von Fretly ist aktuell."),
    "There is no newer version downloadable.": (
        "There is no newer version downloadable.",
        "Es gibt keine neuere Version zum Herunterladen."),
    "OK": ("OK", "OK"),
    "Version: %@": ("Version: %@", "Version: %@"),
}

CONTEXTS = {"AboutBox": {
    "About Fretly": "Über Fretly",
    "A guitar tuner for the Linux desktop": "Ein Stimmgerät für Gitarre auf dem Linux-Desktop",
    "Fretly Website": "Fretly im Web",
    "Write to Support": "E-Mail an den Support",
}}
