"""Texts of the full-screen dial: the alert shown where the display cannot
draw it, and the pictures of the B string's letter (German names the note
B "H", as the string selector does)."""

FRETLY = {
    "Full Screen Not Available": ("Full Screen Not Available", "Vollbild nicht verfügbar"),
    "FullScreenNotAvailableMessage": (
        "This display cannot draw with OpenGL, so the full-screen dial cannot be shown. "
        "The tuner window goes on working.",
        "Diese Anzeige kann nicht mit OpenGL zeichnen, daher lässt sich die Vollbildskala nicht "
        "zeigen. Das Stimmfenster arbeitet weiter."),
    "Tacho": ("Tacho", "TachoDE"),
    "B": ("B", "H"),
    "BS": ("BS", "HS"),
}
