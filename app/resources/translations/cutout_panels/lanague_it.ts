<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Ai_recognition_wd</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Switch AI Modes</source>
        <translation>Cambia modalità IA</translation>
    </message>
    <message>
        <source>Mode I</source>
        <translation>Modalità I</translation>
    </message>
    <message>
        <source>Mode II</source>
        <translation>Modalità II</translation>
    </message>
    <message>
        <source>Remove Mode</source>
        <translation>Modalità di rimozione</translation>
    </message>
    <message>
        <source>Erase Mode</source>
        <translation>Modalità di cancellazione</translation>
    </message>
    <message>
        <source>Each AI tool excels with specific images due to unique learning models and training sets. Switch modes for optimal cutouts.</source>
        <translation>Ogni strumento IA eccelle con determinate immagini grazie a modelli e dati di addestramento propri. Cambia modalità per il ritaglio migliore.</translation>
    </message>
    <message>
        <source>The effects of removing watermarks vary from different modes. In Mode II, the edited area looks smoother.</source>
        <translation>Il risultato della rimozione delle filigrane varia in base alla modalità. Nella Modalità II l'area modificata appare più uniforme.</translation>
    </message>
</context>
<context>
    <name>Local_Matting_wd</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Selective Cutout</source>
        <translation>Ritaglio selettivo</translation>
    </message>
    <message>
        <source>Start Crop</source>
        <translation>Inizia ritaglio</translation>
    </message>
    <message>
        <source>For precise cutout, crop the specific part of the image you want to keep. The tool will then erase the surrounding background.</source>
        <translation>Per un ritaglio preciso, ritaglia la parte dell'immagine da conservare. Lo strumento cancellerà poi lo sfondo circostante.</translation>
    </message>
</context>
<context>
    <name>Manually_edit_wd</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Erase &amp; Restore</source>
        <translation>Cancella e ripristina</translation>
    </message>
    <message>
        <source>- Erase</source>
        <translation>- Cancella</translation>
    </message>
    <message>
        <source>+ Restore</source>
        <translation>+ Ripristina</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pennello</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Riquadro</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Brush Size</source>
        <translation>Dimensione pennello</translation>
    </message>
    <message>
        <source>Auto recognition</source>
        <translation>Riconoscimento automatico</translation>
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
        <source>Simply draw a few strokes over the items you want to remove or keep (precision is not required), and the tool will recognize and process it automatically.</source>
        <translation>Traccia qualche pennellata sugli elementi da rimuovere o mantenere (non serve precisione): lo strumento li riconosce e li elabora automaticamente.</translation>
    </message>
</context>
</TS>