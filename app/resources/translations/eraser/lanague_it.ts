<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ImageBoard</name>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>Puoi selezionare al massimo 10 aree.</translation>
    </message>
</context>
<context>
    <name>ImageBoardClass</name>
    <message>
        <source>ImageBoard</source>
        <translation>ImageBoard</translation>
    </message>
</context>
<context>
    <name>ImagePainterClass</name>
    <message>
        <source>ImagePainter</source>
        <translation>ImagePainter</translation>
    </message>
</context>
<context>
    <name>ImageRemovePage</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>RemoveImageHomePage</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Erase Watermark from 
Image in Seconds</source>
        <translation>Cancella la filigrana dalle 
immagini in pochi secondi</translation>
    </message>
    <message>
        <source>+ Add file</source>
        <translation>+ Aggiungi file</translation>
    </message>
    <message>
        <source>or drop a file</source>
        <translation>o trascina un file qui</translation>
    </message>
    <message>
        <source>Supported formats:</source>
        <translation>Formati supportati:</translation>
    </message>
    <message>
        <source>PNG, JPEG, JPG, WebP, TIFF, BMP</source>
        <translation>PNG, JPEG, JPG, WebP, TIFF, BMP</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>File immagine</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
</context>
<context>
    <name>RemoveImageMarkPage</name>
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
        <source>AI module</source>
        <translation>Modulo IA</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Riconoscimento del testo</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Strumento</translation>
    </message>
    <message>
        <source>Brush Size</source>
        <translation>Dimensione pennello</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Cancella</translation>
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
        <source>Brush</source>
        <translation>Pennello</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>① • Use "Brush" to precisely smudge irregular parts.</source>
        <translation>① • Usa «Pennello» per coprire con precisione le parti irregolari.</translation>
    </message>
    <message>
        <source>     • Use "Rectangle" to quickly cover unwanted areas.</source>
        <translation>     • Usa «Rettangolo» per coprire rapidamente le aree indesiderate.</translation>
    </message>
    <message>
        <source>② • Click "Erase" to remove the selected areas.</source>
        <translation>② • Fai clic su «Cancella» per rimuovere le aree selezionate.</translation>
    </message>
    <message>
        <source>The AI module recognises what you mark and fills it in from its surroundings automatically.</source>
        <translation>Il modulo IA riconosce ciò che segni e lo riempie automaticamente con ciò che lo circonda.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>Move Image</source>
        <translation>Sposta immagine</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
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
        <source>The file size is up to %1MB.</source>
        <translation>Le dimensioni del file non possono superare %1 MB.</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2px.</source>
        <translation>La risoluzione massima dell'immagine è %1 x %2 px.</translation>
    </message>
    <message>
        <source>The file size exceeds %1MB.</source>
        <translation>Il file supera %1 MB.</translation>
    </message>
    <message>
        <source>The file resolution exceeds %1 x %2px.</source>
        <translation>La risoluzione supera %1 x %2 px.</translation>
    </message>
    <message>
        <source>Network error, please try again.</source>
        <translation>Errore di rete, riprova.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>Operazione non riuscita per spazio su disco insufficiente.</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>Congratulazioni! Il file è stato esportato correttamente.</translation>
    </message>
    <message>
        <source>The file could not be written to %1.</source>
        <translation>Impossibile scrivere il file in %1.</translation>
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
        <source>Image Files</source>
        <translation>File immagine</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>Ci sono modifiche non salvate. Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>This feature is currently under maintenance.</source>
        <translation>Questa funzione è in manutenzione.</translation>
    </message>
</context>
</TS>