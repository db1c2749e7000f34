<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AddHomePage</name>
    <message>
        <source>Video/Image Files</source>
        <translation>File video/immagine</translation>
    </message>
    <message>
        <source>Add Watermark to Image or Video</source>
        <translation>Aggiungi una filigrana a immagini o video</translation>
    </message>
    <message>
        <source>PNG, JPEG, JPG, WebP, TIFF, BMP, MP4, MOV, AVI, MKV</source>
        <translation>PNG, JPEG, JPG, WebP, TIFF, BMP, MP4, MOV, AVI, MKV</translation>
    </message>
</context>
<context>
    <name>ContainerWd</name>
    <message>
        <source>Invalid file.</source>
        <translation>File non valido.</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>Puoi selezionare al massimo 10 aree.</translation>
    </message>
</context>
<context>
    <name>EditPropertyPage</name>
    <message>
        <source>Add text</source>
        <translation>Aggiungi testo</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>Aggiungi immagine</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>File immagine</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>File non valido.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Il formato non è supportato.</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>Il file è stato eliminato!</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>L&apos;elaborazione non è riuscita per spazio su disco insufficiente.</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>Congratulazioni! Il file è stato esportato correttamente.</translation>
    </message>
</context>
<context>
    <name>ImagePropertyPage</name>
    <message>
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
</context>
<context>
    <name>MPVPlayer</name>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
</context>
<context>
    <name>PlayerWd</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Riproduci / Pausa</translation>
    </message>
    <message>
        <source>Backward 5s</source>
        <translation>Indietro di 5 s</translation>
    </message>
    <message>
        <source>Forward 5s</source>
        <translation>Avanti di 5 s</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Il formato non è supportato.</translation>
    </message>
    <message>
        <source>This video could not be read completely. It can still be played, but no watermark can be placed on it or exported.</source>
        <translation>Non è stato possibile leggere completamente questo video. Può ancora essere riprodotto, ma non è possibile inserirvi una filigrana né esportarlo.</translation>
    </message>
</context>
<context>
    <name>RemoveHomePage</name>
    <message>
        <source>Video Files (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</source>
        <translation>File video (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Il formato non è supportato.</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>File non valido.</translation>
    </message>
    <message>
        <source>Erase Watermark from 
Video in 1 Click</source>
        <translation>Rimuovi la filigrana 
dal video con un clic</translation>
    </message>
    <message>
        <source>MP4, MOV, AVI, MKV</source>
        <translation>MP4, MOV, AVI, MKV</translation>
    </message>
</context>
<context>
    <name>RemoveVideoMarkPage</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ Aggiungi file</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>Strumento:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>Ci sono modifiche non salvate. Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>You have unsaved changes that will be lost if you decide to continue.</source>
        <translation>Ci sono modifiche non salvate che andranno perse se continui.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Video Files (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</source>
        <translation>File video (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>L&apos;elaborazione non è riuscita per spazio su disco insufficiente.</translation>
    </message>
    <message>
        <source>The video has been deleted!</source>
        <translation>Il video è stato eliminato!</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>Congratulazioni! Il file è stato esportato correttamente.</translation>
    </message>
</context>
<context>
    <name>TextPropertyPage</name>
    <message>
        <source>Font:</source>
        <translation>Carattere:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Allinea:</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Trasparenza:</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>Seleziona colore</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Allinea a destra</translation>
    </message>
</context>
<context>
    <name>VideoHomePage</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>+ Add file</source>
        <translation>+ Aggiungi file</translation>
    </message>
    <message>
        <source>or drop a file</source>
        <translation>o trascina qui un file</translation>
    </message>
    <message>
        <source>Supported formats:</source>
        <translation>Formati supportati:</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
</context>
<context>
    <name>VideoRemovePage</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>File non valido.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Il formato non è supportato.</translation>
    </message>
</context>
<context>
    <name>AddVideoMarkPage</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ Aggiungi file</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>File non valido.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Il formato non è supportato.</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>Puoi selezionare al massimo 10 aree.</translation>
    </message>
    <message>
        <source>You have unsaved changes that will be lost if you decide to continue.</source>
        <translation>Ci sono modifiche non salvate che andranno perse se continui.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Video/Image Files</source>
        <translation>File video/immagine</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>Ci sono modifiche non salvate. Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2px.</source>
        <translation>La risoluzione massima dell'immagine è %1 x %2 px.</translation>
    </message>
</context>
<context>
    <name>VideoAddPage</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>ExportLengthCheck</name>
    <message>
        <source>The file has been exported, but it is shorter than the source video (%1 of %2). The source file may be incomplete or damaged.</source>
        <translation>Il file è stato esportato, ma è più corto del video di origine (%1 di %2). Il file di origine potrebbe essere incompleto o danneggiato.</translation>
    </message>
</context>
<context>
    <name>VideoExportFailure</name>
    <message>
        <source>The video cannot be saved: the output folder &quot;%1&quot; cannot be written to.</source>
        <translation>Impossibile salvare il video: non è possibile scrivere nella cartella di output “%1”.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; was moved or removed, so the export was stopped.</source>
        <translation>La cartella di output “%1” è stata spostata o rimossa, quindi l’esportazione è stata interrotta.</translation>
    </message>
</context>
<context>
    <name>VideoExportLeave</name>
    <message>
        <source>An export is running. Leaving stops the export, and your unsaved changes will be lost. Are you sure you want to leave?</source>
        <translation>È in corso un’esportazione. Uscendo, l’esportazione si interrompe e le modifiche non salvate andranno perse. Vuoi davvero uscire?</translation>
    </message>
</context>
</TS>
