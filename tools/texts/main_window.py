"""Texts of the main window's layout."""

# English: (German, French, Spanish, Italian, Brazilian Portuguese)
CONTEXTS = {"MainWindow": {
    "Automatic": ("Automatisch", "Automatique", "Automático", "Automatico", "Automático"),
    "Find the string being played automatically": (
        "Die gespielte Saite automatisch erkennen",
        "Reconnaître automatiquement la corde jouée",
        "Reconocer automáticamente la cuerda que suena",
        "Riconoscere automaticamente la corda suonata",
        "Reconhecer automaticamente a corda tocada"),
    "Tuning:": ("Stimmung:", "Accordage :", "Afinación:", "Accordatura:", "Afinação:"),
    "The tuning the strings are tuned to": (
        "Die Stimmung, auf die die Saiten gestimmt werden",
        "L’accord sur lequel les cordes sont accordées",
        "La afinación a la que se afinan las cuerdas",
        "L’accordatura su cui si accordano le corde",
        "A afinação em que as cordas são afinadas"),
    "Input:": ("Eingang:", "Entrée :", "Entrada:", "Ingresso:", "Entrada:"),
    "Input device": ("Eingabegerät", "Périphérique d’entrée", "Dispositivo de entrada",
                     "Dispositivo di ingresso", "Dispositivo de entrada"),
    "Volume:": ("Lautstärke:", "Volume :", "Volumen:", "Volume:", "Volume:"),
    "Record volume of the input device": (
        "Aufnahmelautstärke des Eingabegeräts",
        "Volume d’enregistrement du périphérique d’entrée",
        "Volumen de grabación del dispositivo de entrada",
        "Volume di registrazione del dispositivo di ingresso",
        "Volume de gravação do dispositivo de entrada"),
    "&Fretly": ("&Fretly", "&Fretly", "&Fretly", "&Fretly", "&Fretly"),
    # Alt mnemonics stay unique in each menu bar (Fretly, Tuning, Window, Debug).
    "&Tuning": ("&Stimmung", "&Accordage", "&Afinación", "&Accordatura", "&Afinação"),
    "&Debug": ("&Debug", "&Débogage", "&Depuración", "&Debug", "&Depuração"),
    "About Fretly": ("Über Fretly", "À propos de Fretly", "Acerca de Fretly",
                     "Informazioni su Fretly", "Sobre o Fretly"),
    "Fretly Website": ("Fretly im Web", "Site web de Fretly", "Sitio web de Fretly",
                       "Sito web di Fretly", "Site do Fretly"),
    "Preferences…": ("Einstellungen…", "Préférences…", "Preferencias…", "Preferenze…",
                     "Preferências…"),
    "Quit": ("Beenden", "Quitter", "Salir", "Esci", "Sair"),
    "Automatic String Selection": (
        "Saite automatisch wählen", "Choix automatique de la corde",
        "Selección automática de cuerda", "Scelta automatica della corda",
        "Seleção automática de corda"),
    "&Window": ("Fe&nster", "Fe&nêtre", "&Ventana", "Fi&nestra", "&Janela"),
    "Spectrum": ("Spektrum", "Spectre", "Espectro", "Spettro", "Espectro"),
    "Full Screen": ("Vollbild", "Plein écran", "Pantalla completa", "Schermo intero",
                    "Tela cheia"),
    "Tune in Icon": ("Im Symbol stimmen", "Accorder dans l’icône", "Afinar en el icono",
                     "Accorda nell’icona", "Afinar no ícone"),
}}
for i in range(1, 7):
    CONTEXTS["MainWindow"][f"String {i}"] = (f"Saite {i}", f"Corde {i}", f"Cuerda {i}",
                                             f"Corda {i}", f"Corda {i}")
for en, *translations in [
        ("Off", "Aus", "Désactivé", "Desactivado", "Disattivato", "Desligado"),
        ("1 - Messages", "1 - Meldungen", "1 - Messages", "1 - Mensajes", "1 - Messaggi",
         "1 - Mensagens"),
        ("2 - Errors", "2 - Fehler", "2 - Erreurs", "2 - Errores", "2 - Errori", "2 - Erros"),
        ("5 - Devices", "5 - Geräte", "5 - Périphériques", "5 - Dispositivos", "5 - Dispositivi",
         "5 - Dispositivos"),
        ("7 - Objects", "7 - Objekte", "7 - Objets", "7 - Objetos", "7 - Oggetti", "7 - Objetos"),
        ("9 - Measurements", "9 - Messwerte", "9 - Mesures", "9 - Mediciones", "9 - Misure",
         "9 - Medições")]:
    words = ("Protokollstufe", "Niveau de journal", "Nivel de registro", "Livello di log",
             "Nível de log")
    CONTEXTS["MainWindow"][f"Log level {en}"] = tuple(
        f"{word} {text}" for word, text in zip(words, translations))

# The meter's choices and the tuning pop-up of the main window.
# key: (English, German, French, Spanish, Italian, Brazilian Portuguese)
FRETLY = {
    "Needle": ("Needle", "Zeiger", "Aiguille", "Aguja", "Ago", "Ponteiro"),
    "Strobe": ("Strobe", "Stroboskop", "Stroboscope", "Estroboscopio", "Stroboscopio",
               "Estroboscópio"),
    "Fine Scale (±50 Cents)": (
        "Fine Scale (±50 Cents)", "Feine Skala (±50 Cent)", "Échelle fine (±50 cents)",
        "Escala fina (±50 cents)", "Scala fine (±50 cent)", "Escala fina (±50 cents)"),
    "Any Note (Chromatic)": (
        "Any Note (Chromatic)", "Jeder Ton (chromatisch)", "Toute note (chromatique)",
        "Cualquier nota (cromático)", "Qualsiasi nota (cromatico)",
        "Qualquer nota (cromático)"),
}
