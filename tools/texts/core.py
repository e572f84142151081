"""Texts of the tuner window and the start-up alerts looked up in code."""

# key: (English, German, French, Spanish, Italian, Brazilian Portuguese)
FRETLY = {
    "NoAudioDevice": ("No Audio Input Device", "Kein Audio-Eingang",
                      "Aucune entrée audio", "Ninguna entrada de audio",
                      "Nessun ingresso audio", "Nenhuma entrada de áudio"),
    "NoAudioDeviceMessage": (
        "Fretly needs a microphone or a line input to listen to your guitar, but none was "
        "found. Connect an input device, check that the sound server runs, and start Fretly again.",
        "Fretly braucht ein Mikrofon oder einen Line-Eingang, um Ihre Gitarre zu hören, hat aber "
        "keinen gefunden. Schließen Sie ein Eingabegerät an, prüfen Sie, ob der Sound-Server läuft, "
        "und starten Sie Fretly erneut.",
        "Fretly a besoin d’un microphone ou d’une entrée ligne pour écouter votre guitare, mais "
        "n’en a trouvé aucun. Branchez un périphérique d’entrée, vérifiez que le serveur de son "
        "fonctionne, puis relancez Fretly.",
        "Fretly necesita un micrófono o una entrada de línea para escuchar su guitarra, pero no "
        "ha encontrado ninguno. Conecte un dispositivo de entrada, compruebe que el servidor de "
        "sonido está en marcha y vuelva a iniciar Fretly.",
        "Fretly ha bisogno di un microfono o di un ingresso di linea per ascoltare la chitarra, "
        "ma non ne ha trovato nessuno. Collega un dispositivo di ingresso, verifica che il server "
        "audio sia in funzione e riavvia Fretly.",
        "O Fretly precisa de um microfone ou de uma entrada de linha para ouvir seu violão, mas "
        "não encontrou nenhum. Conecte um dispositivo de entrada, verifique se o servidor de som "
        "está rodando e abra o Fretly de novo."),
    "Quit": ("Quit", "Beenden", "Quitter", "Salir", "Esci", "Sair"),
    "String %@": ("String %@", "Saite %@", "Corde %@", "Cuerda %@", "Corda %@", "Corda %@"),
    "String %1: %2": ("String %1: %2", "Saite %1: %2", "Corde %1 : %2", "Cuerda %1: %2",
                      "Corda %1: %2", "Corda %1: %2"),
    "The tuner failed (%1) and starts again.": (
        "The tuner failed (%1) and starts again.",
        "Der Stimmer ist gescheitert (%1) und startet neu.",
        "L’accordeur a échoué (%1) et redémarre.",
        "El afinador ha fallado (%1) y vuelve a empezar.",
        "L’accordatore non è riuscito (%1) e riparte.",
        "O afinador falhou (%1) e recomeça."),
    "The tuner failed again (%1) and stopped.": (
        "The tuner failed again (%1) and stopped.",
        "Der Stimmer ist erneut gescheitert (%1) und hat angehalten.",
        "L’accordeur a de nouveau échoué (%1) et s’est arrêté.",
        "El afinador ha vuelto a fallar (%1) y se ha detenido.",
        "L’accordatore non è riuscito di nuovo (%1) e si è fermato.",
        "O afinador falhou de novo (%1) e parou."),
    "Note %1: %2": ("Note %1: %2", "Ton %1: %2", "Note %1 : %2", "Nota %1: %2", "Nota %1: %2",
                    "Nota %1: %2"),
    "%1 cents": ("%1 cents", "%1 Cent", "%1 cents", "%1 cents", "%1 cent", "%1 cents"),
    "in tune": ("in tune", "gestimmt", "juste", "afinada", "intonata", "afinada"),
    "no clear tone": ("no clear tone", "kein klarer Ton", "pas de note nette",
                      "ningún tono claro", "nessun tono chiaro", "nenhum tom claro"),
    # The name of the built-in demo input in the device pop-up.
    "Demo guitar": ("Demo guitar", "Demo-Gitarre", "Guitare de démonstration",
                    "Guitarra de demostración", "Chitarra dimostrativa",
                    "Violão de demonstração"),
}

# name: (German, French, Spanish, Italian, Brazilian Portuguese). The names
# not listed have their notes written as each language writes notes ("E A D
# G H E - Standard", "Drop Ré"; tools/make_translations.py).
TUNING_NAMES = {
    "Half step down": ("Einen Halbton tiefer", "Un demi-ton plus bas", "Medio tono abajo",
                       "Mezzo tono sotto", "Meio tom abaixo"),
    "Full step down": ("Einen Ganzton tiefer", "Un ton plus bas", "Un tono abajo",
                       "Un tono sotto", "Um tom abaixo"),
    "Double drop D": ("Doppel-Drop-D", "Double drop Ré", "Doble drop Re", "Doppio drop Re",
                      "Drop Re duplo"),
}
