"""Texts of the full-screen dial: the alert shown where the display cannot
draw it, and the pictures of the B string's letter (German names the note
B "H", as the string selector does; the dial draws letters in every
language)."""

# key: (English, German, French, Spanish, Italian, Brazilian Portuguese)
FRETLY = {
    "Full Screen Not Available": (
        "Full Screen Not Available", "Vollbild nicht verfügbar", "Plein écran indisponible",
        "Pantalla completa no disponible", "Schermo intero non disponibile",
        "Tela cheia indisponível"),
    "FullScreenNotAvailableMessage": (
        "This display cannot draw with OpenGL, so the full-screen dial cannot be shown. "
        "The tuner window goes on working.",
        "Diese Anzeige kann nicht mit OpenGL zeichnen, daher lässt sich die Vollbildskala nicht "
        "zeigen. Das Stimmfenster arbeitet weiter.",
        "Cet écran ne peut pas dessiner avec OpenGL : le cadran plein écran ne peut pas "
        "s’afficher. La fenêtre de l’accordeur continue de fonctionner.",
        "Esta pantalla no puede dibujar con OpenGL, así que no se puede mostrar el dial a "
        "pantalla completa. La ventana del afinador sigue funcionando.",
        "Questo schermo non può disegnare con OpenGL, quindi il quadrante a schermo intero non "
        "può essere mostrato. La finestra dell’accordatore continua a funzionare.",
        "Esta tela não consegue desenhar com OpenGL, então o mostrador em tela cheia não pode "
        "ser exibido. A janela do afinador continua funcionando."),
    # The dial's picture: its unit reads "Cent" in German, "cents" elsewhere.
    "Tacho": ("Tacho", "TachoDE", "Tacho", "Tacho", "Tacho", "Tacho"),
    "B": ("B", "H", "B", "B", "B", "B"),
    "BS": ("BS", "HS", "BS", "BS", "BS", "BS"),
}
