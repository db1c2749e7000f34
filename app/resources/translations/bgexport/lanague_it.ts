<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Select color</source>
        <translation>Seleziona colore</translation>
    </message>
    <message>
        <source>Is the current process working as well as you expected?</source>
        <translation>Il processo attuale funziona bene come si aspettava?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>Operazione non riuscita per spazio su disco insufficiente.</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>Congratulazioni! Il file è stato esportato correttamente.</translation>
    </message>
</context>
<context>
    <name>CutoutExport</name>
    <message>
        <source>The picture could not be saved: the folder %1 cannot be written. Choose another output folder in Settings.</source>
        <translation>Impossibile salvare l'immagine: non è possibile scrivere nella cartella %1. Scegli un'altra cartella di output nelle Impostazioni.</translation>
    </message>
</context>
</TS>
