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
    "Could not check for updates.": (
        "Could not check for updates.", "Die Suche nach Updates ist fehlgeschlagen."),
    "The update server answered with HTTP status %@.": (
        "The update server answered with HTTP status %@.",
        "Der Update-Server antwortete mit dem HTTP-Status %@."),
    "The update server did not answer in time.": (
        "The update server did not answer in time.",
        "Der Update-Server hat nicht rechtzeitig geantwortet."),
    "The answer of the update server is too large for a release list.": (
        "The answer of the update server is too large for a release list.",
        "Die Antwort des Update-Servers ist zu groß für eine Versionsliste."),
    "The update server redirected the request too many times.": (
        "The update server redirected the request too many times.",
        "Der Update-Server hat die Anfrage zu oft umgeleitet."),
    "The certificate of the update server could not be verified.": (
        "The certificate of the update server could not be verified.",
        "Das Zertifikat des Update-Servers konnte nicht geprüft werden."),
    "The connection to the update server was lost.": (
        "The connection to the update server was lost.",
        "Die Verbindung zum Update-Server ist abgebrochen."),
    "The address of the update server is not a web address.": (
        "The address of the update server is not a web address.",
        "Die Adresse des Update-Servers ist keine Web-Adresse."),
    "The connection to the update server failed.": (
        "The connection to the update server failed.",
        "Die Verbindung zum Update-Server ist fehlgeschlagen."),
    "The update server sent an empty release list.": (
        "The update server sent an empty release list.",
        "Der Update-Server hat eine leere Versionsliste geschickt."),
    "The release list from the update server could not be read.": (
        "The release list from the update server could not be read.",
        "Die Versionsliste des Update-Servers ist nicht lesbar."),
    "The release list from the update server names no version.": (
        "The release list from the update server names no version.",
        "Die Versionsliste des Update-Servers nennt keine Version."),
    "Version: %@": ("Version: %@", "Version: %@"),
}

CONTEXTS = {"AboutBox": {
    "About Fretly": "Über Fretly",
    "A guitar tuner for the Linux desktop": "Ein Stimmgerät für Gitarre auf dem Linux-Desktop",
    "Fretly Website": "Fretly im Web",
    "Write to Support": "E-Mail an den Support",
}}
