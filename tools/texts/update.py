"""Texts of the update check's alerts and of the about box."""

# key: (English, German, French, Spanish, Italian, Brazilian Portuguese)
FRETLY = {
    "A new version of %@ is available!": (
        "A new version of %@ is available!", "Eine neue Version von %@ ist verfügbar!",
        "Une nouvelle version de %@ est disponible !", "¡Hay una nueva versión de %@!",
        "È disponibile una nuova versione di %@!", "Uma nova versão do %@ está disponível!"),
    "Please click Download to get the new version of %@.": (
        "Please click Download to get the new version of %@.",
        "Klicken Sie auf „Herunterladen“, um die neue Version von %@ zu laden.",
        "Cliquez sur « Télécharger » pour obtenir la nouvelle version de %@.",
        "Pulse «Descargar» para obtener la nueva versión de %@.",
        "Fai clic su «Scarica» per ottenere la nuova versione di %@.",
        "Clique em “Baixar” para obter a nova versão do %@."),
    "Download...": ("Download...", "Herunterladen …", "Télécharger…", "Descargar…", "Scarica…",
                    "Baixar…"),
    "Disable": ("Disable", "Nicht mehr prüfen", "Ne plus vérifier", "No volver a comprobar",
                "Non controllare più", "Não verificar mais"),
    "Remind Me Later": ("Remind Me Later", "Später erinnern", "Me le rappeler plus tard",
                        "Recordármelo más tarde", "Ricordamelo più tardi", "Lembrar mais tarde"),
    "Your Version of Fretly is up to date.": (
        "Your Version of Fretly is up to date.", "Ihre Version von Fretly ist aktuell.",
        "Votre version de Fretly est à jour.", "Su versión de Fretly está actualizada.",
        "La tua versione di Fretly è aggiornata.", "Sua versão do Fretly está atualizada."),
    "There is no newer version downloadable.": (
        "There is no newer version downloadable.",
        "Es gibt keine neuere Version zum Herunterladen.",
        "Aucune version plus récente n’est disponible au téléchargement.",
        "No hay ninguna versión más reciente para descargar.",
        "Non c’è una versione più recente da scaricare.",
        "Não há versão mais recente para baixar."),
    "OK": ("OK", "OK", "OK", "Aceptar", "OK", "OK"),
    # Why a check failed.
    "Could not check for updates.": (
        "Could not check for updates.", "Die Suche nach Updates ist fehlgeschlagen.",
        "Impossible de rechercher des mises à jour.",
        "No se han podido buscar actualizaciones.",
        "Impossibile cercare aggiornamenti.",
        "Não foi possível procurar atualizações."),
    "The update server answered with HTTP status %@.": (
        "The update server answered with HTTP status %@.",
        "Der Update-Server antwortete mit dem HTTP-Status %@.",
        "Le serveur de mises à jour a répondu avec le statut HTTP %@.",
        "El servidor de actualizaciones respondió con el estado HTTP %@.",
        "Il server degli aggiornamenti ha risposto con lo stato HTTP %@.",
        "O servidor de atualizações respondeu com o status HTTP %@."),
    "The update server did not answer in time.": (
        "The update server did not answer in time.",
        "Der Update-Server hat nicht rechtzeitig geantwortet.",
        "Le serveur de mises à jour n’a pas répondu à temps.",
        "El servidor de actualizaciones no respondió a tiempo.",
        "Il server degli aggiornamenti non ha risposto in tempo.",
        "O servidor de atualizações não respondeu a tempo."),
    "The answer of the update server is too large for a release list.": (
        "The answer of the update server is too large for a release list.",
        "Die Antwort des Update-Servers ist zu groß für eine Versionsliste.",
        "La réponse du serveur de mises à jour est trop grande pour une liste de versions.",
        "La respuesta del servidor de actualizaciones es demasiado grande para una lista de "
        "versiones.",
        "La risposta del server degli aggiornamenti è troppo grande per un elenco di versioni.",
        "A resposta do servidor de atualizações é grande demais para uma lista de versões."),
    "The update server redirected the request too many times.": (
        "The update server redirected the request too many times.",
        "Der Update-Server hat die Anfrage zu oft umgeleitet.",
        "Le serveur de mises à jour a redirigé la demande trop de fois.",
        "El servidor de actualizaciones redirigió la solicitud demasiadas veces.",
        "Il server degli aggiornamenti ha reindirizzato la richiesta troppe volte.",
        "O servidor de atualizações redirecionou a solicitação vezes demais."),
    "The certificate of the update server could not be verified.": (
        "The certificate of the update server could not be verified.",
        "Das Zertifikat des Update-Servers konnte nicht geprüft werden.",
        "Le certificat du serveur de mises à jour n’a pas pu être vérifié.",
        "No se ha podido verificar el certificado del servidor de actualizaciones.",
        "Non è stato possibile verificare il certificato del server degli aggiornamenti.",
        "Não foi possível verificar o certificado do servidor de atualizações."),
    "The connection to the update server was lost.": (
        "The connection to the update server was lost.",
        "Die Verbindung zum Update-Server ist abgebrochen.",
        "La connexion au serveur de mises à jour a été perdue.",
        "Se ha perdido la conexión con el servidor de actualizaciones.",
        "La connessione al server degli aggiornamenti si è interrotta.",
        "A conexão com o servidor de atualizações caiu."),
    "The address of the update server is not a web address.": (
        "The address of the update server is not a web address.",
        "Die Adresse des Update-Servers ist keine Web-Adresse.",
        "L’adresse du serveur de mises à jour n’est pas une adresse web.",
        "La dirección del servidor de actualizaciones no es una dirección web.",
        "L’indirizzo del server degli aggiornamenti non è un indirizzo web.",
        "O endereço do servidor de atualizações não é um endereço web."),
    "The connection to the update server failed.": (
        "The connection to the update server failed.",
        "Die Verbindung zum Update-Server ist fehlgeschlagen.",
        "La connexion au serveur de mises à jour a échoué.",
        "La conexión con el servidor de actualizaciones ha fallado.",
        "La connessione al server degli aggiornamenti non è riuscita.",
        "A conexão com o servidor de atualizações falhou."),
    "The update server sent an empty release list.": (
        "The update server sent an empty release list.",
        "Der Update-Server hat eine leere Versionsliste geschickt.",
        "Le serveur de mises à jour a envoyé une liste de versions vide.",
        "El servidor de actualizaciones envió una lista de versiones vacía.",
        "Il server degli aggiornamenti ha inviato un elenco di versioni vuoto.",
        "O servidor de atualizações enviou uma lista de versões vazia."),
    "The release list from the update server could not be read.": (
        "The release list from the update server could not be read.",
        "Die Versionsliste des Update-Servers ist nicht lesbar.",
        "La liste de versions du serveur de mises à jour est illisible.",
        "No se ha podido leer la lista de versiones del servidor de actualizaciones.",
        "Non è stato possibile leggere l’elenco di versioni del server degli aggiornamenti.",
        "Não foi possível ler a lista de versões do servidor de atualizações."),
    "The release list from the update server names no version.": (
        "The release list from the update server names no version.",
        "Die Versionsliste des Update-Servers nennt keine Version.",
        "La liste de versions du serveur de mises à jour ne nomme aucune version.",
        "La lista de versiones del servidor de actualizaciones no indica ninguna versión.",
        "L’elenco di versioni del server degli aggiornamenti non indica alcuna versione.",
        "A lista de versões do servidor de atualizações não indica nenhuma versão."),
    "Version: %@": ("Version: %@", "Version: %@", "Version : %@", "Versión: %@", "Versione: %@",
                    "Versão: %@"),
}

# English: (German, French, Spanish, Italian, Brazilian Portuguese)
CONTEXTS = {"AboutBox": {
    "About Fretly": ("Über Fretly", "À propos de Fretly", "Acerca de Fretly",
                     "Informazioni su Fretly", "Sobre o Fretly"),
    "A guitar tuner for the Linux desktop": (
        "Ein Stimmgerät für Gitarre auf dem Linux-Desktop",
        "Un accordeur de guitare pour le bureau Linux",
        "Un afinador de guitarra para el escritorio Linux",
        "Un accordatore per chitarra per il desktop Linux",
        "Um afinador de violão para o desktop Linux"),
    "Fretly Website": ("Fretly im Web", "Site web de Fretly", "Sitio web de Fretly",
                       "Sito web di Fretly", "Site do Fretly"),
    "Write to Support": ("E-Mail an den Support", "Écrire au support", "Escribir al soporte",
                         "Scrivi al supporto", "Escrever para o suporte"),
}}
