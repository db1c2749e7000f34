<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>DownloadGuideWd</name>
    <message>
        <source>Remove TikTok Logo</source>
        <translation>Rimuovi il logo di TikTok</translation>
    </message>
    <message>
        <source>Step 1: Copy the link from TikTok</source>
        <translation>Passo 1: Copia il link da TikTok</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step 2: Click &lt;span style=" font-weight:600;"&gt;+ Paste Link &lt;/span&gt;to download TikTok video without watermark&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Passo 2: Fai clic su &lt;span style=" font-weight:600;"&gt;+ Incolla link &lt;/span&gt;per scaricare il video TikTok senza filigrana&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style="width:420px"&gt;&lt;p style="margin:0px;"&gt;Step 1: Copy the link from TikTok&lt;/p&gt;&lt;p style="margin-top:20px;"&gt;Step 2: Click &lt;span style=" font-weight:600;"&gt;+ Paste Link &lt;/span&gt;to download TikTok video without watermark&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style="width:420px"&gt;&lt;p style="margin:0px;"&gt;Passo 1: Copia il link da TikTok&lt;/p&gt;&lt;p style="margin-top:20px;"&gt;Passo 2: Fai clic su &lt;span style=" font-weight:600;"&gt;+ Incolla link &lt;/span&gt;per scaricare il video TikTok senza filigrana&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Download mp4/mp3</source>
        <translation>Scarica mp4/mp3</translation>
    </message>
    <message>
        <source>Step 1: Copy the link from the audio or video.</source>
        <translation>Passo 1: Copia il link dell'audio o del video.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step 2: Click &lt;b&gt;+ Paste Link &lt;/b&gt; to download from website.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Passo 2: Fai clic su &lt;b&gt;+ Incolla link &lt;/b&gt; per scaricare dal sito web.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Step 2: Click &lt;b&gt;+ Paste Link &lt;/b&gt; to download from website.</source>
        <translation>Passo 2: Fai clic su &lt;b&gt;+ Incolla link &lt;/b&gt; per scaricare dal sito web.</translation>
    </message>
</context>
<context>
    <name>DownloadTip</name>
    <message>
        <source>Download Complete Tips</source>
        <translation>Avviso di download completato</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Download del file completato.</translation>
    </message>
</context>
<context>
    <name>DownloadTipWithCheck</name>
    <message>
        <source>Download Complete Tips</source>
        <translation>Avviso di download completato</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Download del file completato.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Visualizza &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Apri percorso file</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Apri link nel browser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>DownloadedOperateWd</name>
    <message>
        <source>Open File Location</source>
        <translation>Apri percorso file</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>Items:</source>
        <translation>Elementi:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Cerca file locali</translation>
    </message>
    <message>
        <source>We couldn't find a match for "</source>
        <translation>Nessun risultato per "</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>Il file è stato eliminato!</translation>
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
        <translation>Home</translation>
    </message>
    <message>
        <source>+ Paste Link</source>
        <translation>+ Incolla link</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>In download</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Scaricati</translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation>Modalità smart</translation>
    </message>
    <message>
        <source>The video download from this link is in process. Please paste a new one.</source>
        <translation>Il video di questo link è già in download. Incolla un altro link.</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Download del file completato.</translation>
    </message>
    <message>
        <source>Task added to download queue.</source>
        <translation>Attività aggiunta alla coda di download.</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation>Menu download</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Termina download</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>Apri link nel browser</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>Cancella tutte le attività</translation>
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
        <translation>Segnala &gt;</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Termina download</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>In coda</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Conversione musica</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Unione video</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>The connection broke off. Start again to resume.</source>
        <translation>La connessione si è interrotta. Riavvia per riprendere.</translation>
    </message>
    <message>
        <source>The server stopped sending. Start again to resume.</source>
        <translation>Il server ha smesso di inviare dati. Riavvia per riprendere.</translation>
    </message>
    <message>
        <source>The file could not be saved. Is the disk full?</source>
        <translation>Impossibile salvare il file. Il disco è pieno?</translation>
    </message>
    <message>
        <source>The download folder cannot be written to.</source>
        <translation>Impossibile scrivere nella cartella dei download.</translation>
    </message>
    <message>
        <source>The download broke off. Start again to retry.</source>
        <translation>Il download si è interrotto. Riavvialo per riprovare.</translation>
    </message>
    <message>
        <source>No video found at this address.</source>
        <translation>Nessun video trovato a questo indirizzo.</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Posizione del file:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Avvia tutto</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Metti tutto in pausa</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>In coda</translation>
    </message>
    <message>
        <source>Change folder</source>
        <translation>Cambia cartella</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vuoi davvero eliminare l'elenco?</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Conversione musica ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Unione video ...</translation>
    </message>
    <message>
        <source>The download folder no longer exists and cannot be made again.</source>
        <translation>La cartella dei download non esiste più e non può essere ricreata.</translation>
    </message>
</context>
<context>
    <name>ParseUrlDialog</name>
    <message>
        <source>Download in Batches</source>
        <translation>Download in blocco</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>Incolla qui gli URL dei video (uno per riga).</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>URL non valido. Copia un URL come:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Download Subtitles if available</source>
        <translation>Scarica i sottotitoli se disponibili</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
</context>
<context>
    <name>ParseUrlWithoutFormatDialog</name>
    <message>
        <source>Remove Tiktok Logos in Batches</source>
        <translation>Rimuovi i loghi di TikTok in blocco</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>Incolla qui gli URL dei video (uno per riga).</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL non valido</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>Paste Tips</source>
        <translation>Suggerimento incolla</translation>
    </message>
    <message>
        <source>No valid URL detected. </source>
        <translation>Nessun URL valido rilevato.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click "Paste Link" to paste.</source>
        <translation>Copia un link di musica o video e fai clic su "Incolla link" per incollarlo.</translation>
    </message>
    <message>
        <source>Copy a TikTok link, and then click "Paste Link" to download.</source>
        <translation>Copia un link di TikTok, quindi fai clic su "Incolla link" per scaricarlo.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The video download from this link is in process. Please paste a new one.</source>
        <translation>Il video di questo link è già in download. Incolla un altro link.</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Segnala un problema</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Se il download non riesce, segnalaci il problema.</translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>La segnalazione verrà inviata al team di assistenza</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Descrivi il problema in dettaglio (max 1.000 caratteri)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Scrivi la tua domanda (facoltativo)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Lascia il tuo indirizzo email di contatto</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Inserisci la tua email (obbligatoria)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Email can't be empty.</source>
        <translation>L'email non può essere vuota.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Errore di rete. Riprova.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Inviato</translation>
    </message>
</context>
<context>
    <name>SmartModeDialog</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Smart Mode allows you to download videos with one click. You just need to choose format, quality only one time and the app will apply your settings to all downdloads.</source>
        <translation>La modalità smart ti permette di scaricare i video con un clic. Scegli formato e qualità una sola volta e l'app applicherà le impostazioni a tutti i download.</translation>
    </message>
    <message>
        <source>Enable Smart Mode</source>
        <translation>Attiva la modalità smart</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Some videos may not be available in the selected quality. In such cases, the closest  quality will be selected if the selected quality is unavailable.</source>
        <translation>Alcuni video potrebbero non essere disponibili nella qualità scelta. In tal caso verrà selezionata la qualità più vicina.</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sottotitoli</translation>
    </message>
    <message>
        <source>The original subtitles will be selected if this option is unavailable.</source>
        <translation>Se questa opzione non è disponibile, verranno selezionati i sottotitoli originali.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Smart Mode allows you to download videos with one click.</source>
        <translation>La modalità smart ti permette di scaricare i video con un clic.</translation>
    </message>
    <message>
        <source>Enable Smart Mode</source>
        <translation>Attiva la modalità smart</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>