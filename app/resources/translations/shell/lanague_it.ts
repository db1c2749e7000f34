<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AiGenBg</name>
    <message>
        <source>AiGenBg from Image in Seconds</source>
        <translation>Sfondo IA da un&apos;immagine in pochi secondi</translation>
    </message>
</context>
<context>
    <name>CBriaApi</name>
    <message>
        <source>File does not exist</source>
        <translation>Il file non esiste</translation>
    </message>
</context>
<context>
    <name>CDeepApi</name>
    <message>
        <source>File does not exist</source>
        <translation>Il file non esiste</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>SOON</source>
        <translation>PRESTO</translation>
    </message>
    <message>
        <source>AI Image Enhancer</source>
        <translation>Miglioramento immagini IA</translation>
    </message>
    <message>
        <source>AI Photo Colorizer</source>
        <translation>Colorazione foto IA</translation>
    </message>
    <message>
        <source>Add Watermark to Image</source>
        <translation>Aggiungi filigrana all&apos;immagine</translation>
    </message>
    <message>
        <source>Add Watermark to Video</source>
        <translation>Aggiungi filigrana al video</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Cancella ora</translation>
    </message>
    <message>
        <source>Erase Unwanted Items</source>
        <translation>Cancella elementi indesiderati</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Altri strumenti</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Persone</translation>
    </message>
    <message>
        <source>Replace Unwanted Items</source>
        <translation>Sostituisci elementi indesiderati</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Tiktok Logo Remover</source>
        <translation>Rimozione logo TikTok</translation>
    </message>
    <message>
        <source>Video Watermark Remover</source>
        <translation>Rimozione filigrana video</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Filigrana</translation>
    </message>
</context>
<context>
    <name>HomePageItemBtn</name>
    <message>
        <source>Start Now</source>
        <translation>Inizia ora</translation>
    </message>
</context>
<context>
    <name>HomePageMainBtn</name>
    <message>
        <source>Remove Image Background</source>
        <translation>Rimuovi sfondo immagine</translation>
    </message>
    <message>
        <source>Single Mode</source>
        <translation>Modalità singola</translation>
    </message>
</context>
<context>
    <name>HomePageSecondBtn</name>
    <message>
        <source>Change Background</source>
        <translation>Cambia sfondo</translation>
    </message>
</context>
<context>
    <name>ImageNewFunctionDialog</name>
    <message>
        <source>AI Image Enhancer</source>
        <translation>Miglioramento immagini IA</translation>
    </message>
    <message>
        <source>AI Image Extender</source>
        <translation>Estensione immagini IA</translation>
    </message>
    <message>
        <source>AI Photo Colorizer</source>
        <translation>Colorazione foto IA</translation>
    </message>
    <message>
        <source>Blur Background</source>
        <translation>Sfoca sfondo</translation>
    </message>
    <message>
        <source>Bulk Watermark Eraser</source>
        <translation>Rimozione filigrane in blocco</translation>
    </message>
    <message>
        <source>Exciting new features coming soon!</source>
        <translation>Nuove entusiasmanti funzioni in arrivo!</translation>
    </message>
    <message>
        <source>Image Compressor</source>
        <translation>Compressore di immagini</translation>
    </message>
    <message>
        <source>Network error, please check your network connection</source>
        <translation>Errore di rete, controlla la connessione</translation>
    </message>
    <message>
        <source>Share your email for quick contact (optional).</source>
        <translation>Condividi la tua email per un contatto rapido (facoltativo).</translation>
    </message>
    <message>
        <source>Share your experience or feedback on desired features (optional).</source>
        <translation>Condividi la tua esperienza o le funzioni che desideri (facoltativo).</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Grazie per il tuo feedback.</translation>
    </message>
    <message>
        <source>What are your most desired features?</source>
        <translation>Quali funzioni desideri di più?</translation>
    </message>
</context>
<context>
    <name>ImageOneFeedbackDialog</name>
    <message>
        <source>Cumbersome</source>
        <translation>Macchinoso</translation>
    </message>
    <message>
        <source>Damaged cutout</source>
        <translation>Ritaglio danneggiato</translation>
    </message>
    <message>
        <source>Exact as you wish</source>
        <translation>Esattamente come desideri</translation>
    </message>
    <message>
        <source>FeedBack</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>How satisfied are you with the final cutout?</source>
        <translation>Quanto sei soddisfatto del ritaglio finale?</translation>
    </message>
    <message>
        <source>How would you describe the operation in Vantorix?</source>
        <translation>Come descriveresti l&apos;uso di Vantorix?</translation>
    </message>
    <message>
        <source>Need helpful instructions</source>
        <translation>Servono istruzioni utili</translation>
    </message>
    <message>
        <source>Network error, please check your network connection</source>
        <translation>Errore di rete, controlla la connessione</translation>
    </message>
    <message>
        <source>Share any specific issues and suggestions for improvement.</source>
        <translation>Condividi eventuali problemi specifici e suggerimenti di miglioramento.</translation>
    </message>
    <message>
        <source>Share your email for quick contact (optional).</source>
        <translation>Condividi la tua email per un contatto rapido (facoltativo).</translation>
    </message>
    <message>
        <source>Smooth and efficient</source>
        <translation>Fluido ed efficiente</translation>
    </message>
    <message>
        <source>Specify your problem: (optional)</source>
        <translation>Descrivi il problema: (facoltativo)</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Grazie per il tuo feedback.</translation>
    </message>
    <message>
        <source>Unwanted background remained</source>
        <translation>È rimasto dello sfondo indesiderato</translation>
    </message>
    <message>
        <source>Your valuable feedback helps us improve the app and enhance your experience.</source>
        <translation>Il tuo prezioso feedback ci aiuta a migliorare l&apos;app e la tua esperienza.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Processing failed, please send the error information to technical support. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</source>
        <translation>Elaborazione non riuscita, invia le informazioni sull&apos;errore al supporto tecnico. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Processing failed, please try again or contact &lt;u&gt;technical support&lt;/u&gt;. &lt;font color=&apos;#FF5555&apos;&gt;[Error %1]&lt;/font&gt;</source>
        <translation>Elaborazione non riuscita, riprova o contatta il &lt;u&gt;supporto tecnico&lt;/u&gt;. &lt;font color=&apos;#FF5555&apos;&gt;[Errore %1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Processing failed, please try again or send the error information to technical support. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</source>
        <translation>Elaborazione non riuscita, riprova o invia le informazioni sull&apos;errore al supporto tecnico. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>RemoveBg</name>
    <message>
        <source>Delete Background for Clothes Image</source>
        <translation>Elimina lo sfondo dalle immagini di abbigliamento</translation>
    </message>
    <message>
        <source>Delete Background from Animal Picture Accurately</source>
        <translation>Elimina con precisione lo sfondo dalle foto di animali</translation>
    </message>
    <message>
        <source>Delete Complex Background from Car Image</source>
        <translation>Elimina sfondi complessi dalle immagini di auto</translation>
    </message>
    <message>
        <source>Generate image background</source>
        <translation>Genera sfondo dell&apos;immagine</translation>
    </message>
    <message>
        <source>Remove Background from Food Photo</source>
        <translation>Rimuovi lo sfondo dalle foto di cibo</translation>
    </message>
    <message>
        <source>Remove Background from Person Image</source>
        <translation>Rimuovi lo sfondo dalle foto di persone</translation>
    </message>
    <message>
        <source>Remove Background from Text and Logos</source>
        <translation>Rimuovi lo sfondo da testi e loghi</translation>
    </message>
    <message>
        <source>Remove Product Background in 1 Click</source>
        <translation>Rimuovi lo sfondo dei prodotti con 1 clic</translation>
    </message>
    <message>
        <source>Remove image background</source>
        <translation>Rimuovi lo sfondo dell&apos;immagine</translation>
    </message>
    <message>
        <source>Take Background out of Furniture Picture</source>
        <translation>Togli lo sfondo dalle foto di mobili</translation>
    </message>
</context>
<context>
    <name>RemoveMark</name>
    <message>
        <source>Erase Object from Image in Seconds</source>
        <translation>Cancella oggetti dalle immagini in pochi secondi</translation>
    </message>
    <message>
        <source>Erase People from Image in Seconds</source>
        <translation>Cancella persone dalle immagini in pochi secondi</translation>
    </message>
    <message>
        <source>Erase Text from Image in Seconds</source>
        <translation>Cancella testo dalle immagini in pochi secondi</translation>
    </message>
    <message>
        <source>Erase Watermark from Image in Seconds</source>
        <translation>Cancella filigrane dalle immagini in pochi secondi</translation>
    </message>
</context>
<context>
    <name>SettingsWarning</name>
    <message>
        <source>Vantorix cannot write to the folder %1. You can go on working, but your settings will not be kept when the program closes.</source>
        <translation>Vantorix non può scrivere nella cartella %1. Puoi continuare a lavorare, ma le impostazioni non verranno conservate alla chiusura.</translation>
    </message>
</context>
<context>
    <name>std_icon_button</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
</context>
<context>
    <name>CrashNotice</name>
    <message>
        <source>I&apos;m so sorry, but the program crashed.</source>
        <translation>Siamo spiacenti, ma il programma si è arrestato in modo anomalo.</translation>
    </message>
    <message>
        <source>dump file path: %1</source>
        <translation>Percorso del file di dump: %1</translation>
    </message>
    <message>
        <source>You can Email it to us.</source>
        <translation>Puoi inviarcelo via e-mail.</translation>
    </message>
</context>
<context>
    <name>LostOutputFolder</name>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The picture is saved in &quot;%2&quot; instead.</source>
        <translation>La cartella di destinazione &quot;%1&quot; non esiste più. L’immagine viene salvata in &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The pictures are saved in &quot;%2&quot; instead.</source>
        <translation>La cartella di destinazione &quot;%1&quot; non esiste più. Le immagini vengono salvate in &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The video is saved in &quot;%2&quot; instead.</source>
        <translation>La cartella di destinazione &quot;%1&quot; non esiste più. Il video viene salvato in &quot;%2&quot;.</translation>
    </message>
</context>
</TS>
