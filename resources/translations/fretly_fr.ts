<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Fretly</name>
    <message>
        <source>NoAudioDevice</source>
        <translation>Aucune entrée audio</translation>
    </message>
    <message>
        <source>NoAudioDeviceMessage</source>
        <translation>Fretly a besoin d’un microphone ou d’une entrée ligne pour écouter votre guitare, mais n’en a trouvé aucun. Branchez un périphérique d’entrée, vérifiez que le serveur de son fonctionne, puis relancez Fretly.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>String %@</source>
        <translation>Corde %@</translation>
    </message>
    <message>
        <source>String %1: %2</source>
        <translation>Corde %1 : %2</translation>
    </message>
    <message>
        <source>The tuner failed (%1) and starts again.</source>
        <translation>L’accordeur a échoué (%1) et redémarre.</translation>
    </message>
    <message>
        <source>The tuner failed again (%1) and stopped.</source>
        <translation>L’accordeur a de nouveau échoué (%1) et s’est arrêté.</translation>
    </message>
    <message>
        <source>Note %1: %2</source>
        <translation>Note %1 : %2</translation>
    </message>
    <message>
        <source>%1 cents</source>
        <translation>%1 cents</translation>
    </message>
    <message>
        <source>in tune</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>no clear tone</source>
        <translation>pas de note nette</translation>
    </message>
    <message>
        <source>Demo guitar</source>
        <translation>Guitare de démonstration</translation>
    </message>
    <message>
        <source>Full Screen Not Available</source>
        <translation>Plein écran indisponible</translation>
    </message>
    <message>
        <source>FullScreenNotAvailableMessage</source>
        <translation>Cet écran ne peut pas dessiner avec OpenGL : le cadran plein écran ne peut pas s’afficher. La fenêtre de l’accordeur continue de fonctionner.</translation>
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
        <translation>Aiguille</translation>
    </message>
    <message>
        <source>Strobe</source>
        <translation>Stroboscope</translation>
    </message>
    <message>
        <source>Fine Scale (±50 Cents)</source>
        <translation>Échelle fine (±50 cents)</translation>
    </message>
    <message>
        <source>Any Note (Chromatic)</source>
        <translation>Toute note (chromatique)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Set General Preferences</source>
        <translation>Préférences générales</translation>
    </message>
    <message>
        <source>Set Advanced Preferences</source>
        <translation>Préférences avancées</translation>
    </message>
    <message>
        <source>Set Update Preferences</source>
        <translation>Préférences de mise à jour</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>1 step up</source>
        <translation>1 demi-ton plus haut</translation>
    </message>
    <message>
        <source>1 step down</source>
        <translation>1 demi-ton plus bas</translation>
    </message>
    <message>
        <source>%1 steps up</source>
        <translation>%1 demi-tons plus haut</translation>
    </message>
    <message>
        <source>%1 steps down</source>
        <translation>%1 demi-tons plus bas</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>Précise</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>Solfège</source>
        <translation>Solfège</translation>
    </message>
    <message>
        <source>Note names:</source>
        <translation>Noms des notes :</translation>
    </message>
    <message>
        <source>Letters (E A D G B E) or solfège (Mi La Re Sol Si Mi) for the notes of the strings</source>
        <translation>Lettres (E A D G B E) ou solfège (Mi La Ré Sol Si Mi) pour les notes des cordes</translation>
    </message>
    <message>
        <source>Semitones (±3)</source>
        <translation>Demi-tons (±3)</translation>
    </message>
    <message>
        <source>Fine (±50 cents)</source>
        <translation>Fine (±50 cents)</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Douce</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter…</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete Tuning</source>
        <translation>Supprimer l’accord</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected tuning?</source>
        <translation>Voulez-vous vraiment supprimer l’accord sélectionné ?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The tuning “%@” could not be deleted.</source>
        <translation>L’accord « %@ » n’a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>Check that you may change the folder %@, then try again.</source>
        <translation>Vérifiez que vous pouvez modifier le dossier %@, puis réessayez.</translation>
    </message>
    <message>
        <source>Could not connect to the update server.</source>
        <translation>Impossible de joindre le serveur de mises à jour.</translation>
    </message>
    <message>
        <source>Make sure you can connect to the Internet, then try again.</source>
        <translation>Vérifiez votre connexion à Internet, puis réessayez.</translation>
    </message>
    <message>
        <source>New Tuning</source>
        <translation>Nouvel accord</translation>
    </message>
    <message>
        <source>Edit Tuning</source>
        <translation>Modifier l’accord</translation>
    </message>
    <message>
        <source>No tuning name specified</source>
        <translation>Aucun nom d’accord indiqué</translation>
    </message>
    <message>
        <source>Please select a proper name for your tuning.</source>
        <translation>Veuillez donner un nom à votre accord.</translation>
    </message>
    <message>
        <source>There already exist a tuning '%@'</source>
        <translation>Il existe déjà un accord « %@ »</translation>
    </message>
    <message>
        <source>Please select another name for your tuning.</source>
        <translation>Veuillez choisir un autre nom pour votre accord.</translation>
    </message>
    <message>
        <source>The name “%@” cannot be used for a tuning</source>
        <translation>Le nom « %@ » ne peut pas servir pour un accord</translation>
    </message>
    <message>
        <source>A tuning name must not contain “/” and must not be “.” or “..”.</source>
        <translation>Un nom d’accord ne doit pas contenir « / » ni être « . » ou « .. ».</translation>
    </message>
    <message>
        <source>The name “%@” is too long for a tuning</source>
        <translation>Le nom « %@ » est trop long pour un accord</translation>
    </message>
    <message>
        <source>A tuning is stored in a file named after it, and this name is longer than a file name may be. Please choose a shorter name.</source>
        <translation>Un accord est enregistré dans un fichier qui porte son nom, et ce nom est plus long qu’un nom de fichier ne peut l’être. Veuillez choisir un nom plus court.</translation>
    </message>
    <message>
        <source>The tuning “%@” could not be saved.</source>
        <translation>L’accord « %@ » n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Fretly could not write to the folder %@. Check that it can be created and written to, then try again.</source>
        <translation>Fretly n’a pas pu écrire dans le dossier %@. Vérifiez qu’il peut être créé et modifié, puis réessayez.</translation>
    </message>
    <message>
        <source>%1 cent</source>
        <translation>%1 cent</translation>
    </message>
    <message>
        <source>In tune</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>Trop haut</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Trop bas</translation>
    </message>
    <message>
        <source>A4 = %1 Hz</source>
        <translation>La4 = %1 Hz</translation>
    </message>
    <message>
        <source>cents</source>
        <translation>cents</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Figer</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>A new version of %@ is available!</source>
        <translation>Une nouvelle version de %@ est disponible !</translation>
    </message>
    <message>
        <source>Please click Download to get the new version of %@.</source>
        <translation>Cliquez sur « Télécharger » pour obtenir la nouvelle version de %@.</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>Télécharger…</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Ne plus vérifier</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Me le rappeler plus tard</translation>
    </message>
    <message>
        <source>Your Version of Fretly is up to date.</source>
        <translation>Votre version de Fretly est à jour.</translation>
    </message>
    <message>
        <source>There is no newer version downloadable.</source>
        <translation>Aucune version plus récente n’est disponible au téléchargement.</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>Impossible de rechercher des mises à jour.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %@.</source>
        <translation>Le serveur de mises à jour a répondu avec le statut HTTP %@.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Le serveur de mises à jour n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The answer of the update server is too large for a release list.</source>
        <translation>La réponse du serveur de mises à jour est trop grande pour une liste de versions.</translation>
    </message>
    <message>
        <source>The update server redirected the request too many times.</source>
        <translation>Le serveur de mises à jour a redirigé la demande trop de fois.</translation>
    </message>
    <message>
        <source>The certificate of the update server could not be verified.</source>
        <translation>Le certificat du serveur de mises à jour n’a pas pu être vérifié.</translation>
    </message>
    <message>
        <source>The connection to the update server was lost.</source>
        <translation>La connexion au serveur de mises à jour a été perdue.</translation>
    </message>
    <message>
        <source>The address of the update server is not a web address.</source>
        <translation>L’adresse du serveur de mises à jour n’est pas une adresse web.</translation>
    </message>
    <message>
        <source>The connection to the update server failed.</source>
        <translation>La connexion au serveur de mises à jour a échoué.</translation>
    </message>
    <message>
        <source>The update server sent an empty release list.</source>
        <translation>Le serveur de mises à jour a envoyé une liste de versions vide.</translation>
    </message>
    <message>
        <source>The release list from the update server could not be read.</source>
        <translation>La liste de versions du serveur de mises à jour est illisible.</translation>
    </message>
    <message>
        <source>The release list from the update server names no version.</source>
        <translation>La liste de versions du serveur de mises à jour ne nomme aucune version.</translation>
    </message>
    <message>
        <source>Version: %@</source>
        <translation>Version : %@</translation>
    </message>
    <message>
        <source>Double drop D</source>
        <translation>Double drop Ré</translation>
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
        <translation>Drop Ré</translation>
    </message>
    <message>
        <source>E A D G B E - Standard</source>
        <translation>Mi La Ré Sol Si Mi - Standard</translation>
    </message>
    <message>
        <source>Full step down</source>
        <translation>Un ton plus bas</translation>
    </message>
    <message>
        <source>Half step down</source>
        <translation>Un demi-ton plus bas</translation>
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
        <translation>Open Ré</translation>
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
        <translation>Ré2</translation>
    </message>
    <message>
        <source>D#2</source>
        <translation>Ré#2</translation>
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
        <translation>Ré3</translation>
    </message>
    <message>
        <source>D#3</source>
        <translation>Ré#3</translation>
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
        <translation>Ré4</translation>
    </message>
    <message>
        <source>D#4</source>
        <translation>Ré#4</translation>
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
        <translation>Ré5</translation>
    </message>
    <message>
        <source>D#5</source>
        <translation>Ré#5</translation>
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
        <translation>À propos de Fretly</translation>
    </message>
    <message>
        <source>A guitar tuner for the Linux desktop</source>
        <translation>Un accordeur de guitare pour le bureau Linux</translation>
    </message>
    <message>
        <source>Fretly Website</source>
        <translation>Site web de Fretly</translation>
    </message>
    <message>
        <source>Write to Support</source>
        <translation>Écrire au support</translation>
    </message>
</context>
<context>
    <name>AmplitudesPanel</name>
    <message>
        <source>Spectrum</source>
        <translation>Spectre</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Figer</translation>
    </message>
    <message>
        <source>Hold the picture while the input goes on</source>
        <translation>Figer l’image pendant que l’entrée continue</translation>
    </message>
    <message>
        <source>Power spectrum from 50 Hz to 500 Hz; the marks show the open strings of the standard tuning</source>
        <translation>Spectre de puissance de 50 Hz à 500 Hz ; les repères montrent les cordes à vide de l’accord standard</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Find the string being played automatically</source>
        <translation>Reconnaître automatiquement la corde jouée</translation>
    </message>
    <message>
        <source>Tuning:</source>
        <translation>Accordage :</translation>
    </message>
    <message>
        <source>The tuning the strings are tuned to</source>
        <translation>L’accord sur lequel les cordes sont accordées</translation>
    </message>
    <message>
        <source>Input:</source>
        <translation>Entrée :</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>Périphérique d’entrée</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume :</translation>
    </message>
    <message>
        <source>Record volume of the input device</source>
        <translation>Volume d’enregistrement du périphérique d’entrée</translation>
    </message>
    <message>
        <source>&amp;Fretly</source>
        <translation>&amp;Fretly</translation>
    </message>
    <message>
        <source>&amp;Tuning</source>
        <translation>&amp;Accordage</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>&amp;Débogage</translation>
    </message>
    <message>
        <source>About Fretly</source>
        <translation>À propos de Fretly</translation>
    </message>
    <message>
        <source>Fretly Website</source>
        <translation>Site web de Fretly</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Préférences…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Automatic String Selection</source>
        <translation>Choix automatique de la corde</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectre</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Tune in Icon</source>
        <translation>Accorder dans l’icône</translation>
    </message>
    <message>
        <source>String 1</source>
        <translation>Corde 1</translation>
    </message>
    <message>
        <source>String 2</source>
        <translation>Corde 2</translation>
    </message>
    <message>
        <source>String 3</source>
        <translation>Corde 3</translation>
    </message>
    <message>
        <source>String 4</source>
        <translation>Corde 4</translation>
    </message>
    <message>
        <source>String 5</source>
        <translation>Corde 5</translation>
    </message>
    <message>
        <source>String 6</source>
        <translation>Corde 6</translation>
    </message>
    <message>
        <source>Log level Off</source>
        <translation>Niveau de journal Désactivé</translation>
    </message>
    <message>
        <source>Log level 1 - Messages</source>
        <translation>Niveau de journal 1 - Messages</translation>
    </message>
    <message>
        <source>Log level 2 - Errors</source>
        <translation>Niveau de journal 2 - Erreurs</translation>
    </message>
    <message>
        <source>Log level 5 - Devices</source>
        <translation>Niveau de journal 5 - Périphériques</translation>
    </message>
    <message>
        <source>Log level 7 - Objects</source>
        <translation>Niveau de journal 7 - Objets</translation>
    </message>
    <message>
        <source>Log level 9 - Measurements</source>
        <translation>Niveau de journal 9 - Mesures</translation>
    </message>
</context>
<context>
    <name>PreferencesPanel</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Tuning:</source>
        <translation>Accord :</translation>
    </message>
    <message>
        <source>The six target notes the tuner listens for</source>
        <translation>Les six notes cibles qu’écoute l’accordeur</translation>
    </message>
    <message>
        <source>Detune:</source>
        <translation>Désaccorder :</translation>
    </message>
    <message>
        <source>Reference pitch:</source>
        <translation>Diapason :</translation>
    </message>
    <message>
        <source>The pitch of the A above middle C that all targets follow (440 Hz is concert pitch)</source>
        <translation>La hauteur du la au-dessus du do central, que suivent toutes les cibles (440 Hz est le diapason de concert)</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Pitch detection:</source>
        <translation>Détection :</translation>
    </message>
    <message>
        <source>Precise is the most accurate; Classic is the original method, for comparing with older readings</source>
        <translation>« Précise » est la plus exacte ; « Classique » est la méthode d’origine, pour comparer avec d’anciennes mesures</translation>
    </message>
    <message>
        <source>Shift all six target notes by whole semitones</source>
        <translation>Décaler les six notes cibles de demi-tons entiers</translation>
    </message>
    <message>
        <source>Needle color:</source>
        <translation>Couleur de l’aiguille :</translation>
    </message>
    <message>
        <source>Color of the needle</source>
        <translation>Couleur de l’aiguille</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Couleur du fond :</translation>
    </message>
    <message>
        <source>Color behind the needle</source>
        <translation>Couleur derrière l’aiguille</translation>
    </message>
    <message>
        <source>Needle thickness:</source>
        <translation>Épaisseur de l’aiguille :</translation>
    </message>
    <message>
        <source>Show extended view</source>
        <translation>Affichage étendu</translation>
    </message>
    <message>
        <source>Light a strip below the needle when the tone is off by more than the precision</source>
        <translation>Allumer une bande sous l’aiguille quand la note s’écarte de plus que la précision</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Précision :</translation>
    </message>
    <message>
        <source>How far off the tone may be, in semitones, before the extended view lights up</source>
        <translation>De combien de demi-tons la note peut s’écarter avant que l’affichage étendu s’allume</translation>
    </message>
    <message>
        <source> semitones</source>
        <translation> demi-tons</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Sensibilité :</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>How quiet a tone may be and still be measured</source>
        <translation>Jusqu’à quel point une note peut être faible et encore mesurée</translation>
    </message>
    <message>
        <source>Overtone check:</source>
        <translation>Contrôle des harmoniques :</translation>
    </message>
    <message>
        <source>Lenient</source>
        <translation>Souple</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>Strict</translation>
    </message>
    <message>
        <source>How strong a peak an octave up must be to count as an overtone of the lower note</source>
        <translation>Quelle force doit avoir un pic une octave plus haut pour compter comme harmonique de la note grave</translation>
    </message>
    <message>
        <source>Raise the sensitivity for quiet instruments; lower it when noise moves the needle.</source>
        <translation>Augmentez la sensibilité pour les instruments discrets ; baissez-la quand le bruit fait bouger l’aiguille.</translation>
    </message>
    <message>
        <source>Revert to Defaults</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Set sensitivity and overtone check back to their defaults</source>
        <translation>Remettre la sensibilité et le contrôle des harmoniques à leurs valeurs par défaut</translation>
    </message>
    <message>
        <source>Check for updates when Fretly starts</source>
        <translation>Rechercher des mises à jour au démarrage de Fretly</translation>
    </message>
    <message>
        <source>Fretly asks its update server whether a newer release is available. Nothing else is sent.</source>
        <translation>Fretly demande à son serveur si une version plus récente existe. Rien d’autre n’est envoyé.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Vérifier maintenant</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Échelle :</translation>
    </message>
    <message>
        <source>The span of the needle's scale: three semitones either way, or fifty cents for the last cent</source>
        <translation>L’étendue de l’échelle de l’aiguille : trois demi-tons de chaque côté, ou cinquante cents pour le dernier cent</translation>
    </message>
    <message>
        <source>Needle response:</source>
        <translation>Réponse de l’aiguille :</translation>
    </message>
    <message>
        <source>How quickly the needle follows a new reading: fast, normal, or smooth and slow</source>
        <translation>La vitesse à laquelle l’aiguille suit une nouvelle mesure : rapide, normale, ou douce et lente</translation>
    </message>
</context>
<context>
    <name>TuningComposerPanel</name>
    <message>
        <source>Tuning</source>
        <translation>Accord</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>6th string (lowest):</source>
        <translation>6e corde (la plus grave) :</translation>
    </message>
    <message>
        <source>5th string:</source>
        <translation>5e corde :</translation>
    </message>
    <message>
        <source>4th string:</source>
        <translation>4e corde :</translation>
    </message>
    <message>
        <source>3rd string:</source>
        <translation>3e corde :</translation>
    </message>
    <message>
        <source>2nd string:</source>
        <translation>2e corde :</translation>
    </message>
    <message>
        <source>1st string (highest):</source>
        <translation>1re corde (la plus aiguë) :</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Picking a note fills in its frequency; type over it to tune the string elsewhere (20 to 2000 Hz).</source>
        <translation>Choisir une note inscrit sa fréquence ; remplacez-la pour accorder la corde autrement (20 à 2000 Hz).</translation>
    </message>
</context>
</TS>
