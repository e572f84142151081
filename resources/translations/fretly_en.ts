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
        <source>The tuner failed (%1) and starts again.</source>
        <translation>The tuner failed (%1) and starts again.</translation>
    </message>
    <message>
        <source>The tuner failed again (%1) and stopped.</source>
        <translation>The tuner failed again (%1) and stopped.</translation>
    </message>
    <message>
        <source>Note %1: %2</source>
        <translation>Note %1: %2</translation>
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
        <source>Demo guitar</source>
        <translation>Demo guitar</translation>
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
        <translation>Needle</translation>
    </message>
    <message>
        <source>Strobe</source>
        <translation>Strobe</translation>
    </message>
    <message>
        <source>Fine Scale (±50 Cents)</source>
        <translation>Fine Scale (±50 Cents)</translation>
    </message>
    <message>
        <source>Any Note (Chromatic)</source>
        <translation>Any Note (Chromatic)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Set General Preferences</source>
        <translation>Set General Preferences</translation>
    </message>
    <message>
        <source>Set Advanced Preferences</source>
        <translation>Set Advanced Preferences</translation>
    </message>
    <message>
        <source>Set Update Preferences</source>
        <translation>Set Update Preferences</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>1 step up</source>
        <translation>1 semitone up</translation>
    </message>
    <message>
        <source>1 step down</source>
        <translation>1 semitone down</translation>
    </message>
    <message>
        <source>%1 steps up</source>
        <translation>%1 semitones up</translation>
    </message>
    <message>
        <source>%1 steps down</source>
        <translation>%1 semitones down</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>Precise</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letters</translation>
    </message>
    <message>
        <source>Solfège</source>
        <translation>Solfège</translation>
    </message>
    <message>
        <source>Note names:</source>
        <translation>Note names:</translation>
    </message>
    <message>
        <source>Letters (E A D G B E) or solfège (Mi La Re Sol Si Mi) for the notes of the strings</source>
        <translation>Letters (E A D G B E) or solfège (Mi La Re Sol Si Mi) for the notes of the strings</translation>
    </message>
    <message>
        <source>Semitones (±3)</source>
        <translation>Semitones (±3)</translation>
    </message>
    <message>
        <source>Fine (±50 cents)</source>
        <translation>Fine (±50 cents)</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Add...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Edit...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete Tuning</source>
        <translation>Delete Tuning</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected tuning?</source>
        <translation>Are you sure you want to delete the selected tuning?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The tuning “%@” could not be deleted.</source>
        <translation>The tuning “%@” could not be deleted.</translation>
    </message>
    <message>
        <source>Check that you may change the folder %@, then try again.</source>
        <translation>Check that you may change the folder %@, then try again.</translation>
    </message>
    <message>
        <source>Could not connect to the update server.</source>
        <translation>Could not connect to the update server.</translation>
    </message>
    <message>
        <source>Make sure you can connect to the Internet, then try again.</source>
        <translation>Make sure you can connect to the Internet, then try again.</translation>
    </message>
    <message>
        <source>New Tuning</source>
        <translation>New Tuning</translation>
    </message>
    <message>
        <source>Edit Tuning</source>
        <translation>Edit Tuning</translation>
    </message>
    <message>
        <source>No tuning name specified</source>
        <translation>No tuning name specified</translation>
    </message>
    <message>
        <source>Please select a proper name for your tuning.</source>
        <translation>Please select a proper name for your tuning.</translation>
    </message>
    <message>
        <source>There already exist a tuning '%@'</source>
        <translation>There already exist a tuning '%@'</translation>
    </message>
    <message>
        <source>Please select another name for your tuning.</source>
        <translation>Please select another name for your tuning.</translation>
    </message>
    <message>
        <source>The name “%@” cannot be used for a tuning</source>
        <translation>The name “%@” cannot be used for a tuning</translation>
    </message>
    <message>
        <source>A tuning name must not contain “/” and must not be “.” or “..”.</source>
        <translation>A tuning name must not contain “/” and must not be “.” or “..”.</translation>
    </message>
    <message>
        <source>The name “%@” is too long for a tuning</source>
        <translation>The name “%@” is too long for a tuning</translation>
    </message>
    <message>
        <source>A tuning is stored in a file named after it, and this name is longer than a file name may be. Please choose a shorter name.</source>
        <translation>A tuning is stored in a file named after it, and this name is longer than a file name may be. Please choose a shorter name.</translation>
    </message>
    <message>
        <source>The tuning “%@” could not be saved.</source>
        <translation>The tuning “%@” could not be saved.</translation>
    </message>
    <message>
        <source>Fretly could not write to the folder %@. Check that it can be created and written to, then try again.</source>
        <translation>Fretly could not write to the folder %@. Check that it can be created and written to, then try again.</translation>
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
        <source>cents</source>
        <translation>cents</translation>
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
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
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
        <source>Could not check for updates.</source>
        <translation>Could not check for updates.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %@.</source>
        <translation>The update server answered with HTTP status %@.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>The update server did not answer in time.</translation>
    </message>
    <message>
        <source>The answer of the update server is too large for a release list.</source>
        <translation>The answer of the update server is too large for a release list.</translation>
    </message>
    <message>
        <source>The update server redirected the request too many times.</source>
        <translation>The update server redirected the request too many times.</translation>
    </message>
    <message>
        <source>The certificate of the update server could not be verified.</source>
        <translation>The certificate of the update server could not be verified.</translation>
    </message>
    <message>
        <source>The connection to the update server was lost.</source>
        <translation>The connection to the update server was lost.</translation>
    </message>
    <message>
        <source>The address of the update server is not a web address.</source>
        <translation>The address of the update server is not a web address.</translation>
    </message>
    <message>
        <source>The connection to the update server failed.</source>
        <translation>The connection to the update server failed.</translation>
    </message>
    <message>
        <source>The update server sent an empty release list.</source>
        <translation>The update server sent an empty release list.</translation>
    </message>
    <message>
        <source>The release list from the update server could not be read.</source>
        <translation>The release list from the update server could not be read.</translation>
    </message>
    <message>
        <source>The release list from the update server names no version.</source>
        <translation>The release list from the update server names no version.</translation>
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
        <source>Tuning:</source>
        <translation>Tuning:</translation>
    </message>
    <message>
        <source>The tuning the strings are tuned to</source>
        <translation>The tuning the strings are tuned to</translation>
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
<context>
    <name>PreferencesPanel</name>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Tuning:</source>
        <translation>Tuning:</translation>
    </message>
    <message>
        <source>The six target notes the tuner listens for</source>
        <translation>The six target notes the tuner listens for</translation>
    </message>
    <message>
        <source>Detune:</source>
        <translation>Detune:</translation>
    </message>
    <message>
        <source>Reference pitch:</source>
        <translation>Reference pitch:</translation>
    </message>
    <message>
        <source>The pitch of the A above middle C that all targets follow (440 Hz is concert pitch)</source>
        <translation>The pitch of the A above middle C that all targets follow (440 Hz is concert pitch)</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Pitch detection:</source>
        <translation>Pitch detection:</translation>
    </message>
    <message>
        <source>Precise is the most accurate; Classic is the original method, for comparing with older readings</source>
        <translation>Precise is the most accurate; Classic is the original method, for comparing with older readings</translation>
    </message>
    <message>
        <source>Shift all six target notes by whole semitones</source>
        <translation>Shift all six target notes by whole semitones</translation>
    </message>
    <message>
        <source>Needle color:</source>
        <translation>Needle color:</translation>
    </message>
    <message>
        <source>Color of the needle</source>
        <translation>Color of the needle</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Background color:</translation>
    </message>
    <message>
        <source>Color behind the needle</source>
        <translation>Color behind the needle</translation>
    </message>
    <message>
        <source>Needle thickness:</source>
        <translation>Needle thickness:</translation>
    </message>
    <message>
        <source>Show extended view</source>
        <translation>Show extended view</translation>
    </message>
    <message>
        <source>Light a strip below the needle when the tone is off by more than the precision</source>
        <translation>Light a strip below the needle when the tone is off by more than the precision</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Precision:</translation>
    </message>
    <message>
        <source>How far off the tone may be, in semitones, before the extended view lights up</source>
        <translation>How far off the tone may be, in semitones, before the extended view lights up</translation>
    </message>
    <message>
        <source> semitones</source>
        <translation> semitones</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Sensitivity:</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>How quiet a tone may be and still be measured</source>
        <translation>How quiet a tone may be and still be measured</translation>
    </message>
    <message>
        <source>Overtone check:</source>
        <translation>Overtone check:</translation>
    </message>
    <message>
        <source>Lenient</source>
        <translation>Lenient</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>Strict</translation>
    </message>
    <message>
        <source>How strong a peak an octave up must be to count as an overtone of the lower note</source>
        <translation>How strong a peak an octave up must be to count as an overtone of the lower note</translation>
    </message>
    <message>
        <source>Raise the sensitivity for quiet instruments; lower it when noise moves the needle.</source>
        <translation>Raise the sensitivity for quiet instruments; lower it when noise moves the needle.</translation>
    </message>
    <message>
        <source>Revert to Defaults</source>
        <translation>Revert to Defaults</translation>
    </message>
    <message>
        <source>Set sensitivity and overtone check back to their defaults</source>
        <translation>Set sensitivity and overtone check back to their defaults</translation>
    </message>
    <message>
        <source>Check for updates when Fretly starts</source>
        <translation>Check for updates when Fretly starts</translation>
    </message>
    <message>
        <source>Fretly asks its update server whether a newer release is available. Nothing else is sent.</source>
        <translation>Fretly asks its update server whether a newer release is available. Nothing else is sent.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Check Now</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>The span of the needle's scale: three semitones either way, or fifty cents for the last cent</source>
        <translation>The span of the needle's scale: three semitones either way, or fifty cents for the last cent</translation>
    </message>
    <message>
        <source>Needle response:</source>
        <translation>Needle response:</translation>
    </message>
    <message>
        <source>How quickly the needle follows a new reading: fast, normal, or smooth and slow</source>
        <translation>How quickly the needle follows a new reading: fast, normal, or smooth and slow</translation>
    </message>
</context>
<context>
    <name>TuningComposerPanel</name>
    <message>
        <source>Tuning</source>
        <translation>Tuning</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>6th string (lowest):</source>
        <translation>6th string (lowest):</translation>
    </message>
    <message>
        <source>5th string:</source>
        <translation>5th string:</translation>
    </message>
    <message>
        <source>4th string:</source>
        <translation>4th string:</translation>
    </message>
    <message>
        <source>3rd string:</source>
        <translation>3rd string:</translation>
    </message>
    <message>
        <source>2nd string:</source>
        <translation>2nd string:</translation>
    </message>
    <message>
        <source>1st string (highest):</source>
        <translation>1st string (highest):</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Picking a note fills in its frequency; type over it to tune the string elsewhere (20 to 2000 Hz).</source>
        <translation>Picking a note fills in its frequency; type over it to tune the string elsewhere (20 to 2000 Hz).</translation>
    </message>
</context>
</TS>
