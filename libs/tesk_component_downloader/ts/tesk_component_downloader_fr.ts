<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>DownloadGuideWd</name>
    <message>
        <source>Remove TikTok Logo</source>
        <translation>Supprimer le logo TikTok</translation>
    </message>
    <message>
        <source>Step 1: Copy the link from TikTok</source>
        <translation>Étape 1 : Copiez le lien depuis TikTok</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step 2: Click &lt;span style=" font-weight:600;"&gt;+ Paste Link &lt;/span&gt;to download TikTok video without watermark&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Étape 2 : Cliquez sur &lt;span style=" font-weight:600;"&gt;+ Coller le lien &lt;/span&gt;pour télécharger la vidéo TikTok sans filigrane&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style="width:420px"&gt;&lt;p style="margin:0px;"&gt;Step 1: Copy the link from TikTok&lt;/p&gt;&lt;p style="margin-top:20px;"&gt;Step 2: Click &lt;span style=" font-weight:600;"&gt;+ Paste Link &lt;/span&gt;to download TikTok video without watermark&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style="width:420px"&gt;&lt;p style="margin:0px;"&gt;Étape 1 : Copiez le lien depuis TikTok&lt;/p&gt;&lt;p style="margin-top:20px;"&gt;Étape 2 : Cliquez sur &lt;span style=" font-weight:600;"&gt;+ Coller le lien &lt;/span&gt;pour télécharger la vidéo TikTok sans filigrane&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Download mp4/mp3</source>
        <translation>Télécharger en mp4/mp3</translation>
    </message>
    <message>
        <source>Step 1: Copy the link from the audio or video.</source>
        <translation>Étape 1 : Copiez le lien de l'audio ou de la vidéo.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step 2: Click &lt;b&gt;+ Paste Link &lt;/b&gt; to download from website.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Étape 2 : Cliquez sur &lt;b&gt;+ Coller le lien &lt;/b&gt; pour télécharger depuis le site web.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Step 2: Click &lt;b&gt;+ Paste Link &lt;/b&gt; to download from website.</source>
        <translation>Étape 2 : Cliquez sur &lt;b&gt;+ Coller le lien &lt;/b&gt; pour télécharger depuis le site web.</translation>
    </message>
</context>
<context>
    <name>DownloadTip</name>
    <message>
        <source>Download Complete Tips</source>
        <translation>Notification de fin de téléchargement</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Téléchargement du fichier terminé.</translation>
    </message>
</context>
<context>
    <name>DownloadTipWithCheck</name>
    <message>
        <source>Download Complete Tips</source>
        <translation>Notification de fin de téléchargement</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Téléchargement du fichier terminé.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Voir &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Ouvrir l'emplacement du fichier</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Ouvrir le lien dans le navigateur</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>DownloadedOperateWd</name>
    <message>
        <source>Open File Location</source>
        <translation>Ouvrir l'emplacement du fichier</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>Items:</source>
        <translation>Éléments :</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Rechercher des fichiers locaux</translation>
    </message>
    <message>
        <source>We couldn't find a match for "</source>
        <translation>Aucun résultat pour "</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>Le fichier a été supprimé !</translation>
    </message>
</context>
<context>
    <name>DownloaderWd</name>
    <message>
        <source>DownloaderWd</source>
        <translation>Téléchargeur</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>+ Paste Link</source>
        <translation>+ Coller le lien</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Téléchargés</translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation>Mode intelligent</translation>
    </message>
    <message>
        <source>The video download from this link is in process. Please paste a new one.</source>
        <translation>La vidéo de ce lien est déjà en cours de téléchargement. Veuillez coller un autre lien.</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Téléchargement du fichier terminé.</translation>
    </message>
    <message>
        <source>Task added to download queue.</source>
        <translation>Tâche ajoutée à la file de téléchargement.</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation>Menu des téléchargements</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Terminer le téléchargement</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>Ouvrir le lien dans le navigateur</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>Effacer toutes les tâches</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>LIVE</source>
        <translation>DIRECT</translation>
    </message>
    <message>
        <source>Report &gt;</source>
        <translation>Signaler &gt;</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Terminer le téléchargement</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>En file d'attente</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Conversion de la musique</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Fusion de la vidéo</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>The connection broke off. Start again to resume.</source>
        <translation>La connexion a été interrompue. Relancez pour reprendre.</translation>
    </message>
    <message>
        <source>The server stopped sending. Start again to resume.</source>
        <translation>Le serveur n'envoie plus de données. Relancez pour reprendre.</translation>
    </message>
    <message>
        <source>The file could not be saved. Is the disk full?</source>
        <translation>Impossible d'enregistrer le fichier. Le disque est-il plein ?</translation>
    </message>
    <message>
        <source>The download folder cannot be written to.</source>
        <translation>Impossible d'écrire dans le dossier de téléchargement.</translation>
    </message>
    <message>
        <source>The download broke off. Start again to retry.</source>
        <translation>Le téléchargement a été interrompu. Relancez-le pour réessayer.</translation>
    </message>
    <message>
        <source>No video found at this address.</source>
        <translation>Aucune vidéo trouvée à cette adresse.</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Emplacement du fichier :</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Tout démarrer</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Tout mettre en pause</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>En file d'attente</translation>
    </message>
    <message>
        <source>Change folder</source>
        <translation>Changer de dossier</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Voulez-vous vraiment supprimer la liste ?</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Conversion de la musique ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Fusion de la vidéo ...</translation>
    </message>
    <message>
        <source>The download folder no longer exists and cannot be made again.</source>
        <translation>Le dossier de téléchargement n’existe plus et ne peut pas être recréé.</translation>
    </message>
</context>
<context>
    <name>ParseUrlDialog</name>
    <message>
        <source>Download in Batches</source>
        <translation>Téléchargement par lots</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>Collez ici les URL des vidéos (une par ligne).</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>URL non valide. Copiez une URL comme :</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Download Subtitles if available</source>
        <translation>Télécharger les sous-titres si disponibles</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
</context>
<context>
    <name>ParseUrlWithoutFormatDialog</name>
    <message>
        <source>Remove Tiktok Logos in Batches</source>
        <translation>Supprimer les logos TikTok par lots</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>Collez ici les URL des vidéos (une par ligne).</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL non valide</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>Paste Tips</source>
        <translation>Astuce de collage</translation>
    </message>
    <message>
        <source>No valid URL detected. </source>
        <translation>Aucune URL valide détectée.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click "Paste Link" to paste.</source>
        <translation>Copiez un lien de musique ou de vidéo, puis cliquez sur "Coller le lien" pour le coller.</translation>
    </message>
    <message>
        <source>Copy a TikTok link, and then click "Paste Link" to download.</source>
        <translation>Copiez un lien TikTok, puis cliquez sur "Coller le lien" pour le télécharger.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The video download from this link is in process. Please paste a new one.</source>
        <translation>La vidéo de ce lien est déjà en cours de téléchargement. Veuillez coller un autre lien.</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Si le téléchargement échoue, signalez-nous le problème.</translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Le rapport sera envoyé à l'équipe d'assistance</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Décrivez le problème en détail (1 000 caractères max.)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Saisissez votre question (facultatif)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Veuillez indiquer votre adresse e-mail de contact</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Saisissez votre e-mail (obligatoire)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Email can't be empty.</source>
        <translation>L'e-mail ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Erreur réseau. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Envoyé</translation>
    </message>
</context>
<context>
    <name>SmartModeDialog</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Smart Mode allows you to download videos with one click. You just need to choose format, quality only one time and the app will apply your settings to all downdloads.</source>
        <translation>Le mode intelligent vous permet de télécharger des vidéos en un clic. Choisissez une seule fois le format et la qualité : l'application appliquera vos réglages à tous les téléchargements.</translation>
    </message>
    <message>
        <source>Enable Smart Mode</source>
        <translation>Activer le mode intelligent</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Some videos may not be available in the selected quality. In such cases, the closest  quality will be selected if the selected quality is unavailable.</source>
        <translation>Certaines vidéos peuvent ne pas être disponibles dans la qualité choisie. Dans ce cas, la qualité la plus proche sera sélectionnée.</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>The original subtitles will be selected if this option is unavailable.</source>
        <translation>Si cette option n'est pas disponible, les sous-titres d'origine seront sélectionnés.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SmartModeWithoutFormatDialog</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Smart Mode allows you to download videos with one click.</source>
        <translation>Le mode intelligent vous permet de télécharger des vidéos en un clic.</translation>
    </message>
    <message>
        <source>Enable Smart Mode</source>
        <translation>Activer le mode intelligent</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>