<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>DownloadGuideWd</name>
    <message>
        <source>Remove TikTok Logo</source>
        <translation>Ta bort TikTok-logotypen</translation>
    </message>
    <message>
        <source>Step 1: Copy the link from TikTok</source>
        <translation>Steg 1: Kopiera länken från TikTok</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step 2: Click &lt;span style=" font-weight:600;"&gt;+ Paste Link &lt;/span&gt;to download TikTok video without watermark&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Steg 2: Klicka på &lt;span style=" font-weight:600;"&gt;+ Klistra in länk &lt;/span&gt;för att ladda ner TikTok-videon utan vattenstämpel&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style="width:420px"&gt;&lt;p style="margin:0px;"&gt;Step 1: Copy the link from TikTok&lt;/p&gt;&lt;p style="margin-top:20px;"&gt;Step 2: Click &lt;span style=" font-weight:600;"&gt;+ Paste Link &lt;/span&gt;to download TikTok video without watermark&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style="width:420px"&gt;&lt;p style="margin:0px;"&gt;Steg 1: Kopiera länken från TikTok&lt;/p&gt;&lt;p style="margin-top:20px;"&gt;Steg 2: Klicka på &lt;span style=" font-weight:600;"&gt;+ Klistra in länk &lt;/span&gt;för att ladda ner TikTok-videon utan vattenstämpel&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Download mp4/mp3</source>
        <translation>Ladda ner mp4/mp3</translation>
    </message>
    <message>
        <source>Step 1: Copy the link from the audio or video.</source>
        <translation>Steg 1: Kopiera länken till ljudet eller videon.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step 2: Click &lt;b&gt;+ Paste Link &lt;/b&gt; to download from website.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Steg 2: Klicka på &lt;b&gt;+ Klistra in länk &lt;/b&gt; för att ladda ner från webbplatsen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Step 2: Click &lt;b&gt;+ Paste Link &lt;/b&gt; to download from website.</source>
        <translation>Steg 2: Klicka på &lt;b&gt;+ Klistra in länk &lt;/b&gt; för att ladda ner från webbplatsen.</translation>
    </message>
</context>
<context>
    <name>DownloadTip</name>
    <message>
        <source>Download Complete Tips</source>
        <translation>Meddelande om slutförd nedladdning</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Filen har laddats ner.</translation>
    </message>
</context>
<context>
    <name>DownloadTipWithCheck</name>
    <message>
        <source>Download Complete Tips</source>
        <translation>Meddelande om slutförd nedladdning</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Filen har laddats ner.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Visa &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Öppna filplats</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiera länk</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Öppna länken i webbläsaren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>DownloadedOperateWd</name>
    <message>
        <source>Open File Location</source>
        <translation>Öppna filplats</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mer</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>Items:</source>
        <translation>Objekt:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Sök lokala filer</translation>
    </message>
    <message>
        <source>We couldn't find a match for "</source>
        <translation>Inga träffar för "</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>Filen har tagits bort!</translation>
    </message>
</context>
<context>
    <name>DownloaderWd</name>
    <message>
        <source>DownloaderWd</source>
        <translation>Nedladdare</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message>
        <source>+ Paste Link</source>
        <translation>+ Klistra in länk</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Laddar ner</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Nedladdade</translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation>Smart läge</translation>
    </message>
    <message>
        <source>The video download from this link is in process. Please paste a new one.</source>
        <translation>Videon från den här länken laddas redan ner. Klistra in en ny länk.</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Filen har laddats ner.</translation>
    </message>
    <message>
        <source>Task added to download queue.</source>
        <translation>Uppgiften har lagts till i nedladdningskön.</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation>Nedladdningsmeny</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Avsluta nedladdning</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>Öppna länken i webbläsaren</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiera länk</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>Rensa alla uppgifter</translation>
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
        <translation>Rapportera &gt;</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppad</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ner</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Avsluta nedladdning</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>Väntar i kö</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Konverterar musik</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Sammanfogar video</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>The connection broke off. Start again to resume.</source>
        <translation>Anslutningen bröts. Starta igen för att fortsätta.</translation>
    </message>
    <message>
        <source>The server stopped sending. Start again to resume.</source>
        <translation>Servern slutade skicka data. Starta igen för att fortsätta.</translation>
    </message>
    <message>
        <source>The file could not be saved. Is the disk full?</source>
        <translation>Filen kunde inte sparas. Är disken full?</translation>
    </message>
    <message>
        <source>The download folder cannot be written to.</source>
        <translation>Det går inte att skriva till nedladdningsmappen.</translation>
    </message>
    <message>
        <source>The download broke off. Start again to retry.</source>
        <translation>Nedladdningen avbröts. Starta igen för att försöka på nytt.</translation>
    </message>
    <message>
        <source>No video found at this address.</source>
        <translation>Ingen video hittades på den här adressen.</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Filplats:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Starta alla</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pausa alla</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>Väntar i kö</translation>
    </message>
    <message>
        <source>Change folder</source>
        <translation>Byt mapp</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vill du verkligen ta bort listan?</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausad</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Konverterar musik ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Sammanfogar video ...</translation>
    </message>
    <message>
        <source>The download folder no longer exists and cannot be made again.</source>
        <translation>Nedladdningsmappen finns inte längre och kan inte skapas igen.</translation>
    </message>
</context>
<context>
    <name>ParseUrlDialog</name>
    <message>
        <source>Download in Batches</source>
        <translation>Nedladdning i omgångar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>Klistra in video-URL:er här (en per rad).</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>Ogiltig URL. Kopiera en URL som:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Download Subtitles if available</source>
        <translation>Ladda ner undertexter om de finns</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ner</translation>
    </message>
</context>
<context>
    <name>ParseUrlWithoutFormatDialog</name>
    <message>
        <source>Remove Tiktok Logos in Batches</source>
        <translation>Ta bort TikTok-logotyper i omgångar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>Klistra in video-URL:er här (en per rad).</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ogiltig URL</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ner</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>Paste Tips</source>
        <translation>Tips om inklistring</translation>
    </message>
    <message>
        <source>No valid URL detected. </source>
        <translation>Ingen giltig URL hittades.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click "Paste Link" to paste.</source>
        <translation>Kopiera en musik- eller videolänk och klicka på "Klistra in länk" för att klistra in.</translation>
    </message>
    <message>
        <source>Copy a TikTok link, and then click "Paste Link" to download.</source>
        <translation>Kopiera en TikTok-länk och klicka sedan på "Klistra in länk" för att ladda ner.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The video download from this link is in process. Please paste a new one.</source>
        <translation>Videon från den här länken laddas redan ner. Klistra in en ny länk.</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Rapportera ett problem</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Om nedladdningen misslyckas, rapportera problemet till oss.</translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Rapporten skickas till supportteamet</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Beskriv problemet utförligt (max 1 000 tecken)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Skriv din fråga (valfritt)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Ange din e-postadress för kontakt</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Ange din e-post (krävs)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Email can't be empty.</source>
        <translation>E-postadressen får inte vara tom.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Nätverksfel. Försök igen.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Skickat</translation>
    </message>
</context>
<context>
    <name>SmartModeDialog</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Smart Mode allows you to download videos with one click. You just need to choose format, quality only one time and the app will apply your settings to all downdloads.</source>
        <translation>Med smart läge laddar du ner videor med ett klick. Välj format och kvalitet en gång så använder appen inställningarna för alla nedladdningar.</translation>
    </message>
    <message>
        <source>Enable Smart Mode</source>
        <translation>Aktivera smart läge</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Some videos may not be available in the selected quality. In such cases, the closest  quality will be selected if the selected quality is unavailable.</source>
        <translation>Vissa videor finns kanske inte i den valda kvaliteten. I så fall väljs den närmaste kvaliteten.</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Undertexter</translation>
    </message>
    <message>
        <source>The original subtitles will be selected if this option is unavailable.</source>
        <translation>Om alternativet inte finns väljs originalundertexterna.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Smart Mode allows you to download videos with one click.</source>
        <translation>Med smart läge laddar du ner videor med ett klick.</translation>
    </message>
    <message>
        <source>Enable Smart Mode</source>
        <translation>Aktivera smart läge</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>