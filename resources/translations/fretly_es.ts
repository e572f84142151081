<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Fretly</name>
    <message>
        <source>NoAudioDevice</source>
        <translation>Ninguna entrada de audio</translation>
    </message>
    <message>
        <source>NoAudioDeviceMessage</source>
        <translation>Fretly necesita un micrófono o una entrada de línea para escuchar su guitarra, pero no ha encontrado ninguno. Conecte un dispositivo de entrada, compruebe que el servidor de sonido está en marcha y vuelva a iniciar Fretly.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>String %@</source>
        <translation>Cuerda %@</translation>
    </message>
    <message>
        <source>String %1: %2</source>
        <translation>Cuerda %1: %2</translation>
    </message>
    <message>
        <source>The tuner failed (%1) and starts again.</source>
        <translation>El afinador ha fallado (%1) y vuelve a empezar.</translation>
    </message>
    <message>
        <source>The tuner failed again (%1) and stopped.</source>
        <translation>El afinador ha vuelto a fallar (%1) y se ha detenido.</translation>
    </message>
    <message>
        <source>Note %1: %2</source>
        <translation>Nota %1: %2</translation>
    </message>
    <message>
        <source>%1 cents</source>
        <translation>%1 cents</translation>
    </message>
    <message>
        <source>in tune</source>
        <translation>afinada</translation>
    </message>
    <message>
        <source>no clear tone</source>
        <translation>ningún tono claro</translation>
    </message>
    <message>
        <source>Demo guitar</source>
        <translation>Guitarra de demostración</translation>
    </message>
    <message>
        <source>Full Screen Not Available</source>
        <translation>Pantalla completa no disponible</translation>
    </message>
    <message>
        <source>FullScreenNotAvailableMessage</source>
        <translation>Esta pantalla no puede dibujar con OpenGL, así que no se puede mostrar el dial a pantalla completa. La ventana del afinador sigue funcionando.</translation>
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
        <translation>Aguja</translation>
    </message>
    <message>
        <source>Strobe</source>
        <translation>Estroboscopio</translation>
    </message>
    <message>
        <source>Fine Scale (±50 Cents)</source>
        <translation>Escala fina (±50 cents)</translation>
    </message>
    <message>
        <source>Any Note (Chromatic)</source>
        <translation>Cualquier nota (cromático)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Set General Preferences</source>
        <translation>Preferencias generales</translation>
    </message>
    <message>
        <source>Set Advanced Preferences</source>
        <translation>Preferencias avanzadas</translation>
    </message>
    <message>
        <source>Set Update Preferences</source>
        <translation>Preferencias de actualización</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>1 step up</source>
        <translation>1 semitono arriba</translation>
    </message>
    <message>
        <source>1 step down</source>
        <translation>1 semitono abajo</translation>
    </message>
    <message>
        <source>%1 steps up</source>
        <translation>%1 semitonos arriba</translation>
    </message>
    <message>
        <source>%1 steps down</source>
        <translation>%1 semitonos abajo</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>Precisa</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásica</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Solfège</source>
        <translation>Solfeo</translation>
    </message>
    <message>
        <source>Note names:</source>
        <translation>Nombres de notas:</translation>
    </message>
    <message>
        <source>Letters (E A D G B E) or solfège (Mi La Re Sol Si Mi) for the notes of the strings</source>
        <translation>Letras (E A D G B E) o solfeo (Mi La Re Sol Si Mi) para las notas de las cuerdas</translation>
    </message>
    <message>
        <source>Semitones (±3)</source>
        <translation>Semitonos (±3)</translation>
    </message>
    <message>
        <source>Fine (±50 cents)</source>
        <translation>Fina (±50 cents)</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Añadir…</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete Tuning</source>
        <translation>Eliminar afinación</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected tuning?</source>
        <translation>¿Seguro que quiere eliminar la afinación seleccionada?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The tuning “%@” could not be deleted.</source>
        <translation>No se ha podido eliminar la afinación «%@».</translation>
    </message>
    <message>
        <source>Check that you may change the folder %@, then try again.</source>
        <translation>Compruebe que puede modificar la carpeta %@ y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Could not connect to the update server.</source>
        <translation>No se ha podido conectar con el servidor de actualizaciones.</translation>
    </message>
    <message>
        <source>Make sure you can connect to the Internet, then try again.</source>
        <translation>Compruebe su conexión a Internet y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>New Tuning</source>
        <translation>Nueva afinación</translation>
    </message>
    <message>
        <source>Edit Tuning</source>
        <translation>Editar afinación</translation>
    </message>
    <message>
        <source>No tuning name specified</source>
        <translation>No se ha indicado un nombre de afinación</translation>
    </message>
    <message>
        <source>Please select a proper name for your tuning.</source>
        <translation>Dé un nombre a su afinación.</translation>
    </message>
    <message>
        <source>There already exist a tuning '%@'</source>
        <translation>Ya existe una afinación «%@»</translation>
    </message>
    <message>
        <source>Please select another name for your tuning.</source>
        <translation>Elija otro nombre para su afinación.</translation>
    </message>
    <message>
        <source>The name “%@” cannot be used for a tuning</source>
        <translation>El nombre «%@» no se puede usar para una afinación</translation>
    </message>
    <message>
        <source>A tuning name must not contain “/” and must not be “.” or “..”.</source>
        <translation>Un nombre de afinación no puede contener «/» ni ser «.» o «..».</translation>
    </message>
    <message>
        <source>The name “%@” is too long for a tuning</source>
        <translation>El nombre «%@» es demasiado largo para una afinación</translation>
    </message>
    <message>
        <source>A tuning is stored in a file named after it, and this name is longer than a file name may be. Please choose a shorter name.</source>
        <translation>Una afinación se guarda en un archivo con su nombre, y este nombre es más largo de lo que puede ser un nombre de archivo. Elija un nombre más corto.</translation>
    </message>
    <message>
        <source>The tuning “%@” could not be saved.</source>
        <translation>No se ha podido guardar la afinación «%@».</translation>
    </message>
    <message>
        <source>Fretly could not write to the folder %@. Check that it can be created and written to, then try again.</source>
        <translation>Fretly no ha podido escribir en la carpeta %@. Compruebe que se puede crear y modificar y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>%1 cent</source>
        <translation>%1 cent</translation>
    </message>
    <message>
        <source>In tune</source>
        <translation>Afinada</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Baja</translation>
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
        <translation>Congelar</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>A new version of %@ is available!</source>
        <translation>¡Hay una nueva versión de %@!</translation>
    </message>
    <message>
        <source>Please click Download to get the new version of %@.</source>
        <translation>Pulse «Descargar» para obtener la nueva versión de %@.</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>Descargar…</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>No volver a comprobar</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Recordármelo más tarde</translation>
    </message>
    <message>
        <source>Your Version of Fretly is up to date.</source>
        <translation>Su versión de Fretly está actualizada.</translation>
    </message>
    <message>
        <source>There is no newer version downloadable.</source>
        <translation>No hay ninguna versión más reciente para descargar.</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>No se han podido buscar actualizaciones.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %@.</source>
        <translation>El servidor de actualizaciones respondió con el estado HTTP %@.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>El servidor de actualizaciones no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The answer of the update server is too large for a release list.</source>
        <translation>La respuesta del servidor de actualizaciones es demasiado grande para una lista de versiones.</translation>
    </message>
    <message>
        <source>The update server redirected the request too many times.</source>
        <translation>El servidor de actualizaciones redirigió la solicitud demasiadas veces.</translation>
    </message>
    <message>
        <source>The certificate of the update server could not be verified.</source>
        <translation>No se ha podido verificar el certificado del servidor de actualizaciones.</translation>
    </message>
    <message>
        <source>The connection to the update server was lost.</source>
        <translation>Se ha perdido la conexión con el servidor de actualizaciones.</translation>
    </message>
    <message>
        <source>The address of the update server is not a web address.</source>
        <translation>La dirección del servidor de actualizaciones no es una dirección web.</translation>
    </message>
    <message>
        <source>The connection to the update server failed.</source>
        <translation>La conexión con el servidor de actualizaciones ha fallado.</translation>
    </message>
    <message>
        <source>The update server sent an empty release list.</source>
        <translation>El servidor de actualizaciones envió una lista de versiones vacía.</translation>
    </message>
    <message>
        <source>The release list from the update server could not be read.</source>
        <translation>No se ha podido leer la lista de versiones del servidor de actualizaciones.</translation>
    </message>
    <message>
        <source>The release list from the update server names no version.</source>
        <translation>La lista de versiones del servidor de actualizaciones no indica ninguna versión.</translation>
    </message>
    <message>
        <source>Version: %@</source>
        <translation>Versión: %@</translation>
    </message>
    <message>
        <source>Double drop D</source>
        <translation>Doble drop Re</translation>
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
        <translation>Un tono abajo</translation>
    </message>
    <message>
        <source>Half step down</source>
        <translation>Medio tono abajo</translation>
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
        <translation>Acerca de Fretly</translation>
    </message>
    <message>
        <source>A guitar tuner for the Linux desktop</source>
        <translation>Un afinador de guitarra para el escritorio Linux</translation>
    </message>
    <message>
        <source>Fretly Website</source>
        <translation>Sitio web de Fretly</translation>
    </message>
    <message>
        <source>Write to Support</source>
        <translation>Escribir al soporte</translation>
    </message>
</context>
<context>
    <name>AmplitudesPanel</name>
    <message>
        <source>Spectrum</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Congelar</translation>
    </message>
    <message>
        <source>Hold the picture while the input goes on</source>
        <translation>Congelar la imagen mientras la entrada continúa</translation>
    </message>
    <message>
        <source>Power spectrum from 50 Hz to 500 Hz; the marks show the open strings of the standard tuning</source>
        <translation>Espectro de potencia de 50 Hz a 500 Hz; las marcas muestran las cuerdas al aire de la afinación estándar</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Find the string being played automatically</source>
        <translation>Reconocer automáticamente la cuerda que suena</translation>
    </message>
    <message>
        <source>Tuning:</source>
        <translation>Afinación:</translation>
    </message>
    <message>
        <source>The tuning the strings are tuned to</source>
        <translation>La afinación a la que se afinan las cuerdas</translation>
    </message>
    <message>
        <source>Input:</source>
        <translation>Entrada:</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>Dispositivo de entrada</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volumen:</translation>
    </message>
    <message>
        <source>Record volume of the input device</source>
        <translation>Volumen de grabación del dispositivo de entrada</translation>
    </message>
    <message>
        <source>&amp;Fretly</source>
        <translation>&amp;Fretly</translation>
    </message>
    <message>
        <source>&amp;Tuning</source>
        <translation>&amp;Afinación</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>&amp;Depuración</translation>
    </message>
    <message>
        <source>About Fretly</source>
        <translation>Acerca de Fretly</translation>
    </message>
    <message>
        <source>Fretly Website</source>
        <translation>Sitio web de Fretly</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferencias…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Automatic String Selection</source>
        <translation>Selección automática de cuerda</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Ventana</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Tune in Icon</source>
        <translation>Afinar en el icono</translation>
    </message>
    <message>
        <source>String 1</source>
        <translation>Cuerda 1</translation>
    </message>
    <message>
        <source>String 2</source>
        <translation>Cuerda 2</translation>
    </message>
    <message>
        <source>String 3</source>
        <translation>Cuerda 3</translation>
    </message>
    <message>
        <source>String 4</source>
        <translation>Cuerda 4</translation>
    </message>
    <message>
        <source>String 5</source>
        <translation>Cuerda 5</translation>
    </message>
    <message>
        <source>String 6</source>
        <translation>Cuerda 6</translation>
    </message>
    <message>
        <source>Log level Off</source>
        <translation>Nivel de registro Desactivado</translation>
    </message>
    <message>
        <source>Log level 1 - Messages</source>
        <translation>Nivel de registro 1 - Mensajes</translation>
    </message>
    <message>
        <source>Log level 2 - Errors</source>
        <translation>Nivel de registro 2 - Errores</translation>
    </message>
    <message>
        <source>Log level 5 - Devices</source>
        <translation>Nivel de registro 5 - Dispositivos</translation>
    </message>
    <message>
        <source>Log level 7 - Objects</source>
        <translation>Nivel de registro 7 - Objetos</translation>
    </message>
    <message>
        <source>Log level 9 - Measurements</source>
        <translation>Nivel de registro 9 - Mediciones</translation>
    </message>
</context>
<context>
    <name>PreferencesPanel</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Tuning:</source>
        <translation>Afinación:</translation>
    </message>
    <message>
        <source>The six target notes the tuner listens for</source>
        <translation>Las seis notas objetivo que escucha el afinador</translation>
    </message>
    <message>
        <source>Detune:</source>
        <translation>Desafinar:</translation>
    </message>
    <message>
        <source>Reference pitch:</source>
        <translation>Diapasón:</translation>
    </message>
    <message>
        <source>The pitch of the A above middle C that all targets follow (440 Hz is concert pitch)</source>
        <translation>La altura del la sobre el do central, que siguen todas las notas objetivo (440 Hz es el diapasón de concierto)</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Pitch detection:</source>
        <translation>Detección:</translation>
    </message>
    <message>
        <source>Precise is the most accurate; Classic is the original method, for comparing with older readings</source>
        <translation>«Precisa» es la más exacta; «Clásica» es el método original, para comparar con mediciones anteriores</translation>
    </message>
    <message>
        <source>Shift all six target notes by whole semitones</source>
        <translation>Desplazar las seis notas objetivo en semitonos enteros</translation>
    </message>
    <message>
        <source>Needle color:</source>
        <translation>Color de la aguja:</translation>
    </message>
    <message>
        <source>Color of the needle</source>
        <translation>Color de la aguja</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Color de fondo:</translation>
    </message>
    <message>
        <source>Color behind the needle</source>
        <translation>Color detrás de la aguja</translation>
    </message>
    <message>
        <source>Needle thickness:</source>
        <translation>Grosor de la aguja:</translation>
    </message>
    <message>
        <source>Show extended view</source>
        <translation>Vista ampliada</translation>
    </message>
    <message>
        <source>Light a strip below the needle when the tone is off by more than the precision</source>
        <translation>Iluminar una franja bajo la aguja cuando el tono se desvía más que la precisión</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Precisión:</translation>
    </message>
    <message>
        <source>How far off the tone may be, in semitones, before the extended view lights up</source>
        <translation>Cuántos semitonos puede desviarse el tono antes de que se ilumine la vista ampliada</translation>
    </message>
    <message>
        <source> semitones</source>
        <translation> semitonos</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Sensibilidad:</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>How quiet a tone may be and still be measured</source>
        <translation>Lo suave que puede ser un tono para que aún se mida</translation>
    </message>
    <message>
        <source>Overtone check:</source>
        <translation>Control de armónicos:</translation>
    </message>
    <message>
        <source>Lenient</source>
        <translation>Permisivo</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>Estricto</translation>
    </message>
    <message>
        <source>How strong a peak an octave up must be to count as an overtone of the lower note</source>
        <translation>Qué fuerza debe tener un pico una octava más arriba para contar como armónico de la nota grave</translation>
    </message>
    <message>
        <source>Raise the sensitivity for quiet instruments; lower it when noise moves the needle.</source>
        <translation>Suba la sensibilidad para instrumentos suaves; bájela cuando el ruido mueva la aguja.</translation>
    </message>
    <message>
        <source>Revert to Defaults</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Set sensitivity and overtone check back to their defaults</source>
        <translation>Devolver la sensibilidad y el control de armónicos a sus valores predeterminados</translation>
    </message>
    <message>
        <source>Check for updates when Fretly starts</source>
        <translation>Buscar actualizaciones al iniciar Fretly</translation>
    </message>
    <message>
        <source>Fretly asks its update server whether a newer release is available. Nothing else is sent.</source>
        <translation>Fretly pregunta a su servidor si hay una versión más reciente. No se envía nada más.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Comprobar ahora</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>The span of the needle's scale: three semitones either way, or fifty cents for the last cent</source>
        <translation>El alcance de la escala de la aguja: tres semitonos a cada lado, o cincuenta cents para el último cent</translation>
    </message>
    <message>
        <source>Needle response:</source>
        <translation>Respuesta de la aguja:</translation>
    </message>
    <message>
        <source>How quickly the needle follows a new reading: fast, normal, or smooth and slow</source>
        <translation>La rapidez con que la aguja sigue una nueva lectura: rápida, normal, o suave y lenta</translation>
    </message>
</context>
<context>
    <name>TuningComposerPanel</name>
    <message>
        <source>Tuning</source>
        <translation>Afinación</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>6th string (lowest):</source>
        <translation>6.ª cuerda (la más grave):</translation>
    </message>
    <message>
        <source>5th string:</source>
        <translation>5.ª cuerda:</translation>
    </message>
    <message>
        <source>4th string:</source>
        <translation>4.ª cuerda:</translation>
    </message>
    <message>
        <source>3rd string:</source>
        <translation>3.ª cuerda:</translation>
    </message>
    <message>
        <source>2nd string:</source>
        <translation>2.ª cuerda:</translation>
    </message>
    <message>
        <source>1st string (highest):</source>
        <translation>1.ª cuerda (la más aguda):</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Picking a note fills in its frequency; type over it to tune the string elsewhere (20 to 2000 Hz).</source>
        <translation>Elegir una nota rellena su frecuencia; escriba encima para afinar la cuerda de otro modo (20 a 2000 Hz).</translation>
    </message>
</context>
</TS>
