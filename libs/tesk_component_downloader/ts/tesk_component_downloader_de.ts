<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DownloadGuideWd</name>
    <message>
        <source>Remove TikTok Logo</source>
        <translation>TikTok-Logo entfernen</translation>
    </message>
    <message>
        <source>Step 1: Copy the link from TikTok</source>
        <translation>Schritt 1: Kopieren Sie den Link aus TikTok</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step 2: Click &lt;span style=" font-weight:600;"&gt;+ Paste Link &lt;/span&gt;to download TikTok video without watermark&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Schritt 2: Klicken Sie auf &lt;span style=" font-weight:600;"&gt;+ Link einfügen &lt;/span&gt;und laden Sie das TikTok-Video ohne Wasserzeichen herunter&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style="width:420px"&gt;&lt;p style="margin:0px;"&gt;Step 1: Copy the link from TikTok&lt;/p&gt;&lt;p style="margin-top:20px;"&gt;Step 2: Click &lt;span style=" font-weight:600;"&gt;+ Paste Link &lt;/span&gt;to download TikTok video without watermark&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style="width:420px"&gt;&lt;p style="margin:0px;"&gt;Schritt 1: Kopieren Sie den Link aus TikTok&lt;/p&gt;&lt;p style="margin-top:20px;"&gt;Schritt 2: Klicken Sie auf &lt;span style=" font-weight:600;"&gt;+ Link einfügen &lt;/span&gt;und laden Sie das TikTok-Video ohne Wasserzeichen herunter&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Download mp4/mp3</source>
        <translation>MP4/MP3 herunterladen</translation>
    </message>
    <message>
        <source>Step 1: Copy the link from the audio or video.</source>
        <translation>Schritt 1: Kopieren Sie den Link des Audios oder Videos.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step 2: Click &lt;b&gt;+ Paste Link &lt;/b&gt; to download from website.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Schritt 2: Klicken Sie auf &lt;b&gt;+ Link einfügen &lt;/b&gt; und laden Sie von der Website herunter.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Step 2: Click &lt;b&gt;+ Paste Link &lt;/b&gt; to download from website.</source>
        <translation>Schritt 2: Klicken Sie auf &lt;b&gt;+ Link einfügen &lt;/b&gt; und laden Sie von der Website herunter.</translation>
    </message>
</context>
<context>
    <name>DownloadTip</name>
    <message>
        <source>Download Complete Tips</source>
        <translation>Hinweis: Download abgeschlossen</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Datei-Download abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>DownloadTipWithCheck</name>
    <message>
        <source>Download Complete Tips</source>
        <translation>Hinweis: Download abgeschlossen</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Datei-Download abgeschlossen.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Ansehen &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Speicherort öffnen</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Link im Browser öffnen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>DownloadedOperateWd</name>
    <message>
        <source>Open File Location</source>
        <translation>Speicherort öffnen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>Items:</source>
        <translation>Elemente:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Lokale Dateien suchen</translation>
    </message>
    <message>
        <source>We couldn't find a match for "</source>
        <translation>Keine Treffer für "</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>Die Datei wurde gelöscht!</translation>
    </message>
</context>
<context>
    <name>DownloaderWd</name>
    <message>
        <source>DownloaderWd</source>
        <translation>Downloader</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>+ Paste Link</source>
        <translation>+ Link einfügen</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Wird heruntergeladen</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Heruntergeladen</translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation>Smart-Modus</translation>
    </message>
    <message>
        <source>The video download from this link is in process. Please paste a new one.</source>
        <translation>Das Video dieses Links wird bereits heruntergeladen. Bitte fügen Sie einen anderen Link ein.</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Datei-Download abgeschlossen.</translation>
    </message>
    <message>
        <source>Task added to download queue.</source>
        <translation>Aufgabe zur Download-Warteschlange hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation>Download-Menü</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Download beenden</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>Link im Browser öffnen</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>Alle Aufgaben löschen</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>Report &gt;</source>
        <translation>Melden &gt;</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Download beenden</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>Wartet in der Warteschlange</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Musik wird konvertiert</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Video wird zusammengeführt</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>The connection broke off. Start again to resume.</source>
        <translation>Die Verbindung ist abgebrochen. Starten Sie erneut, um fortzusetzen.</translation>
    </message>
    <message>
        <source>The server stopped sending. Start again to resume.</source>
        <translation>Der Server sendet nicht mehr. Starten Sie erneut, um fortzusetzen.</translation>
    </message>
    <message>
        <source>The file could not be saved. Is the disk full?</source>
        <translation>Die Datei konnte nicht gespeichert werden. Ist der Datenträger voll?</translation>
    </message>
    <message>
        <source>The download folder cannot be written to.</source>
        <translation>In den Download-Ordner kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The download broke off. Start again to retry.</source>
        <translation>Der Download wurde abgebrochen. Starten Sie ihn erneut.</translation>
    </message>
    <message>
        <source>No video found at this address.</source>
        <translation>Unter dieser Adresse wurde kein Video gefunden.</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Alle starten</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Alle pausieren</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>Wartet in der Warteschlange</translation>
    </message>
    <message>
        <source>Change folder</source>
        <translation>Ordner ändern</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Möchten Sie die Liste wirklich löschen?</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Musik wird konvertiert ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Video wird zusammengeführt ...</translation>
    </message>
    <message>
        <source>The download folder no longer exists and cannot be made again.</source>
        <translation>Der Download-Ordner existiert nicht mehr und kann nicht neu angelegt werden.</translation>
    </message>
</context>
<context>
    <name>ParseUrlDialog</name>
    <message>
        <source>Download in Batches</source>
        <translation>Stapel-Download</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>Video-URLs hier einfügen (eine pro Zeile).</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>Ungültige URL. Kopieren Sie eine URL wie:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Download Subtitles if available</source>
        <translation>Untertitel herunterladen, falls verfügbar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
</context>
<context>
    <name>ParseUrlWithoutFormatDialog</name>
    <message>
        <source>Remove Tiktok Logos in Batches</source>
        <translation>TikTok-Logos stapelweise entfernen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>Video-URLs hier einfügen (eine pro Zeile).</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ungültige URL</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>Paste Tips</source>
        <translation>Einfügehinweis</translation>
    </message>
    <message>
        <source>No valid URL detected. </source>
        <translation>Keine gültige URL erkannt.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click "Paste Link" to paste.</source>
        <translation>Kopieren Sie einen Musik- oder Videolink und klicken Sie auf "Link einfügen", um ihn einzufügen.</translation>
    </message>
    <message>
        <source>Copy a TikTok link, and then click "Paste Link" to download.</source>
        <translation>Kopieren Sie einen TikTok-Link und klicken Sie dann auf "Link einfügen", um ihn herunterzuladen.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The video download from this link is in process. Please paste a new one.</source>
        <translation>Das Video dieses Links wird bereits heruntergeladen. Bitte fügen Sie einen anderen Link ein.</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Problem melden</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Wenn der Download fehlschlägt, melden Sie uns bitte das Problem.</translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Die Meldung wird an das Support-Team gesendet</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Beschreiben Sie das Problem ausführlich (max. 1.000 Zeichen)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Beschreiben Sie Ihre Frage (optional)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Bitte geben Sie Ihre E-Mail-Adresse an</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>E-Mail eingeben (erforderlich)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Email can't be empty.</source>
        <translation>Die E-Mail-Adresse darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Netzwerkfehler. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
</context>
<context>
    <name>SmartModeDialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Smart Mode allows you to download videos with one click. You just need to choose format, quality only one time and the app will apply your settings to all downdloads.</source>
        <translation>Mit dem Smart-Modus laden Sie Videos mit einem Klick herunter. Wählen Sie Format und Qualität nur einmal aus – die App wendet Ihre Einstellungen auf alle Downloads an.</translation>
    </message>
    <message>
        <source>Enable Smart Mode</source>
        <translation>Smart-Modus aktivieren</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Some videos may not be available in the selected quality. In such cases, the closest  quality will be selected if the selected quality is unavailable.</source>
        <translation>Manche Videos sind in der gewählten Qualität nicht verfügbar. In diesem Fall wird die nächstliegende Qualität gewählt.</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>The original subtitles will be selected if this option is unavailable.</source>
        <translation>Ist diese Option nicht verfügbar, werden die Originaluntertitel gewählt.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Smart Mode allows you to download videos with one click.</source>
        <translation>Mit dem Smart-Modus laden Sie Videos mit einem Klick herunter.</translation>
    </message>
    <message>
        <source>Enable Smart Mode</source>
        <translation>Smart-Modus aktivieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>