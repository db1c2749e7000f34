<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>DetailWindow</name>
    <message>
        <source>Are you sure you want to leave the current page to view the download task?</source>
        <translation>Vuoi davvero lasciare la pagina corrente per visualizzare l&apos;attività di download?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni su</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centro assistenza</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contattaci</translation>
    </message>
    <message>
        <source>Your password is not remembered: no secret store (keyring) runs on this desktop.</source>
        <translation>La password non viene ricordata: su questo desktop non è attivo alcun archivio segreti (portachiavi).</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Guida e supporto</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centro assistenza</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>Manual Service</source>
        <translation>Servizio manuale</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Chi siamo</translation>
    </message>
    <message>
        <source>The manual service offers a considerate solution for your needs. Do you want to try it?</source>
        <translation>Il servizio manuale offre una soluzione attenta alle tue esigenze. Vuoi provarlo?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>The program is still running. Do you want to close it?</source>
        <translation>Il programma è ancora in esecuzione. Vuoi chiuderlo?</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>Ci sono modifiche non salvate. Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>No web browser could be started. Please open %1 in a browser.</source>
        <translation>Impossibile avviare un browser web. Apri %1 in un browser.</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
</context>
<context>
    <name>NewLoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source> Boost Speed</source>
        <translation> Accelera</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Elaborazione</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Elaborazione...</translation>
    </message>
    <message>
        <source>File uploading, please wait.</source>
        <translation>Caricamento del file, attendere.</translation>
    </message>
    <message>
        <source>If the file is too big, the process will take several minutes. </source>
        <translation>Se il file è molto grande, l'operazione richiederà alcuni minuti. </translation>
    </message>
    <message>
        <source> Speeding up... </source>
        <translation> Accelerazione... </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Note: Low GPU memory may cause the thumbnail to appear black, but don't worry - the final export will be perfect.</source>
        <translation>Nota: con poca memoria GPU la miniatura può apparire nera, ma l'esportazione finale sarà perfetta.</translation>
    </message>
    <message>
        <source>Note: High memory usage is slowing down the export process. Close other programs to speed it up.</source>
        <translation>Nota: l'elevato uso di memoria rallenta l'esportazione. Chiudi altri programmi per velocizzarla.</translation>
    </message>
</context>
<context>
    <name>ImageSettingDialog</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>PNG (Bigger file size, transparency is saved)</source>
        <translation>PNG (file più grande, trasparenza mantenuta)</translation>
    </message>
    <message>
        <source>JPG (Smaller file size, transparency is not saved)</source>
        <translation>JPG (file più piccolo, trasparenza non mantenuta)</translation>
    </message>
    <message>
        <source>SVG (No loss of quality, transparency is saved)</source>
        <translation>SVG (nessuna perdita di qualità, trasparenza mantenuta)</translation>
    </message>
    <message>
        <source>BMP (Transparency is not saved)</source>
        <translation>BMP (trasparenza non mantenuta)</translation>
    </message>
    <message>
        <source>TIFF (Suitable for HD pictures, transparency is saved)</source>
        <translation>TIFF (adatto a immagini HD, trasparenza mantenuta)</translation>
    </message>
    <message>
        <source>Source File</source>
        <translation>File di origine</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Cambia posizione del file</translation>
    </message>
    <message>
        <source>The specified path does not exist.</source>
        <translation>Il percorso specificato non esiste.</translation>
    </message>
</context>
<context>
    <name>video_setting_dialog</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Source File</source>
        <translation>File di origine</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <source>MP4 (High-definition video)</source>
        <translation>MP4 (video ad alta definizione)</translation>
    </message>
    <message>
        <source>MOV (Best for Apple devices)</source>
        <translation>MOV (ideale per dispositivi Apple)</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Cambia posizione del file</translation>
    </message>
    <message>
        <source>The specified path does not exist.</source>
        <translation>Il percorso specificato non esiste.</translation>
    </message>
</context>
<context>
    <name>OpenImageUrlWd</name>
    <message>
        <source>Please paste the image URL</source>
        <translation>Incolla l'URL dell'immagine</translation>
    </message>
    <message>
        <source>Paste only one image URL</source>
        <translation>Incolla un solo URL di immagine</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Please paste a web address starting with http:// or https://.</source>
        <translation>Incolla un indirizzo web che inizi con http:// o https://.</translation>
    </message>
</context>
</TS>
