"""Texts of the spectrum panel (English source: German)."""

# key: (English, German); the freeze button names what its next press does.
FRETLY = {
    "Freeze": ("Freeze", "Einfrieren"),
    "Sample": ("Sample", "Fortsetzen"),
    # The last label of the frequency axis.
    "%1 Hz": ("%1 Hz", "%1 Hz"),
}

CONTEXTS = {"AmplitudesPanel": {
    "Spectrum": "Spektrum",
    "Freeze": "Einfrieren",
    "Hold the picture while the input goes on": "Das Bild festhalten, während der Eingang weiterläuft",
    "Power spectrum from 50 Hz to 500 Hz; the marks show the open strings of the standard tuning":
        "Leistungsspektrum von 50 Hz bis 500 Hz; die Marken zeigen die leeren Saiten der "
        "Standardstimmung",
}}
