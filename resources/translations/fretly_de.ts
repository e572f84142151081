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
        <source>Full Screen Not Available</source>
        <translation>Vollbild nicht verfügbar</translation>
    </message>
    <message>
        <source>FullScreenNotAvailableMessage</source>
        <translation>Diese Anzeige kann nicht mit OpenGL zeichnen, daher lässt sich die Vollbildskala nicht zeigen. Das Stimmfenster arbeitet weiter.</translation>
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
        <source>Freeze</source>
        <translation>Einfrieren</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Fortsetzen</translation>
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
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>&amp;Stimmen</translation>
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
        <translation>&amp;Fenster</translation>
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
</TS>
