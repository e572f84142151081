<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Fretly</name>
    <message>
        <source>NoAudioDevice</source>
        <translation>Kein Audio-Eingang</translation>
    </message>
    <message>
        <source>NoAudioDeviceMessage</source>
        <translation>Fretly braucht ein Mikrofon oder einen Line-Eingang, um Ihre Gitarre zu hören, hat aber keinen gefunden. Schließen Sie ein Eingabegerät an, prüfen Sie, ob der Sound-Server läuft, und starten Sie Fretly erneut.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>String %@</source>
        <translation>Saite %@</translation>
    </message>
    <message>
        <source>String %1: %2</source>
        <translation>Saite %1: %2</translation>
    </message>
    <message>
        <source>The tuner failed (%1) and starts again.</source>
        <translation>Der Stimmer ist gescheitert (%1) und startet neu.</translation>
    </message>
    <message>
        <source>The tuner failed again (%1) and stopped.</source>
        <translation>Der Stimmer ist erneut gescheitert (%1) und hat angehalten.</translation>
    </message>
    <message>
        <source>Note %1: %2</source>
        <translation>Ton %1: %2</translation>
    </message>
    <message>
        <source>%1 cents</source>
        <translation>%1 Cent</translation>
    </message>
    <message>
        <source>in tune</source>
        <translation>gestimmt</translation>
    </message>
    <message>
        <source>no clear tone</source>
        <translation>kein klarer Ton</translation>
    </message>
    <message>
        <source>Demo guitar</source>
        <translation>Demo-Gitarre</translation>
    </message>
    <message>
        <source>Full Screen Not Available</source>
        <translation>Vollbild nicht verfügbar</translation>
    </message>
    <message>
        <source>FullScreenNotAvailableMessage</source>
        <translation>Diese Anzeige kann nicht mit OpenGL zeichnen, daher lässt sich die Vollbildskala nicht zeigen. Das Stimmfenster arbeitet weiter.</translation>
    </message>
    <message>
        <source>Tacho</source>
        <translation>TachoDE</translation>
    </message>
    <message>
        <source>B</source>
        <translation>H</translation>
    </message>
    <message>
        <source>BS</source>
        <translation>HS</translation>
    </message>
    <message>
        <source>Needle</source>
        <translation>Zeiger</translation>
    </message>
    <message>
        <source>Strobe</source>
        <translation>Stroboskop</translation>
    </message>
    <message>
        <source>Fine Scale (±50 Cents)</source>
        <translation>Feine Skala (±50 Cent)</translation>
    </message>
    <message>
        <source>Any Note (Chromatic)</source>
        <translation>Jeder Ton (chromatisch)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Set General Preferences</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Set Advanced Preferences</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Set Update Preferences</source>
        <translation>Einstellungen zur Aktualisierung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>1 step up</source>
        <translation>1 Halbton höher</translation>
    </message>
    <message>
        <source>1 step down</source>
        <translation>1 Halbton tiefer</translation>
    </message>
    <message>
        <source>%1 steps up</source>
        <translation>%1 Halbtöne höher</translation>
    </message>
    <message>
        <source>%1 steps down</source>
        <translation>%1 Halbtöne tiefer</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>Genau</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>Solfège</source>
        <translation>Solmisation</translation>
    </message>
    <message>
        <source>Note names:</source>
        <translation>Notennamen:</translation>
    </message>
    <message>
        <source>Letters (E A D G B E) or solfège (Mi La Re Sol Si Mi) for the notes of the strings</source>
        <translation>Buchstaben (E A D G H E) oder Solmisation (Mi La Re Sol Si Mi) für die Töne der Saiten</translation>
    </message>
    <message>
        <source>Semitones (±3)</source>
        <translation>Halbtöne (±3)</translation>
    </message>
    <message>
        <source>Fine (±50 cents)</source>
        <translation>Fein (±50 Cent)</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Ruhig</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen …</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten …</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete Tuning</source>
        <translation>Stimmung löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected tuning?</source>
        <translation>Möchten Sie die ausgewählte Stimmung wirklich löschen?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The tuning “%@” could not be deleted.</source>
        <translation>Die Stimmung „%@“ konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Check that you may change the folder %@, then try again.</source>
        <translation>Prüfen Sie, ob Sie den Ordner %@ ändern dürfen, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Could not connect to the update server.</source>
        <translation>Keine Verbindung zum Update-Server.</translation>
    </message>
    <message>
        <source>Make sure you can connect to the Internet, then try again.</source>
        <translation>Prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>New Tuning</source>
        <translation>Neue Stimmung</translation>
    </message>
    <message>
        <source>Edit Tuning</source>
        <translation>Stimmung bearbeiten</translation>
    </message>
    <message>
        <source>No tuning name specified</source>
        <translation>Kein Name für die Stimmung</translation>
    </message>
    <message>
        <source>Please select a proper name for your tuning.</source>
        <translation>Bitte geben Sie Ihrer Stimmung einen Namen.</translation>
    </message>
    <message>
        <source>There already exist a tuning '%@'</source>
        <translation>Es gibt bereits eine Stimmung „%@“</translation>
    </message>
    <message>
        <source>Please select another name for your tuning.</source>
        <translation>Bitte wählen Sie einen anderen Namen für Ihre Stimmung.</translation>
    </message>
    <message>
        <source>The name “%@” cannot be used for a tuning</source>
        <translation>Der Name „%@“ kann nicht für eine Stimmung verwendet werden</translation>
    </message>
    <message>
        <source>A tuning name must not contain “/” and must not be “.” or “..”.</source>
        <translation>Ein Stimmungsname darf kein „/“ enthalten und nicht „.“ oder „..“ lauten.</translation>
    </message>
    <message>
        <source>The name “%@” is too long for a tuning</source>
        <translation>Der Name „%@“ ist zu lang für eine Stimmung</translation>
    </message>
    <message>
        <source>A tuning is stored in a file named after it, and this name is longer than a file name may be. Please choose a shorter name.</source>
        <translation>Eine Stimmung wird in einer Datei ihres Namens gespeichert, und dieser Name ist länger, als ein Dateiname sein darf. Bitte wählen Sie einen kürzeren Namen.</translation>
    </message>
    <message>
        <source>The tuning “%@” could not be saved.</source>
        <translation>Die Stimmung „%@“ konnte nicht gesichert werden.</translation>
    </message>
    <message>
        <source>Fretly could not write to the folder %@. Check that it can be created and written to, then try again.</source>
        <translation>Fretly konnte nicht in den Ordner %@ schreiben. Prüfen Sie, ob er angelegt und beschrieben werden kann, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 cent</source>
        <translation>%1 Cent</translation>
    </message>
    <message>
        <source>In tune</source>
        <translation>Gestimmt</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>Zu hoch</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Zu tief</translation>
    </message>
    <message>
        <source>A4 = %1 Hz</source>
        <translation>A4 = %1 Hz</translation>
    </message>
    <message>
        <source>cents</source>
        <translation>Cent</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Einfrieren</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>A new version of %@ is available!</source>
        <translation>Eine neue Version von %@ ist verfügbar!</translation>
    </message>
    <message>
        <source>Please click Download to get the new version of %@.</source>
        <translation>Klicken Sie auf „Herunterladen“, um die neue Version von %@ zu laden.</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>Herunterladen …</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Nicht mehr prüfen</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Später erinnern</translation>
    </message>
    <message>
        <source>Your Version of Fretly is up to date.</source>
        <translation>Ihre Version von Fretly ist aktuell.</translation>
    </message>
    <message>
        <source>There is no newer version downloadable.</source>
        <translation>Es gibt keine neuere Version zum Herunterladen.</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>Die Suche nach Updates ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %@.</source>
        <translation>Der Update-Server antwortete mit dem HTTP-Status %@.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Der Update-Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The answer of the update server is too large for a release list.</source>
        <translation>Die Antwort des Update-Servers ist zu groß für eine Versionsliste.</translation>
    </message>
    <message>
        <source>The update server redirected the request too many times.</source>
        <translation>Der Update-Server hat die Anfrage zu oft umgeleitet.</translation>
    </message>
    <message>
        <source>The certificate of the update server could not be verified.</source>
        <translation>Das Zertifikat des Update-Servers konnte nicht geprüft werden.</translation>
    </message>
    <message>
        <source>The connection to the update server was lost.</source>
        <translation>Die Verbindung zum Update-Server ist abgebrochen.</translation>
    </message>
    <message>
        <source>The address of the update server is not a web address.</source>
        <translation>Die Adresse des Update-Servers ist keine Web-Adresse.</translation>
    </message>
    <message>
        <source>The connection to the update server failed.</source>
        <translation>Die Verbindung zum Update-Server ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The update server sent an empty release list.</source>
        <translation>Der Update-Server hat eine leere Versionsliste geschickt.</translation>
    </message>
    <message>
        <source>The release list from the update server could not be read.</source>
        <translation>Die Versionsliste des Update-Servers ist nicht lesbar.</translation>
    </message>
    <message>
        <source>The release list from the update server names no version.</source>
        <translation>Die Versionsliste des Update-Servers nennt keine Version.</translation>
    </message>
    <message>
        <source>Version: %@</source>
        <translation>Version: %@</translation>
    </message>
    <message>
        <source>Double drop D</source>
        <translation>Doppel-Drop-D</translation>
    </message>
    <message>
        <source>Drop B</source>
        <translation>Drop H</translation>
    </message>
    <message>
        <source>E A D G B E - Standard</source>
        <translation>E A D G H E - Standard</translation>
    </message>
    <message>
        <source>Full step down</source>
        <translation>Einen Ganzton tiefer</translation>
    </message>
    <message>
        <source>Half step down</source>
        <translation>Einen Halbton tiefer</translation>
    </message>
    <message>
        <source>B1</source>
        <translation>H1</translation>
    </message>
    <message>
        <source>B2</source>
        <translation>H2</translation>
    </message>
    <message>
        <source>B3</source>
        <translation>H3</translation>
    </message>
    <message>
        <source>B4</source>
        <translation>H4</translation>
    </message>
    <message>
        <source>B5</source>
        <translation>H5</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>About Fretly</source>
        <translation>Über Fretly</translation>
    </message>
    <message>
        <source>A guitar tuner for the Linux desktop</source>
        <translation>Ein Stimmgerät für Gitarre auf dem Linux-Desktop</translation>
    </message>
    <message>
        <source>Fretly Website</source>
        <translation>Fretly im Web</translation>
    </message>
    <message>
        <source>Write to Support</source>
        <translation>E-Mail an den Support</translation>
    </message>
</context>
<context>
    <name>AmplitudesPanel</name>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Einfrieren</translation>
    </message>
    <message>
        <source>Hold the picture while the input goes on</source>
        <translation>Das Bild festhalten, während der Eingang weiterläuft</translation>
    </message>
    <message>
        <source>Power spectrum from 50 Hz to 500 Hz; the marks show the open strings of the standard tuning</source>
        <translation>Leistungsspektrum von 50 Hz bis 500 Hz; die Marken zeigen die leeren Saiten der Standardstimmung</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Find the string being played automatically</source>
        <translation>Die gespielte Saite automatisch erkennen</translation>
    </message>
    <message>
        <source>Tuning:</source>
        <translation>Stimmung:</translation>
    </message>
    <message>
        <source>The tuning the strings are tuned to</source>
        <translation>Die Stimmung, auf die die Saiten gestimmt werden</translation>
    </message>
    <message>
        <source>Input:</source>
        <translation>Eingang:</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>Eingabegerät</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Lautstärke:</translation>
    </message>
    <message>
        <source>Record volume of the input device</source>
        <translation>Aufnahmelautstärke des Eingabegeräts</translation>
    </message>
    <message>
        <source>&amp;Fretly</source>
        <translation>&amp;Fretly</translation>
    </message>
    <message>
        <source>&amp;Tuning</source>
        <translation>&amp;Stimmung</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>&amp;Debug</translation>
    </message>
    <message>
        <source>About Fretly</source>
        <translation>Über Fretly</translation>
    </message>
    <message>
        <source>Fretly Website</source>
        <translation>Fretly im Web</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Automatic String Selection</source>
        <translation>Saite automatisch wählen</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nster</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Tune in Icon</source>
        <translation>Im Symbol stimmen</translation>
    </message>
    <message>
        <source>String 1</source>
        <translation>Saite 1</translation>
    </message>
    <message>
        <source>String 2</source>
        <translation>Saite 2</translation>
    </message>
    <message>
        <source>String 3</source>
        <translation>Saite 3</translation>
    </message>
    <message>
        <source>String 4</source>
        <translation>Saite 4</translation>
    </message>
    <message>
        <source>String 5</source>
        <translation>Saite 5</translation>
    </message>
    <message>
        <source>String 6</source>
        <translation>Saite 6</translation>
    </message>
    <message>
        <source>Log level Off</source>
        <translation>Protokollstufe Aus</translation>
    </message>
    <message>
        <source>Log level 1 - Messages</source>
        <translation>Protokollstufe 1 - Meldungen</translation>
    </message>
    <message>
        <source>Log level 2 - Errors</source>
        <translation>Protokollstufe 2 - Fehler</translation>
    </message>
    <message>
        <source>Log level 5 - Devices</source>
        <translation>Protokollstufe 5 - Geräte</translation>
    </message>
    <message>
        <source>Log level 7 - Objects</source>
        <translation>Protokollstufe 7 - Objekte</translation>
    </message>
    <message>
        <source>Log level 9 - Measurements</source>
        <translation>Protokollstufe 9 - Messwerte</translation>
    </message>
</context>
<context>
    <name>PreferencesPanel</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Tuning:</source>
        <translation>Stimmung:</translation>
    </message>
    <message>
        <source>The six target notes the tuner listens for</source>
        <translation>Die sechs Zieltöne, auf die das Stimmgerät hört</translation>
    </message>
    <message>
        <source>Detune:</source>
        <translation>Verstimmen:</translation>
    </message>
    <message>
        <source>Reference pitch:</source>
        <translation>Kammerton:</translation>
    </message>
    <message>
        <source>The pitch of the A above middle C that all targets follow (440 Hz is concert pitch)</source>
        <translation>Die Tonhöhe des eingestrichenen A, der alle Zieltöne folgen (440 Hz ist der Kammerton)</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Pitch detection:</source>
        <translation>Tonerkennung:</translation>
    </message>
    <message>
        <source>Precise is the most accurate; Classic is the original method, for comparing with older readings</source>
        <translation>„Genau“ misst am genauesten; „Klassisch“ ist das ursprüngliche Verfahren, zum Vergleich mit älteren Messungen</translation>
    </message>
    <message>
        <source>Shift all six target notes by whole semitones</source>
        <translation>Alle sechs Zieltöne um ganze Halbtöne verschieben</translation>
    </message>
    <message>
        <source>Needle color:</source>
        <translation>Zeigerfarbe:</translation>
    </message>
    <message>
        <source>Color of the needle</source>
        <translation>Farbe des Zeigers</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Hintergrundfarbe:</translation>
    </message>
    <message>
        <source>Color behind the needle</source>
        <translation>Farbe hinter dem Zeiger</translation>
    </message>
    <message>
        <source>Needle thickness:</source>
        <translation>Zeigerstärke:</translation>
    </message>
    <message>
        <source>Show extended view</source>
        <translation>Erweiterte Anzeige</translation>
    </message>
    <message>
        <source>Light a strip below the needle when the tone is off by more than the precision</source>
        <translation>Einen Streifen unter dem Zeiger aufleuchten lassen, wenn der Ton um mehr als die Genauigkeit abweicht</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Genauigkeit:</translation>
    </message>
    <message>
        <source>How far off the tone may be, in semitones, before the extended view lights up</source>
        <translation>Wie weit der Ton in Halbtönen abweichen darf, bevor die erweiterte Anzeige aufleuchtet</translation>
    </message>
    <message>
        <source> semitones</source>
        <translation> Halbtöne</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Empfindlichkeit:</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>How quiet a tone may be and still be measured</source>
        <translation>Wie leise ein Ton sein darf, um noch gemessen zu werden</translation>
    </message>
    <message>
        <source>Overtone check:</source>
        <translation>Obertonprüfung:</translation>
    </message>
    <message>
        <source>Lenient</source>
        <translation>Großzügig</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>Streng</translation>
    </message>
    <message>
        <source>How strong a peak an octave up must be to count as an overtone of the lower note</source>
        <translation>Wie stark eine Spitze eine Oktave höher sein muss, um als Oberton des tieferen Tons zu gelten</translation>
    </message>
    <message>
        <source>Raise the sensitivity for quiet instruments; lower it when noise moves the needle.</source>
        <translation>Erhöhen Sie die Empfindlichkeit für leise Instrumente; senken Sie sie, wenn Geräusche den Zeiger bewegen.</translation>
    </message>
    <message>
        <source>Revert to Defaults</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Set sensitivity and overtone check back to their defaults</source>
        <translation>Empfindlichkeit und Obertonprüfung auf ihre Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Check for updates when Fretly starts</source>
        <translation>Beim Start von Fretly nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Fretly asks its update server whether a newer release is available. Nothing else is sent.</source>
        <translation>Fretly fragt seinen Server, ob eine neuere Version verfügbar ist. Sonst wird nichts gesendet.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Skala:</translation>
    </message>
    <message>
        <source>The span of the needle's scale: three semitones either way, or fifty cents for the last cent</source>
        <translation>Der Umfang der Zeigerskala: drei Halbtöne nach jeder Seite oder fünfzig Cent für das letzte Cent</translation>
    </message>
    <message>
        <source>Needle response:</source>
        <translation>Zeigerreaktion:</translation>
    </message>
    <message>
        <source>How quickly the needle follows a new reading: fast, normal, or smooth and slow</source>
        <translation>Wie schnell der Zeiger einem neuen Messwert folgt: schnell, normal oder ruhig und langsam</translation>
    </message>
</context>
<context>
    <name>TuningComposerPanel</name>
    <message>
        <source>Tuning</source>
        <translation>Stimmung</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>6th string (lowest):</source>
        <translation>6. Saite (tiefste):</translation>
    </message>
    <message>
        <source>5th string:</source>
        <translation>5. Saite:</translation>
    </message>
    <message>
        <source>4th string:</source>
        <translation>4. Saite:</translation>
    </message>
    <message>
        <source>3rd string:</source>
        <translation>3. Saite:</translation>
    </message>
    <message>
        <source>2nd string:</source>
        <translation>2. Saite:</translation>
    </message>
    <message>
        <source>1st string (highest):</source>
        <translation>1. Saite (höchste):</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Picking a note fills in its frequency; type over it to tune the string elsewhere (20 to 2000 Hz).</source>
        <translation>Die Wahl eines Tons trägt seine Frequenz ein; überschreiben Sie sie, um die Saite anders zu stimmen (20 bis 2000 Hz).</translation>
    </message>
</context>
</TS>
