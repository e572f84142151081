"""Texts of the preferences window and the tuning composer."""

# key: (English, German, French, Spanish, Italian, Brazilian Portuguese)
FRETLY = {
    # Toolbar of the preferences window.
    "General": ("General", "Allgemein", "Général", "General", "Generale", "Geral"),
    "Advanced": ("Advanced", "Erweitert", "Avancé", "Avanzado", "Avanzate", "Avançado"),
    "Update": (
        "Update", "Aktualisierung", "Mise à jour", "Actualización", "Aggiornamento",
        "Atualização"),
    "Set General Preferences": (
        "Set General Preferences", "Allgemeine Einstellungen", "Préférences générales",
        "Preferencias generales", "Preferenze generali", "Preferências gerais"),
    "Set Advanced Preferences": (
        "Set Advanced Preferences", "Erweiterte Einstellungen", "Préférences avancées",
        "Preferencias avanzadas", "Preferenze avanzate", "Preferências avançadas"),
    "Set Update Preferences": (
        "Set Update Preferences", "Einstellungen zur Aktualisierung",
        "Préférences de mise à jour", "Preferencias de actualización",
        "Preferenze di aggiornamento", "Preferências de atualização"),
    # Detune and needle thickness pop-ups; the colour panel.
    "None": ("None", "Keine", "Aucun", "Ninguno", "Nessuno", "Nenhum"),
    "1 step up": (
        "1 semitone up", "1 Halbton höher", "1 demi-ton plus haut", "1 semitono arriba",
        "1 semitono sopra", "1 semitom acima"),
    "1 step down": (
        "1 semitone down", "1 Halbton tiefer", "1 demi-ton plus bas", "1 semitono abajo",
        "1 semitono sotto", "1 semitom abaixo"),
    "%1 steps up": (
        "%1 semitones up", "%1 Halbtöne höher", "%1 demi-tons plus haut", "%1 semitonos arriba",
        "%1 semitoni sopra", "%1 semitons acima"),
    "%1 steps down": (
        "%1 semitones down", "%1 Halbtöne tiefer", "%1 demi-tons plus bas", "%1 semitonos abajo",
        "%1 semitoni sotto", "%1 semitons abaixo"),
    "%1 pt": ("%1 pt", "%1 pt", "%1 pt", "%1 pt", "%1 pt", "%1 pt"),
    "Colors": ("Colors", "Farben", "Couleurs", "Colores", "Colori", "Cores"),
    "Precise": ("Precise", "Genau", "Précise", "Precisa", "Precisa", "Precisa"),
    "Classic": ("Classic", "Klassisch", "Classique", "Clásica", "Classica", "Clássica"),
    # Note names pop-up.
    "Letters": ("Letters", "Buchstaben", "Lettres", "Letras", "Lettere", "Letras"),
    "Solfège": ("Solfège", "Solmisation", "Solfège", "Solfeo", "Solfeggio", "Solfejo"),
    "Note names:": (
        "Note names:", "Notennamen:", "Noms des notes :", "Nombres de notas:", "Nomi delle note:",
        "Nomes das notas:"),
    "Letters (E A D G B E) or solfège (Mi La Re Sol Si Mi) for the notes of the strings": (
        "Letters (E A D G B E) or solfège (Mi La Re Sol Si Mi) for the notes of the strings",
        "Buchstaben (E A D G H E) oder Solmisation (Mi La Re Sol Si Mi) für die Töne der Saiten",
        "Lettres (E A D G B E) ou solfège (Mi La Ré Sol Si Mi) pour les notes des cordes",
        "Letras (E A D G B E) o solfeo (Mi La Re Sol Si Mi) para las notas de las cuerdas",
        "Lettere (E A D G B E) o solfeggio (Mi La Re Sol Si Mi) per le note delle corde",
        "Letras (E A D G B E) ou solfejo (Mi La Re Sol Si Mi) para as notas das cordas"),
    # The needle's scale and response.
    "Semitones (±3)": (
        "Semitones (±3)", "Halbtöne (±3)", "Demi-tons (±3)", "Semitonos (±3)", "Semitoni (±3)",
        "Semitons (±3)"),
    "Fine (±50 cents)": (
        "Fine (±50 cents)", "Fein (±50 Cent)", "Fine (±50 cents)", "Fina (±50 cents)",
        "Fine (±50 cent)", "Fina (±50 cents)"),
    "Fast": ("Fast", "Schnell", "Rapide", "Rápida", "Rapida", "Rápida"),
    "Normal": ("Normal", "Normal", "Normale", "Normal", "Normale", "Normal"),
    "Smooth": ("Smooth", "Ruhig", "Douce", "Suave", "Morbida", "Suave"),
    # Tuning pop-up and deleting a tuning.
    "Add...": ("Add...", "Hinzufügen …", "Ajouter…", "Añadir…", "Aggiungi…", "Adicionar…"),
    "Edit...": ("Edit...", "Bearbeiten …", "Modifier…", "Editar…", "Modifica…", "Editar…"),
    "Delete": ("Delete", "Löschen", "Supprimer", "Eliminar", "Elimina", "Excluir"),
    "Delete Tuning": (
        "Delete Tuning", "Stimmung löschen", "Supprimer l’accord", "Eliminar afinación",
        "Elimina accordatura", "Excluir afinação"),
    "Are you sure you want to delete the selected tuning?": (
        "Are you sure you want to delete the selected tuning?",
        "Möchten Sie die ausgewählte Stimmung wirklich löschen?",
        "Voulez-vous vraiment supprimer l’accord sélectionné ?",
        "¿Seguro que quiere eliminar la afinación seleccionada?",
        "Vuoi davvero eliminare l’accordatura selezionata?",
        "Tem certeza de que deseja excluir a afinação selecionada?"),
    "OK": ("OK", "OK", "OK", "Aceptar", "OK", "OK"),
    "Cancel": ("Cancel", "Abbrechen", "Annuler", "Cancelar", "Annulla", "Cancelar"),
    "The tuning “%@” could not be deleted.": (
        "The tuning “%@” could not be deleted.",
        "Die Stimmung „%@“ konnte nicht gelöscht werden.",
        "L’accord « %@ » n’a pas pu être supprimé.",
        "No se ha podido eliminar la afinación «%@».",
        "Non è stato possibile eliminare l’accordatura «%@».",
        "Não foi possível excluir a afinação “%@”."),
    "Check that you may change the folder %@, then try again.": (
        "Check that you may change the folder %@, then try again.",
        "Prüfen Sie, ob Sie den Ordner %@ ändern dürfen, und versuchen Sie es erneut.",
        "Vérifiez que vous pouvez modifier le dossier %@, puis réessayez.",
        "Compruebe que puede modificar la carpeta %@ y vuelva a intentarlo.",
        "Verifica di poter modificare la cartella %@, poi riprova.",
        "Verifique se você pode alterar a pasta %@ e tente de novo."),
    # Check now.
    "Could not connect to the update server.": (
        "Could not connect to the update server.", "Keine Verbindung zum Update-Server.",
        "Impossible de joindre le serveur de mises à jour.",
        "No se ha podido conectar con el servidor de actualizaciones.",
        "Impossibile collegarsi al server degli aggiornamenti.",
        "Não foi possível conectar ao servidor de atualizações."),
    "Make sure you can connect to the Internet, then try again.": (
        "Make sure you can connect to the Internet, then try again.",
        "Prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.",
        "Vérifiez votre connexion à Internet, puis réessayez.",
        "Compruebe su conexión a Internet y vuelva a intentarlo.",
        "Verifica la connessione a Internet, poi riprova.",
        "Verifique sua conexão com a Internet e tente de novo."),
    # The tuning composer.
    "New Tuning": (
        "New Tuning", "Neue Stimmung", "Nouvel accord", "Nueva afinación", "Nuova accordatura",
        "Nova afinação"),
    "Edit Tuning": (
        "Edit Tuning", "Stimmung bearbeiten", "Modifier l’accord", "Editar afinación",
        "Modifica accordatura", "Editar afinação"),
    "No tuning name specified": (
        "No tuning name specified", "Kein Name für die Stimmung", "Aucun nom d’accord indiqué",
        "No se ha indicado un nombre de afinación", "Nessun nome per l’accordatura",
        "Nenhum nome de afinação informado"),
    "Please select a proper name for your tuning.": (
        "Please select a proper name for your tuning.",
        "Bitte geben Sie Ihrer Stimmung einen Namen.", "Veuillez donner un nom à votre accord.",
        "Dé un nombre a su afinación.", "Dai un nome alla tua accordatura.",
        "Dê um nome à sua afinação."),
    "There already exist a tuning '%@'": (
        "There already exist a tuning '%@'", "Es gibt bereits eine Stimmung „%@“",
        "Il existe déjà un accord « %@ »", "Ya existe una afinación «%@»",
        "Esiste già un’accordatura «%@»", "Já existe uma afinação “%@”"),
    "Please select another name for your tuning.": (
        "Please select another name for your tuning.",
        "Bitte wählen Sie einen anderen Namen für Ihre Stimmung.",
        "Veuillez choisir un autre nom pour votre accord.",
        "Elija otro nombre para su afinación.", "Scegli un altro nome per la tua accordatura.",
        "Escolha outro nome para sua afinação."),
    "The name “%@” cannot be used for a tuning": (
        "The name “%@” cannot be used for a tuning",
        "Der Name „%@“ kann nicht für eine Stimmung verwendet werden",
        "Le nom « %@ » ne peut pas servir pour un accord",
        "El nombre «%@» no se puede usar para una afinación",
        "Il nome «%@» non può essere usato per un’accordatura",
        "O nome “%@” não pode ser usado para uma afinação"),
    "A tuning name must not contain “/” and must not be “.” or “..”.": (
        "A tuning name must not contain “/” and must not be “.” or “..”.",
        "Ein Stimmungsname darf kein „/“ enthalten und nicht „.“ oder „..“ lauten.",
        "Un nom d’accord ne doit pas contenir « / » ni être « . » ou « .. ».",
        "Un nombre de afinación no puede contener «/» ni ser «.» o «..».",
        "Il nome di un’accordatura non può contenere «/» né essere «.» o «..».",
        "Um nome de afinação não pode conter “/” nem ser “.” ou “..”."),
    "The name \u201c%@\u201d is too long for a tuning": (
        "The name \u201c%@\u201d is too long for a tuning",
        "Der Name \u201e%@\u201c ist zu lang für eine Stimmung",
        "Le nom « %@ » est trop long pour un accord",
        "El nombre «%@» es demasiado largo para una afinación",
        "Il nome «%@» è troppo lungo per un’accordatura",
        "O nome “%@” é longo demais para uma afinação"),
    "A tuning is stored in a file named after it, and this name is longer than a file name may "
    "be. Please choose a shorter name.": (
        "A tuning is stored in a file named after it, and this name is longer than a file name "
        "may be. Please choose a shorter name.",
        "Eine Stimmung wird in einer Datei ihres Namens gespeichert, und dieser Name ist länger, "
        "als ein Dateiname sein darf. Bitte wählen Sie einen kürzeren Namen.",
        "Un accord est enregistré dans un fichier qui porte son nom, et ce nom est plus long "
        "qu’un nom de fichier ne peut l’être. Veuillez choisir un nom plus court.",
        "Una afinación se guarda en un archivo con su nombre, y este nombre es más largo de lo "
        "que puede ser un nombre de archivo. Elija un nombre más corto.",
        "Un’accordatura viene salvata in un file con il suo nome, e questo nome è più lungo di "
        "quanto possa esserlo un nome di file. Scegli un nome più corto.",
        "Uma afinação é salva em um arquivo com o nome dela, e este nome é mais longo do que um "
        "nome de arquivo pode ser. Escolha um nome mais curto."),
    "The tuning “%@” could not be saved.": (
        "The tuning “%@” could not be saved.", "Die Stimmung „%@“ konnte nicht gesichert werden.",
        "L’accord « %@ » n’a pas pu être enregistré.",
        "No se ha podido guardar la afinación «%@».",
        "Non è stato possibile salvare l’accordatura «%@».",
        "Não foi possível salvar a afinação “%@”."),
    "Fretly could not write to the folder %@. Check that it can be created and written to, then "
    "try again.": (
        "Fretly could not write to the folder %@. Check that it can be created and written to, "
        "then try again.",
        "Fretly konnte nicht in den Ordner %@ schreiben. Prüfen Sie, ob er angelegt und "
        "beschrieben werden kann, und versuchen Sie es erneut.",
        "Fretly n’a pas pu écrire dans le dossier %@. Vérifiez qu’il peut être créé et modifié, "
        "puis réessayez.",
        "Fretly no ha podido escribir en la carpeta %@. Compruebe que se puede crear y modificar "
        "y vuelva a intentarlo.",
        "Fretly non è riuscito a scrivere nella cartella %@. Verifica che possa essere creata e "
        "modificata, poi riprova.",
        "O Fretly não conseguiu gravar na pasta %@. Verifique se ela pode ser criada e alterada "
        "e tente de novo."),
}

# English: (German, French, Spanish, Italian, Brazilian Portuguese)
CONTEXTS = {
    "PreferencesPanel": {
        "Preferences": (
            "Einstellungen", "Préférences", "Preferencias", "Preferenze", "Preferências"),
        "Tuning:": ("Stimmung:", "Accord :", "Afinación:", "Accordatura:", "Afinação:"),
        "The six target notes the tuner listens for": (
            "Die sechs Zieltöne, auf die das Stimmgerät hört",
            "Les six notes cibles qu’écoute l’accordeur",
            "Las seis notas objetivo que escucha el afinador",
            "Le sei note di riferimento che l’accordatore ascolta",
            "As seis notas-alvo que o afinador escuta"),
        "Detune:": ("Verstimmen:", "Désaccorder :", "Desafinar:", "Scordatura:", "Desafinar:"),
        "Reference pitch:": ("Kammerton:", "Diapason :", "Diapasón:", "Diapason:", "Diapasão:"),
        "The pitch of the A above middle C that all targets follow (440 Hz is concert pitch)": (
            "Die Tonhöhe des eingestrichenen A, der alle Zieltöne folgen (440 Hz ist der "
            "Kammerton)",
            "La hauteur du la au-dessus du do central, que suivent toutes les cibles (440 Hz est "
            "le diapason de concert)",
            "La altura del la sobre el do central, que siguen todas las notas objetivo (440 Hz "
            "es el diapasón de concierto)",
            "L’altezza del la sopra il do centrale, che tutte le note di riferimento seguono "
            "(440 Hz è il diapason da concerto)",
            "A altura do lá acima do dó central, que todas as notas-alvo seguem (440 Hz é o "
            "diapasão de concerto)"),
        " Hz": (" Hz", " Hz", " Hz", " Hz", " Hz"),
        "Pitch detection:": (
            "Tonerkennung:", "Détection :", "Detección:", "Rilevamento:", "Detecção:"),
        "Precise is the most accurate; Classic is the original method, for comparing with older "
        "readings": (
            "„Genau“ misst am genauesten; „Klassisch“ ist das ursprüngliche Verfahren, zum "
            "Vergleich mit älteren Messungen",
            "« Précise » est la plus exacte ; « Classique » est la méthode d’origine, pour "
            "comparer avec d’anciennes mesures",
            "«Precisa» es la más exacta; «Clásica» es el método original, para comparar con "
            "mediciones anteriores",
            "«Precisa» è la più accurata; «Classica» è il metodo originale, per confrontare con "
            "misure precedenti",
            "“Precisa” é a mais exata; “Clássica” é o método original, para comparar com "
            "medições anteriores"),
        "Shift all six target notes by whole semitones": (
            "Alle sechs Zieltöne um ganze Halbtöne verschieben",
            "Décaler les six notes cibles de demi-tons entiers",
            "Desplazar las seis notas objetivo en semitonos enteros",
            "Spostare le sei note di riferimento di semitoni interi",
            "Deslocar as seis notas-alvo em semitons inteiros"),
        "Needle color:": (
            "Zeigerfarbe:", "Couleur de l’aiguille :", "Color de la aguja:", "Colore dell’ago:",
            "Cor do ponteiro:"),
        "Color of the needle": (
            "Farbe des Zeigers", "Couleur de l’aiguille", "Color de la aguja", "Colore dell’ago",
            "Cor do ponteiro"),
        "Background color:": (
            "Hintergrundfarbe:", "Couleur du fond :", "Color de fondo:", "Colore di sfondo:",
            "Cor de fundo:"),
        "Color behind the needle": (
            "Farbe hinter dem Zeiger", "Couleur derrière l’aiguille", "Color detrás de la aguja",
            "Colore dietro l’ago", "Cor atrás do ponteiro"),
        "Needle thickness:": (
            "Zeigerstärke:", "Épaisseur de l’aiguille :", "Grosor de la aguja:",
            "Spessore dell’ago:", "Espessura do ponteiro:"),
        "Show extended view": (
            "Erweiterte Anzeige", "Affichage étendu", "Vista ampliada", "Vista estesa",
            "Visão ampliada"),
        "Light a strip below the needle when the tone is off by more than the precision": (
            "Einen Streifen unter dem Zeiger aufleuchten lassen, wenn der Ton um mehr als die "
            "Genauigkeit abweicht",
            "Allumer une bande sous l’aiguille quand la note s’écarte de plus que la précision",
            "Iluminar una franja bajo la aguja cuando el tono se desvía más que la precisión",
            "Accendere una striscia sotto l’ago quando il tono si scosta più della precisione",
            "Acender uma faixa sob o ponteiro quando o tom se desvia mais que a precisão"),
        "Precision:": ("Genauigkeit:", "Précision :", "Precisión:", "Precisione:", "Precisão:"),
        "How far off the tone may be, in semitones, before the extended view lights up": (
            "Wie weit der Ton in Halbtönen abweichen darf, bevor die erweiterte Anzeige "
            "aufleuchtet",
            "De combien de demi-tons la note peut s’écarter avant que l’affichage étendu s’allume",
            "Cuántos semitonos puede desviarse el tono antes de que se ilumine la vista ampliada",
            "Di quanti semitoni può scostarsi il tono prima che la vista estesa si accenda",
            "Quantos semitons o tom pode se desviar antes de a visão ampliada acender"),
        " semitones": (" Halbtöne", " demi-tons", " semitonos", " semitoni", " semitons"),
        "Sensitivity:": (
            "Empfindlichkeit:", "Sensibilité :", "Sensibilidad:", "Sensibilità:",
            "Sensibilidade:"),
        "Low": ("Niedrig", "Faible", "Baja", "Bassa", "Baixa"),
        "High": ("Hoch", "Élevée", "Alta", "Alta", "Alta"),
        "How quiet a tone may be and still be measured": (
            "Wie leise ein Ton sein darf, um noch gemessen zu werden",
            "Jusqu’à quel point une note peut être faible et encore mesurée",
            "Lo suave que puede ser un tono para que aún se mida",
            "Quanto può essere debole un tono per essere ancora misurato",
            "O quão baixo um tom pode ser e ainda ser medido"),
        "Overtone check:": (
            "Obertonprüfung:", "Contrôle des harmoniques :", "Control de armónicos:",
            "Controllo armoniche:", "Verificação de harmônicos:"),
        "Lenient": ("Großzügig", "Souple", "Permisivo", "Permissivo", "Tolerante"),
        "Strict": ("Streng", "Strict", "Estricto", "Rigoroso", "Rigoroso"),
        "How strong a peak an octave up must be to count as an overtone of the lower note": (
            "Wie stark eine Spitze eine Oktave höher sein muss, um als Oberton des tieferen Tons "
            "zu gelten",
            "Quelle force doit avoir un pic une octave plus haut pour compter comme harmonique "
            "de la note grave",
            "Qué fuerza debe tener un pico una octava más arriba para contar como armónico de la "
            "nota grave",
            "Quanto deve essere forte un picco un’ottava sopra per contare come armonica della "
            "nota grave",
            "Quão forte um pico uma oitava acima precisa ser para contar como harmônico da nota "
            "grave"),
        "Raise the sensitivity for quiet instruments; lower it when noise moves the needle.": (
            "Erhöhen Sie die Empfindlichkeit für leise Instrumente; senken Sie sie, wenn "
            "Geräusche den Zeiger bewegen.",
            "Augmentez la sensibilité pour les instruments discrets ; baissez-la quand le bruit "
            "fait bouger l’aiguille.",
            "Suba la sensibilidad para instrumentos suaves; bájela cuando el ruido mueva la "
            "aguja.",
            "Alza la sensibilità per strumenti deboli; abbassala quando il rumore muove l’ago.",
            "Aumente a sensibilidade para instrumentos baixos; diminua quando o ruído mexer o "
            "ponteiro."),
        "Revert to Defaults": (
            "Zurücksetzen", "Rétablir", "Restablecer", "Ripristina", "Restaurar"),
        "Set sensitivity and overtone check back to their defaults": (
            "Empfindlichkeit und Obertonprüfung auf ihre Standardwerte zurücksetzen",
            "Remettre la sensibilité et le contrôle des harmoniques à leurs valeurs par défaut",
            "Devolver la sensibilidad y el control de armónicos a sus valores predeterminados",
            "Riportare sensibilità e controllo armoniche ai valori predefiniti",
            "Voltar a sensibilidade e a verificação de harmônicos aos valores padrão"),
        "Check for updates when Fretly starts": (
            "Beim Start von Fretly nach Aktualisierungen suchen",
            "Rechercher des mises à jour au démarrage de Fretly",
            "Buscar actualizaciones al iniciar Fretly", "Cerca aggiornamenti all’avvio di Fretly",
            "Procurar atualizações ao abrir o Fretly"),
        "Fretly asks its update server whether a newer release is available. Nothing else is "
        "sent.": (
            "Fretly fragt seinen Server, ob eine neuere Version verfügbar ist. Sonst wird nichts "
            "gesendet.",
            "Fretly demande à son serveur si une version plus récente existe. Rien d’autre n’est "
            "envoyé.",
            "Fretly pregunta a su servidor si hay una versión más reciente. No se envía nada más.",
            "Fretly chiede al suo server se è disponibile una versione più recente. Non viene "
            "inviato nient’altro.",
            "O Fretly pergunta ao seu servidor se há uma versão mais recente. Nada mais é "
            "enviado."),
        "Check Now": (
            "Jetzt prüfen", "Vérifier maintenant", "Comprobar ahora", "Controlla ora",
            "Verificar agora"),
        "Scale:": ("Skala:", "Échelle :", "Escala:", "Scala:", "Escala:"),
        "The span of the needle's scale: three semitones either way, or fifty cents for the "
        "last cent": (
            "Der Umfang der Zeigerskala: drei Halbtöne nach jeder Seite oder fünfzig Cent für "
            "das letzte Cent",
            "L’étendue de l’échelle de l’aiguille : trois demi-tons de chaque côté, ou cinquante "
            "cents pour le dernier cent",
            "El alcance de la escala de la aguja: tres semitonos a cada lado, o cincuenta cents "
            "para el último cent",
            "L’ampiezza della scala dell’ago: tre semitoni per lato, o cinquanta cent per "
            "l’ultimo cent",
            "A extensão da escala do ponteiro: três semitons para cada lado, ou cinquenta cents "
            "para o último cent"),
        "Needle response:": (
            "Zeigerreaktion:", "Réponse de l’aiguille :", "Respuesta de la aguja:",
            "Risposta dell’ago:", "Resposta do ponteiro:"),
        "How quickly the needle follows a new reading: fast, normal, or smooth and slow": (
            "Wie schnell der Zeiger einem neuen Messwert folgt: schnell, normal oder ruhig und "
            "langsam",
            "La vitesse à laquelle l’aiguille suit une nouvelle mesure : rapide, normale, ou "
            "douce et lente",
            "La rapidez con que la aguja sigue una nueva lectura: rápida, normal, o suave y lenta",
            "La rapidità con cui l’ago segue una nuova lettura: rapida, normale, o morbida e "
            "lenta",
            "A rapidez com que o ponteiro segue uma nova leitura: rápida, normal, ou suave e "
            "lenta"),
    },
    "TuningComposerPanel": {
        "Tuning": ("Stimmung", "Accord", "Afinación", "Accordatura", "Afinação"),
        "Name:": ("Name:", "Nom :", "Nombre:", "Nome:", "Nome:"),
        "6th string (lowest):": (
            "6. Saite (tiefste):", "6e corde (la plus grave) :", "6.ª cuerda (la más grave):",
            "6ª corda (la più grave):", "6ª corda (a mais grave):"),
        "5th string:": ("5. Saite:", "5e corde :", "5.ª cuerda:", "5ª corda:", "5ª corda:"),
        "4th string:": ("4. Saite:", "4e corde :", "4.ª cuerda:", "4ª corda:", "4ª corda:"),
        "3rd string:": ("3. Saite:", "3e corde :", "3.ª cuerda:", "3ª corda:", "3ª corda:"),
        "2nd string:": ("2. Saite:", "2e corde :", "2.ª cuerda:", "2ª corda:", "2ª corda:"),
        "1st string (highest):": (
            "1. Saite (höchste):", "1re corde (la plus aiguë) :", "1.ª cuerda (la más aguda):",
            "1ª corda (la più acuta):", "1ª corda (a mais aguda):"),
        "Hz": ("Hz", "Hz", "Hz", "Hz", "Hz"),
        "Picking a note fills in its frequency; type over it to tune the string elsewhere (20 to "
        "2000 Hz).": (
            "Die Wahl eines Tons trägt seine Frequenz ein; überschreiben Sie sie, um die Saite "
            "anders zu stimmen (20 bis 2000 Hz).",
            "Choisir une note inscrit sa fréquence ; remplacez-la pour accorder la corde "
            "autrement (20 à 2000 Hz).",
            "Elegir una nota rellena su frecuencia; escriba encima para afinar la cuerda de otro "
            "modo (20 a 2000 Hz).",
            "Scegliere una nota ne inserisce la frequenza; scrivi sopra per accordare la corda "
            "altrimenti (da 20 a 2000 Hz).",
            "Escolher uma nota preenche sua frequência; digite por cima para afinar a corda de "
            "outro jeito (20 a 2000 Hz)."),
    },
}
