<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Fretly</name>
    <message>
        <source>NoAudioDevice</source>
        <translation>Nessun ingresso audio</translation>
    </message>
    <message>
        <source>NoAudioDeviceMessage</source>
        <translation>Fretly ha bisogno di un microfono o di un ingresso di linea per ascoltare la chitarra, ma non ne ha trovato nessuno. Collega un dispositivo di ingresso, verifica che il server audio sia in funzione e riavvia Fretly.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>String %@</source>
        <translation>Corda %@</translation>
    </message>
    <message>
        <source>String %1: %2</source>
        <translation>Corda %1: %2</translation>
    </message>
    <message>
        <source>The tuner failed (%1) and starts again.</source>
        <translation>L’accordatore non è riuscito (%1) e riparte.</translation>
    </message>
    <message>
        <source>The tuner failed again (%1) and stopped.</source>
        <translation>L’accordatore non è riuscito di nuovo (%1) e si è fermato.</translation>
    </message>
    <message>
        <source>Note %1: %2</source>
        <translation>Nota %1: %2</translation>
    </message>
    <message>
        <source>%1 cents</source>
        <translation>%1 cent</translation>
    </message>
    <message>
        <source>in tune</source>
        <translation>intonata</translation>
    </message>
    <message>
        <source>no clear tone</source>
        <translation>nessun tono chiaro</translation>
    </message>
    <message>
        <source>Demo guitar</source>
        <translation>Chitarra dimostrativa</translation>
    </message>
    <message>
        <source>Full Screen Not Available</source>
        <translation>Schermo intero non disponibile</translation>
    </message>
    <message>
        <source>FullScreenNotAvailableMessage</source>
        <translation>Questo schermo non può disegnare con OpenGL, quindi il quadrante a schermo intero non può essere mostrato. La finestra dell’accordatore continua a funzionare.</translation>
    </message>
    <message>
        <source>Tacho</source>
        <translation>Tacho</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>BS</source>
        <translation>BS</translation>
    </message>
    <message>
        <source>Needle</source>
        <translation>Ago</translation>
    </message>
    <message>
        <source>Strobe</source>
        <translation>Stroboscopio</translation>
    </message>
    <message>
        <source>Fine Scale (±50 Cents)</source>
        <translation>Scala fine (±50 cent)</translation>
    </message>
    <message>
        <source>Any Note (Chromatic)</source>
        <translation>Qualsiasi nota (cromatico)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Set General Preferences</source>
        <translation>Preferenze generali</translation>
    </message>
    <message>
        <source>Set Advanced Preferences</source>
        <translation>Preferenze avanzate</translation>
    </message>
    <message>
        <source>Set Update Preferences</source>
        <translation>Preferenze di aggiornamento</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>1 step up</source>
        <translation>1 semitono sopra</translation>
    </message>
    <message>
        <source>1 step down</source>
        <translation>1 semitono sotto</translation>
    </message>
    <message>
        <source>%1 steps up</source>
        <translation>%1 semitoni sopra</translation>
    </message>
    <message>
        <source>%1 steps down</source>
        <translation>%1 semitoni sotto</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>Precisa</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classica</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettere</translation>
    </message>
    <message>
        <source>Solfège</source>
        <translation>Solfeggio</translation>
    </message>
    <message>
        <source>Note names:</source>
        <translation>Nomi delle note:</translation>
    </message>
    <message>
        <source>Letters (E A D G B E) or solfège (Mi La Re Sol Si Mi) for the notes of the strings</source>
        <translation>Lettere (E A D G B E) o solfeggio (Mi La Re Sol Si Mi) per le note delle corde</translation>
    </message>
    <message>
        <source>Semitones (±3)</source>
        <translation>Semitoni (±3)</translation>
    </message>
    <message>
        <source>Fine (±50 cents)</source>
        <translation>Fine (±50 cent)</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapida</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Morbida</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Aggiungi…</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifica…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete Tuning</source>
        <translation>Elimina accordatura</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected tuning?</source>
        <translation>Vuoi davvero eliminare l’accordatura selezionata?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The tuning “%@” could not be deleted.</source>
        <translation>Non è stato possibile eliminare l’accordatura «%@».</translation>
    </message>
    <message>
        <source>Check that you may change the folder %@, then try again.</source>
        <translation>Verifica di poter modificare la cartella %@, poi riprova.</translation>
    </message>
    <message>
        <source>Could not connect to the update server.</source>
        <translation>Impossibile collegarsi al server degli aggiornamenti.</translation>
    </message>
    <message>
        <source>Make sure you can connect to the Internet, then try again.</source>
        <translation>Verifica la connessione a Internet, poi riprova.</translation>
    </message>
    <message>
        <source>New Tuning</source>
        <translation>Nuova accordatura</translation>
    </message>
    <message>
        <source>Edit Tuning</source>
        <translation>Modifica accordatura</translation>
    </message>
    <message>
        <source>No tuning name specified</source>
        <translation>Nessun nome per l’accordatura</translation>
    </message>
    <message>
        <source>Please select a proper name for your tuning.</source>
        <translation>Dai un nome alla tua accordatura.</translation>
    </message>
    <message>
        <source>There already exist a tuning '%@'</source>
        <translation>Esiste già un’accordatura «%@»</translation>
    </message>
    <message>
        <source>Please select another name for your tuning.</source>
        <translation>Scegli un altro nome per la tua accordatura.</translation>
    </message>
    <message>
        <source>The name “%@” cannot be used for a tuning</source>
        <translation>Il nome «%@» non può essere usato per un’accordatura</translation>
    </message>
    <message>
        <source>A tuning name must not contain “/” and must not be “.” or “..”.</source>
        <translation>Il nome di un’accordatura non può contenere «/» né essere «.» o «..».</translation>
    </message>
    <message>
        <source>The name “%@” is too long for a tuning</source>
        <translation>Il nome «%@» è troppo lungo per un’accordatura</translation>
    </message>
    <message>
        <source>A tuning is stored in a file named after it, and this name is longer than a file name may be. Please choose a shorter name.</source>
        <translation>Un’accordatura viene salvata in un file con il suo nome, e questo nome è più lungo di quanto possa esserlo un nome di file. Scegli un nome più corto.</translation>
    </message>
    <message>
        <source>The tuning “%@” could not be saved.</source>
        <translation>Non è stato possibile salvare l’accordatura «%@».</translation>
    </message>
    <message>
        <source>Fretly could not write to the folder %@. Check that it can be created and written to, then try again.</source>
        <translation>Fretly non è riuscito a scrivere nella cartella %@. Verifica che possa essere creata e modificata, poi riprova.</translation>
    </message>
    <message>
        <source>%1 cent</source>
        <translation>%1 cent</translation>
    </message>
    <message>
        <source>In tune</source>
        <translation>Intonata</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>Crescente</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Calante</translation>
    </message>
    <message>
        <source>A4 = %1 Hz</source>
        <translation>La4 = %1 Hz</translation>
    </message>
    <message>
        <source>cents</source>
        <translation>cent</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>A new version of %@ is available!</source>
        <translation>È disponibile una nuova versione di %@!</translation>
    </message>
    <message>
        <source>Please click Download to get the new version of %@.</source>
        <translation>Fai clic su «Scarica» per ottenere la nuova versione di %@.</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>Scarica…</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Non controllare più</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Ricordamelo più tardi</translation>
    </message>
    <message>
        <source>Your Version of Fretly is up to date.</source>
        <translation>La tua versione di Fretly è aggiornata.</translation>
    </message>
    <message>
        <source>There is no newer version downloadable.</source>
        <translation>Non c’è una versione più recente da scaricare.</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>Impossibile cercare aggiornamenti.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %@.</source>
        <translation>Il server degli aggiornamenti ha risposto con lo stato HTTP %@.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Il server degli aggiornamenti non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The answer of the update server is too large for a release list.</source>
        <translation>La risposta del server degli aggiornamenti è troppo grande per un elenco di versioni.</translation>
    </message>
    <message>
        <source>The update server redirected the request too many times.</source>
        <translation>Il server degli aggiornamenti ha reindirizzato la richiesta troppe volte.</translation>
    </message>
    <message>
        <source>The certificate of the update server could not be verified.</source>
        <translation>Non è stato possibile verificare il certificato del server degli aggiornamenti.</translation>
    </message>
    <message>
        <source>The connection to the update server was lost.</source>
        <translation>La connessione al server degli aggiornamenti si è interrotta.</translation>
    </message>
    <message>
        <source>The address of the update server is not a web address.</source>
        <translation>L’indirizzo del server degli aggiornamenti non è un indirizzo web.</translation>
    </message>
    <message>
        <source>The connection to the update server failed.</source>
        <translation>La connessione al server degli aggiornamenti non è riuscita.</translation>
    </message>
    <message>
        <source>The update server sent an empty release list.</source>
        <translation>Il server degli aggiornamenti ha inviato un elenco di versioni vuoto.</translation>
    </message>
    <message>
        <source>The release list from the update server could not be read.</source>
        <translation>Non è stato possibile leggere l’elenco di versioni del server degli aggiornamenti.</translation>
    </message>
    <message>
        <source>The release list from the update server names no version.</source>
        <translation>L’elenco di versioni del server degli aggiornamenti non indica alcuna versione.</translation>
    </message>
    <message>
        <source>Version: %@</source>
        <translation>Versione: %@</translation>
    </message>
    <message>
        <source>Double drop D</source>
        <translation>Doppio drop Re</translation>
    </message>
    <message>
        <source>Drop B</source>
        <translation>Drop Si</translation>
    </message>
    <message>
        <source>Drop C</source>
        <translation>Drop Do</translation>
    </message>
    <message>
        <source>Drop D</source>
        <translation>Drop Re</translation>
    </message>
    <message>
        <source>E A D G B E - Standard</source>
        <translation>Mi La Re Sol Si Mi - Standard</translation>
    </message>
    <message>
        <source>Full step down</source>
        <translation>Un tono sotto</translation>
    </message>
    <message>
        <source>Half step down</source>
        <translation>Mezzo tono sotto</translation>
    </message>
    <message>
        <source>Open A</source>
        <translation>Open La</translation>
    </message>
    <message>
        <source>Open C</source>
        <translation>Open Do</translation>
    </message>
    <message>
        <source>Open D</source>
        <translation>Open Re</translation>
    </message>
    <message>
        <source>Open E</source>
        <translation>Open Mi</translation>
    </message>
    <message>
        <source>Open G</source>
        <translation>Open Sol</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>La1</translation>
    </message>
    <message>
        <source>A#1</source>
        <translation>La#1</translation>
    </message>
    <message>
        <source>B1</source>
        <translation>Si1</translation>
    </message>
    <message>
        <source>C2</source>
        <translation>Do2</translation>
    </message>
    <message>
        <source>C#2</source>
        <translation>Do#2</translation>
    </message>
    <message>
        <source>D2</source>
        <translation>Re2</translation>
    </message>
    <message>
        <source>D#2</source>
        <translation>Re#2</translation>
    </message>
    <message>
        <source>E2</source>
        <translation>Mi2</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>Fa2</translation>
    </message>
    <message>
        <source>F#2</source>
        <translation>Fa#2</translation>
    </message>
    <message>
        <source>G2</source>
        <translation>Sol2</translation>
    </message>
    <message>
        <source>G#2</source>
        <translation>Sol#2</translation>
    </message>
    <message>
        <source>A2</source>
        <translation>La2</translation>
    </message>
    <message>
        <source>A#2</source>
        <translation>La#2</translation>
    </message>
    <message>
        <source>B2</source>
        <translation>Si2</translation>
    </message>
    <message>
        <source>C3</source>
        <translation>Do3</translation>
    </message>
    <message>
        <source>C#3</source>
        <translation>Do#3</translation>
    </message>
    <message>
        <source>D3</source>
        <translation>Re3</translation>
    </message>
    <message>
        <source>D#3</source>
        <translation>Re#3</translation>
    </message>
    <message>
        <source>E3</source>
        <translation>Mi3</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>Fa3</translation>
    </message>
    <message>
        <source>F#3</source>
        <translation>Fa#3</translation>
    </message>
    <message>
        <source>G3</source>
        <translation>Sol3</translation>
    </message>
    <message>
        <source>G#3</source>
        <translation>Sol#3</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>La3</translation>
    </message>
    <message>
        <source>A#3</source>
        <translation>La#3</translation>
    </message>
    <message>
        <source>B3</source>
        <translation>Si3</translation>
    </message>
    <message>
        <source>C4</source>
        <translation>Do4</translation>
    </message>
    <message>
        <source>C#4</source>
        <translation>Do#4</translation>
    </message>
    <message>
        <source>D4</source>
        <translation>Re4</translation>
    </message>
    <message>
        <source>D#4</source>
        <translation>Re#4</translation>
    </message>
    <message>
        <source>E4</source>
        <translation>Mi4</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>Fa4</translation>
    </message>
    <message>
        <source>F#4</source>
        <translation>Fa#4</translation>
    </message>
    <message>
        <source>G4</source>
        <translation>Sol4</translation>
    </message>
    <message>
        <source>G#4</source>
        <translation>Sol#4</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>La4</translation>
    </message>
    <message>
        <source>A#4</source>
        <translation>La#4</translation>
    </message>
    <message>
        <source>B4</source>
        <translation>Si4</translation>
    </message>
    <message>
        <source>C5</source>
        <translation>Do5</translation>
    </message>
    <message>
        <source>C#5</source>
        <translation>Do#5</translation>
    </message>
    <message>
        <source>D5</source>
        <translation>Re5</translation>
    </message>
    <message>
        <source>D#5</source>
        <translation>Re#5</translation>
    </message>
    <message>
        <source>E5</source>
        <translation>Mi5</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>Fa5</translation>
    </message>
    <message>
        <source>F#5</source>
        <translation>Fa#5</translation>
    </message>
    <message>
        <source>G5</source>
        <translation>Sol5</translation>
    </message>
    <message>
        <source>G#5</source>
        <translation>Sol#5</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>La5</translation>
    </message>
    <message>
        <source>A#5</source>
        <translation>La#5</translation>
    </message>
    <message>
        <source>B5</source>
        <translation>Si5</translation>
    </message>
    <message>
        <source>C6</source>
        <translation>Do6</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>About Fretly</source>
        <translation>Informazioni su Fretly</translation>
    </message>
    <message>
        <source>A guitar tuner for the Linux desktop</source>
        <translation>Un accordatore per chitarra per il desktop Linux</translation>
    </message>
    <message>
        <source>Fretly Website</source>
        <translation>Sito web di Fretly</translation>
    </message>
    <message>
        <source>Write to Support</source>
        <translation>Scrivi al supporto</translation>
    </message>
</context>
<context>
    <name>AmplitudesPanel</name>
    <message>
        <source>Spectrum</source>
        <translation>Spettro</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Hold the picture while the input goes on</source>
        <translation>Blocca l’immagine mentre l’ingresso continua</translation>
    </message>
    <message>
        <source>Power spectrum from 50 Hz to 500 Hz; the marks show the open strings of the standard tuning</source>
        <translation>Spettro di potenza da 50 Hz a 500 Hz; i segni mostrano le corde a vuoto dell’accordatura standard</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Find the string being played automatically</source>
        <translation>Riconoscere automaticamente la corda suonata</translation>
    </message>
    <message>
        <source>Tuning:</source>
        <translation>Accordatura:</translation>
    </message>
    <message>
        <source>The tuning the strings are tuned to</source>
        <translation>L’accordatura su cui si accordano le corde</translation>
    </message>
    <message>
        <source>Input:</source>
        <translation>Ingresso:</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>Dispositivo di ingresso</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Record volume of the input device</source>
        <translation>Volume di registrazione del dispositivo di ingresso</translation>
    </message>
    <message>
        <source>&amp;Fretly</source>
        <translation>&amp;Fretly</translation>
    </message>
    <message>
        <source>&amp;Tuning</source>
        <translation>&amp;Accordatura</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>&amp;Debug</translation>
    </message>
    <message>
        <source>About Fretly</source>
        <translation>Informazioni su Fretly</translation>
    </message>
    <message>
        <source>Fretly Website</source>
        <translation>Sito web di Fretly</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferenze…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Automatic String Selection</source>
        <translation>Scelta automatica della corda</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fi&amp;nestra</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spettro</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Tune in Icon</source>
        <translation>Accorda nell’icona</translation>
    </message>
    <message>
        <source>String 1</source>
        <translation>Corda 1</translation>
    </message>
    <message>
        <source>String 2</source>
        <translation>Corda 2</translation>
    </message>
    <message>
        <source>String 3</source>
        <translation>Corda 3</translation>
    </message>
    <message>
        <source>String 4</source>
        <translation>Corda 4</translation>
    </message>
    <message>
        <source>String 5</source>
        <translation>Corda 5</translation>
    </message>
    <message>
        <source>String 6</source>
        <translation>Corda 6</translation>
    </message>
    <message>
        <source>Log level Off</source>
        <translation>Livello di log Disattivato</translation>
    </message>
    <message>
        <source>Log level 1 - Messages</source>
        <translation>Livello di log 1 - Messaggi</translation>
    </message>
    <message>
        <source>Log level 2 - Errors</source>
        <translation>Livello di log 2 - Errori</translation>
    </message>
    <message>
        <source>Log level 5 - Devices</source>
        <translation>Livello di log 5 - Dispositivi</translation>
    </message>
    <message>
        <source>Log level 7 - Objects</source>
        <translation>Livello di log 7 - Oggetti</translation>
    </message>
    <message>
        <source>Log level 9 - Measurements</source>
        <translation>Livello di log 9 - Misure</translation>
    </message>
</context>
<context>
    <name>PreferencesPanel</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Tuning:</source>
        <translation>Accordatura:</translation>
    </message>
    <message>
        <source>The six target notes the tuner listens for</source>
        <translation>Le sei note di riferimento che l’accordatore ascolta</translation>
    </message>
    <message>
        <source>Detune:</source>
        <translation>Scordatura:</translation>
    </message>
    <message>
        <source>Reference pitch:</source>
        <translation>Diapason:</translation>
    </message>
    <message>
        <source>The pitch of the A above middle C that all targets follow (440 Hz is concert pitch)</source>
        <translation>L’altezza del la sopra il do centrale, che tutte le note di riferimento seguono (440 Hz è il diapason da concerto)</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Pitch detection:</source>
        <translation>Rilevamento:</translation>
    </message>
    <message>
        <source>Precise is the most accurate; Classic is the original method, for comparing with older readings</source>
        <translation>«Precisa» è la più accurata; «Classica» è il metodo originale, per confrontare con misure precedenti</translation>
    </message>
    <message>
        <source>Shift all six target notes by whole semitones</source>
        <translation>Spostare le sei note di riferimento di semitoni interi</translation>
    </message>
    <message>
        <source>Needle color:</source>
        <translation>Colore dell’ago:</translation>
    </message>
    <message>
        <source>Color of the needle</source>
        <translation>Colore dell’ago</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Colore di sfondo:</translation>
    </message>
    <message>
        <source>Color behind the needle</source>
        <translation>Colore dietro l’ago</translation>
    </message>
    <message>
        <source>Needle thickness:</source>
        <translation>Spessore dell’ago:</translation>
    </message>
    <message>
        <source>Show extended view</source>
        <translation>Vista estesa</translation>
    </message>
    <message>
        <source>Light a strip below the needle when the tone is off by more than the precision</source>
        <translation>Accendere una striscia sotto l’ago quando il tono si scosta più della precisione</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Precisione:</translation>
    </message>
    <message>
        <source>How far off the tone may be, in semitones, before the extended view lights up</source>
        <translation>Di quanti semitoni può scostarsi il tono prima che la vista estesa si accenda</translation>
    </message>
    <message>
        <source> semitones</source>
        <translation> semitoni</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Sensibilità:</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>How quiet a tone may be and still be measured</source>
        <translation>Quanto può essere debole un tono per essere ancora misurato</translation>
    </message>
    <message>
        <source>Overtone check:</source>
        <translation>Controllo armoniche:</translation>
    </message>
    <message>
        <source>Lenient</source>
        <translation>Permissivo</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>Rigoroso</translation>
    </message>
    <message>
        <source>How strong a peak an octave up must be to count as an overtone of the lower note</source>
        <translation>Quanto deve essere forte un picco un’ottava sopra per contare come armonica della nota grave</translation>
    </message>
    <message>
        <source>Raise the sensitivity for quiet instruments; lower it when noise moves the needle.</source>
        <translation>Alza la sensibilità per strumenti deboli; abbassala quando il rumore muove l’ago.</translation>
    </message>
    <message>
        <source>Revert to Defaults</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Set sensitivity and overtone check back to their defaults</source>
        <translation>Riportare sensibilità e controllo armoniche ai valori predefiniti</translation>
    </message>
    <message>
        <source>Check for updates when Fretly starts</source>
        <translation>Cerca aggiornamenti all’avvio di Fretly</translation>
    </message>
    <message>
        <source>Fretly asks its update server whether a newer release is available. Nothing else is sent.</source>
        <translation>Fretly chiede al suo server se è disponibile una versione più recente. Non viene inviato nient’altro.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Controlla ora</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Scala:</translation>
    </message>
    <message>
        <source>The span of the needle's scale: three semitones either way, or fifty cents for the last cent</source>
        <translation>L’ampiezza della scala dell’ago: tre semitoni per lato, o cinquanta cent per l’ultimo cent</translation>
    </message>
    <message>
        <source>Needle response:</source>
        <translation>Risposta dell’ago:</translation>
    </message>
    <message>
        <source>How quickly the needle follows a new reading: fast, normal, or smooth and slow</source>
        <translation>La rapidità con cui l’ago segue una nuova lettura: rapida, normale, o morbida e lenta</translation>
    </message>
</context>
<context>
    <name>TuningComposerPanel</name>
    <message>
        <source>Tuning</source>
        <translation>Accordatura</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>6th string (lowest):</source>
        <translation>6ª corda (la più grave):</translation>
    </message>
    <message>
        <source>5th string:</source>
        <translation>5ª corda:</translation>
    </message>
    <message>
        <source>4th string:</source>
        <translation>4ª corda:</translation>
    </message>
    <message>
        <source>3rd string:</source>
        <translation>3ª corda:</translation>
    </message>
    <message>
        <source>2nd string:</source>
        <translation>2ª corda:</translation>
    </message>
    <message>
        <source>1st string (highest):</source>
        <translation>1ª corda (la più acuta):</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Picking a note fills in its frequency; type over it to tune the string elsewhere (20 to 2000 Hz).</source>
        <translation>Scegliere una nota ne inserisce la frequenza; scrivi sopra per accordare la corda altrimenti (da 20 a 2000 Hz).</translation>
    </message>
</context>
</TS>
