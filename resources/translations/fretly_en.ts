<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Fretly</name>
    <message>
        <source>NoAudioDevice</source>
        <translation>No Audio Input Device</translation>
    </message>
    <message>
        <source>NoAudioDeviceMessage</source>
        <translation>Fretly needs a microphone or a line input to listen to your guitar, but none was found. Connect an input device, check that the sound server runs, and start Fretly again.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>String %@</source>
        <translation>String %@</translation>
    </message>
    <message>
        <source>String %1: %2</source>
        <translation>String %1: %2</translation>
    </message>
    <message>
        <source>%1 cents</source>
        <translation>%1 cents</translation>
    </message>
    <message>
        <source>in tune</source>
        <translation>in tune</translation>
    </message>
    <message>
        <source>no clear tone</source>
        <translation>no clear tone</translation>
    </message>
    <message>
        <source>Full Screen Not Available</source>
        <translation>Full Screen Not Available</translation>
    </message>
    <message>
        <source>FullScreenNotAvailableMessage</source>
        <translation>This display cannot draw with OpenGL, so the full-screen dial cannot be shown. The tuner window goes on working.</translation>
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
        <source>%1 cent</source>
        <translation>%1 cent</translation>
    </message>
    <message>
        <source>In tune</source>
        <translation>In tune</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>Sharp</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Flat</translation>
    </message>
    <message>
        <source>A4 = %1 Hz</source>
        <translation>A4 = %1 Hz</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Freeze</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>A new version of %@ is available!</source>
        <translation>A new version of %@ is available!</translation>
    </message>
    <message>
        <source>Please click Download to get the new version of %@.</source>
        <translation>Please click Download to get the new version of %@.</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>Download...</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Remind Me Later</translation>
    </message>
    <message>
        <source>Your Version of Fretly is up to date.</source>
        <translation>Your Version of Fretly is up to date.</translation>
    </message>
    <message>
        <source>There is no newer version downloadable.</source>
        <translation>There is no newer version downloadable.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version: %@</source>
        <translation>Version: %@</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>About Fretly</source>
        <translation>About Fretly</translation>
    </message>
    <message>
        <source>A guitar tuner for the Linux desktop</source>
        <translation>A guitar tuner for the Linux desktop</translation>
    </message>
    <message>
        <source>Fretly Website</source>
        <translation>Fretly Website</translation>
    </message>
    <message>
        <source>Write to Support</source>
        <translation>Write to Support</translation>
    </message>
</context>
<context>
    <name>AmplitudesPanel</name>
    <message>
        <source>Spectrum</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Freeze</translation>
    </message>
    <message>
        <source>Hold the picture while the input goes on</source>
        <translation>Hold the picture while the input goes on</translation>
    </message>
    <message>
        <source>Power spectrum from 50 Hz to 500 Hz; the marks show the open strings of the standard tuning</source>
        <translation>Power spectrum from 50 Hz to 500 Hz; the marks show the open strings of the standard tuning</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Find the string being played automatically</source>
        <translation>Find the string being played automatically</translation>
    </message>
    <message>
        <source>Input:</source>
        <translation>Input:</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>Input device</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Record volume of the input device</source>
        <translation>Record volume of the input device</translation>
    </message>
    <message>
        <source>&amp;Fretly</source>
        <translation>&amp;Fretly</translation>
    </message>
    <message>
        <source>&amp;Tuning</source>
        <translation>&amp;Tuning</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>&amp;Debug</translation>
    </message>
    <message>
        <source>About Fretly</source>
        <translation>About Fretly</translation>
    </message>
    <message>
        <source>Fretly Website</source>
        <translation>Fretly Website</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferences…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Automatic String Selection</source>
        <translation>Automatic String Selection</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>Tune in Icon</source>
        <translation>Tune in Icon</translation>
    </message>
    <message>
        <source>String 1</source>
        <translation>String 1</translation>
    </message>
    <message>
        <source>String 2</source>
        <translation>String 2</translation>
    </message>
    <message>
        <source>String 3</source>
        <translation>String 3</translation>
    </message>
    <message>
        <source>String 4</source>
        <translation>String 4</translation>
    </message>
    <message>
        <source>String 5</source>
        <translation>String 5</translation>
    </message>
    <message>
        <source>String 6</source>
        <translation>String 6</translation>
    </message>
    <message>
        <source>Log level Off</source>
        <translation>Log level Off</translation>
    </message>
    <message>
        <source>Log level 1 - Messages</source>
        <translation>Log level 1 - Messages</translation>
    </message>
    <message>
        <source>Log level 2 - Errors</source>
        <translation>Log level 2 - Errors</translation>
    </message>
    <message>
        <source>Log level 5 - Devices</source>
        <translation>Log level 5 - Devices</translation>
    </message>
    <message>
        <source>Log level 7 - Objects</source>
        <translation>Log level 7 - Objects</translation>
    </message>
    <message>
        <source>Log level 9 - Measurements</source>
        <translation>Log level 9 - Measurements</translation>
    </message>
</context>
</TS>
