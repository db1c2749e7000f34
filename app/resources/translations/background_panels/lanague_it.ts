<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>PhotoListItem</name>
    <message>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
</context>
<context>
    <name>StdPlainTxtSearchWd</name>
    <message>
        <source>Custom Background</source>
        <translation>Sfondo personalizzato</translation>
    </message>
    <message>
        <source>Describe your background</source>
        <translation>Descrivi il tuo sfondo</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Generate More</source>
        <translation>Genera altri</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Errore di rete</translation>
    </message>
    <message>
        <source>Describe the scene you want in a few words, and AI will paint two new backgrounds for your image with each press.</source>
        <translation>Descrivi in poche parole la scena che desideri e l’IA dipingerà due nuovi sfondi per la tua immagine a ogni clic.</translation>
    </message>
</context>
<context>
    <name>image_bg_change_wd</name>
    <message>
        <source>Search Backgrounds</source>
        <translation>Cerca sfondi</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>No related backgrounds yet</source>
        <translation>Ancora nessuno sfondo correlato</translation>
    </message>
    <message>
        <source>Rate this result:</source>
        <translation>Valuta questo risultato:</translation>
    </message>
    <message>
        <source>Currently no results found</source>
        <translation>Al momento nessun risultato trovato</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>The search failed. Please search again.</source>
        <translation>La ricerca non è riuscita. Riprova la ricerca.</translation>
    </message>
</context>
</TS>
