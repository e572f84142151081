"""Texts of the main window's readout: the state of the string and the
reference pitch. "%1 cents" and the note names come from core.py."""

# key: (English, German, French, Spanish, Italian, Brazilian Portuguese)
FRETLY = {
    "%1 cent": ("%1 cent", "%1 Cent", "%1 cent", "%1 cent", "%1 cent", "%1 cent"),
    "In tune": ("In tune", "Gestimmt", "Juste", "Afinada", "Intonata", "Afinada"),
    "Sharp": ("Sharp", "Zu hoch", "Trop haut", "Alta", "Crescente", "Alta"),
    "Flat": ("Flat", "Zu tief", "Trop bas", "Baja", "Calante", "Baixa"),
    "A4 = %1 Hz": ("A4 = %1 Hz", "A4 = %1 Hz", "La4 = %1 Hz", "La4 = %1 Hz", "La4 = %1 Hz",
                   "La4 = %1 Hz"),
    # The unit under the centre of the needle's fine scale.
    "cents": ("cents", "Cent", "cents", "cents", "cent", "cents"),
}
