<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>DownloadGuideWd</name>
    <message>
        <source>Remove TikTok Logo</source>
        <translation>TikTok-logo verwijderen</translation>
    </message>
    <message>
        <source>Step 1: Copy the link from TikTok</source>
        <translation>Stap 1: Kopieer de link uit TikTok</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step 2: Click &lt;span style=" font-weight:600;"&gt;+ Paste Link &lt;/span&gt;to download TikTok video without watermark&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Stap 2: Klik op &lt;span style=" font-weight:600;"&gt;+ Link plakken &lt;/span&gt;om de TikTok-video zonder watermerk te downloaden&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style="width:420px"&gt;&lt;p style="margin:0px;"&gt;Step 1: Copy the link from TikTok&lt;/p&gt;&lt;p style="margin-top:20px;"&gt;Step 2: Click &lt;span style=" font-weight:600;"&gt;+ Paste Link &lt;/span&gt;to download TikTok video without watermark&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style="width:420px"&gt;&lt;p style="margin:0px;"&gt;Stap 1: Kopieer de link uit TikTok&lt;/p&gt;&lt;p style="margin-top:20px;"&gt;Stap 2: Klik op &lt;span style=" font-weight:600;"&gt;+ Link plakken &lt;/span&gt;om de TikTok-video zonder watermerk te downloaden&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Download mp4/mp3</source>
        <translation>Mp4/mp3 downloaden</translation>
    </message>
    <message>
        <source>Step 1: Copy the link from the audio or video.</source>
        <translation>Stap 1: Kopieer de link van de audio of video.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step 2: Click &lt;b&gt;+ Paste Link &lt;/b&gt; to download from website.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Stap 2: Klik op &lt;b&gt;+ Link plakken &lt;/b&gt; om van de website te downloaden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Step 2: Click &lt;b&gt;+ Paste Link &lt;/b&gt; to download from website.</source>
        <translation>Stap 2: Klik op &lt;b&gt;+ Link plakken &lt;/b&gt; om van de website te downloaden.</translation>
    </message>
</context>
<context>
    <name>DownloadTip</name>
    <message>
        <source>Download Complete Tips</source>
        <translation>Melding: download voltooid</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Bestand is gedownload.</translation>
    </message>
</context>
<context>
    <name>DownloadTipWithCheck</name>
    <message>
        <source>Download Complete Tips</source>
        <translation>Melding: download voltooid</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Bestand is gedownload.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Bekijken &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Bestandslocatie openen</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopiëren</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Link openen in browser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>DownloadedOperateWd</name>
    <message>
        <source>Open File Location</source>
        <translation>Bestandslocatie openen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>Items:</source>
        <translation>Items:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Lokale bestanden zoeken</translation>
    </message>
    <message>
        <source>We couldn't find a match for "</source>
        <translation>Geen resultaten gevonden voor "</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>Het bestand is verwijderd!</translation>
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
        <translation>+ Link plakken</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Bezig met downloaden</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Gedownload</translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation>Slimme modus</translation>
    </message>
    <message>
        <source>The video download from this link is in process. Please paste a new one.</source>
        <translation>De video van deze link wordt al gedownload. Plak een andere link.</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Bestand is gedownload.</translation>
    </message>
    <message>
        <source>Task added to download queue.</source>
        <translation>Taak toegevoegd aan de downloadwachtrij.</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation>Downloadmenu</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Download beëindigen</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>Link openen in browser</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopiëren</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>Alle taken wissen</translation>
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
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Download beëindigen</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>In de wachtrij</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Muziek wordt geconverteerd</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Video wordt samengevoegd</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>The connection broke off. Start again to resume.</source>
        <translation>De verbinding is verbroken. Start opnieuw om verder te gaan.</translation>
    </message>
    <message>
        <source>The server stopped sending. Start again to resume.</source>
        <translation>De server stuurt niets meer. Start opnieuw om verder te gaan.</translation>
    </message>
    <message>
        <source>The file could not be saved. Is the disk full?</source>
        <translation>Het bestand kon niet worden opgeslagen. Is de schijf vol?</translation>
    </message>
    <message>
        <source>The download folder cannot be written to.</source>
        <translation>Er kan niet in de downloadmap worden geschreven.</translation>
    </message>
    <message>
        <source>The download broke off. Start again to retry.</source>
        <translation>De download is afgebroken. Start opnieuw om het nog eens te proberen.</translation>
    </message>
    <message>
        <source>No video found at this address.</source>
        <translation>Op dit adres is geen video gevonden.</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Bestandslocatie:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Alles starten</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Alles pauzeren</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>In de wachtrij</translation>
    </message>
    <message>
        <source>Change folder</source>
        <translation>Map wijzigen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Weet u zeker dat u de lijst wilt verwijderen?</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Muziek wordt geconverteerd ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Video wordt samengevoegd ...</translation>
    </message>
    <message>
        <source>The download folder no longer exists and cannot be made again.</source>
        <translation>De downloadmap bestaat niet meer en kan niet opnieuw worden aangemaakt.</translation>
    </message>
</context>
<context>
    <name>ParseUrlDialog</name>
    <message>
        <source>Download in Batches</source>
        <translation>Downloaden in batches</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>Plak hier de video-URL's (één per regel).</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>Ongeldige URL. Kopieer een URL zoals:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Download Subtitles if available</source>
        <translation>Ondertitels downloaden indien beschikbaar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
</context>
<context>
    <name>ParseUrlWithoutFormatDialog</name>
    <message>
        <source>Remove Tiktok Logos in Batches</source>
        <translation>TikTok-logo's in batches verwijderen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>Plak hier de video-URL's (één per regel).</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ongeldige URL</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>Paste Tips</source>
        <translation>Plaktip</translation>
    </message>
    <message>
        <source>No valid URL detected. </source>
        <translation>Geen geldige URL gevonden.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click "Paste Link" to paste.</source>
        <translation>Kopieer een muziek- of videolink en klik op "Link plakken" om te plakken.</translation>
    </message>
    <message>
        <source>Copy a TikTok link, and then click "Paste Link" to download.</source>
        <translation>Kopieer een TikTok-link en klik daarna op "Link plakken" om te downloaden.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The video download from this link is in process. Please paste a new one.</source>
        <translation>De video van deze link wordt al gedownload. Plak een andere link.</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Een probleem melden</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Als de download mislukt, meld het probleem dan bij ons.</translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Het rapport wordt naar het supportteam gestuurd</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Beschrijf het probleem uitgebreid (max. 1.000 tekens)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Schrijf uw vraag op (niet verplicht)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Laat uw e-mailadres achter</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Voer uw e-mailadres in (verplicht)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Email can't be empty.</source>
        <translation>E-mailadres mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Netwerkfout. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gelukt</translation>
    </message>
</context>
<context>
    <name>SmartModeDialog</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Smart Mode allows you to download videos with one click. You just need to choose format, quality only one time and the app will apply your settings to all downdloads.</source>
        <translation>Met de slimme modus download je video's met één klik. Kies één keer het formaat en de kwaliteit en de app past je instellingen toe op alle downloads.</translation>
    </message>
    <message>
        <source>Enable Smart Mode</source>
        <translation>Slimme modus inschakelen</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Some videos may not be available in the selected quality. In such cases, the closest  quality will be selected if the selected quality is unavailable.</source>
        <translation>Sommige video's zijn mogelijk niet beschikbaar in de gekozen kwaliteit. In dat geval wordt de dichtstbijzijnde kwaliteit gekozen.</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Ondertitels</translation>
    </message>
    <message>
        <source>The original subtitles will be selected if this option is unavailable.</source>
        <translation>Als deze optie niet beschikbaar is, worden de originele ondertitels gekozen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Smart Mode allows you to download videos with one click.</source>
        <translation>Met de slimme modus download je video's met één klik.</translation>
    </message>
    <message>
        <source>Enable Smart Mode</source>
        <translation>Slimme modus inschakelen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>