"""Texts of the spectrum panel."""

# key: (English, German, French, Spanish, Italian, Brazilian Portuguese); the
# freeze button names what its next press does.
FRETLY = {
    "Freeze": ("Freeze", "Einfrieren", "Figer", "Congelar", "Blocca", "Congelar"),
    "Sample": ("Sample", "Fortsetzen", "Reprendre", "Reanudar", "Riprendi", "Retomar"),
    # The last label of the frequency axis.
    "%1 Hz": ("%1 Hz", "%1 Hz", "%1 Hz", "%1 Hz", "%1 Hz", "%1 Hz"),
}

# English: (German, French, Spanish, Italian, Brazilian Portuguese)
CONTEXTS = {"AmplitudesPanel": {
    "Spectrum": ("Spektrum", "Spectre", "Espectro", "Spettro", "Espectro"),
    "Freeze": ("Einfrieren", "Figer", "Congelar", "Blocca", "Congelar"),
    "Hold the picture while the input goes on": (
        "Das Bild festhalten, während der Eingang weiterläuft",
        "Figer l’image pendant que l’entrée continue",
        "Congelar la imagen mientras la entrada continúa",
        "Blocca l’immagine mentre l’ingresso continua",
        "Congelar a imagem enquanto a entrada continua"),
    "Power spectrum from 50 Hz to 500 Hz; the marks show the open strings of the standard tuning": (
        "Leistungsspektrum von 50 Hz bis 500 Hz; die Marken zeigen die leeren Saiten der "
        "Standardstimmung",
        "Spectre de puissance de 50 Hz à 500 Hz ; les repères montrent les cordes à vide de "
        "l’accord standard",
        "Espectro de potencia de 50 Hz a 500 Hz; las marcas muestran las cuerdas al aire de la "
        "afinación estándar",
        "Spettro di potenza da 50 Hz a 500 Hz; i segni mostrano le corde a vuoto "
        "dell’accordatura standard",
        "Espectro de potência de 50 Hz a 500 Hz; as marcas mostram as cordas soltas da afinação "
        "padrão"),
}}
