"""Texts of the main window's readout: the state of the string and the
reference pitch. "%1 cents" and the note names come from core.py."""

# key: (English, German)
FRETLY = {
    "%1 cent": ("%1 cent", "%1 Cent"),
    "In tune": ("In tune", "Gestimmt"),
    "Sharp": ("Sharp", "Zu hoch"),
    "Flat": ("Flat", "Zu tief"),
    "A4 = %1 Hz": ("A4 = %1 Hz", "A4 = %1 Hz"),
    # The unit under the centre of the needle's fine scale.
    "cents": ("cents", "Cent"),
}
