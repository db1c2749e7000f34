<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Batch_add_images_dlg</name>
    <message>
        <source>Selected</source>
        <translation>Selezionate</translation>
    </message>
    <message>
        <source>images</source>
        <translation>immagini</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Batch Background Changer</source>
        <translation>Cambio sfondo in batch</translation>
    </message>
    <message>
        <source>Batch Background Remover</source>
        <translation>Rimozione sfondo in batch</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Scegli</translation>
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
        <source>The file size exceeds 40MB.</source>
        <translation>Il file supera i 40 MB.</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2 px.</source>
        <translation>La risoluzione massima dell&apos;immagine è %1 x %2 px.</translation>
    </message>
</context>
<context>
    <name>ImageBgRemoveHomePage</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Batch Background Remover</source>
        <translation>Rimozione sfondo in batch</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>File immagine</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>You can process up to %1 files simultaneously.If you have additional files to upload, please &lt;u&gt;contact us&lt;/u&gt; for assistance.</source>
        <translation>Puoi elaborare fino a %1 file contemporaneamente. Se hai altri file da caricare, &lt;u&gt;contattaci&lt;/u&gt; per assistenza.</translation>
    </message>
</context>
<context>
    <name>Single_remove_bg_home_page</name>
    <message>
        <source>+ Add File</source>
        <translation>+ Aggiungi file</translation>
    </message>
    <message>
        <source>drop a file or paste &lt;a style=&apos;color: #128CF1&apos; href=&quot;#&quot;&gt;URL&lt;/a&gt; (Ctrl+V)</source>
        <translation>trascina un file o incolla un &lt;a style=&apos;color: #128CF1&apos; href=&quot;#&quot;&gt;URL&lt;/a&gt; (Ctrl+V)</translation>
    </message>
    <message>
        <source>Recommendations for better cutout:</source>
        <translation>Consigli per un ritaglio migliore:</translation>
    </message>
    <message>
        <source>Image with a subject in focus (Try Selective Cutout function)</source>
        <translation>Immagine con il soggetto a fuoco (prova la funzione Ritaglio selettivo)</translation>
    </message>
    <message>
        <source>Image with a sharp foreground and good lighting (&lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Learn more&gt;&lt;/a&gt;)</source>
        <translation>Immagine con primo piano nitido e buona illuminazione (&lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Scopri di più&gt;&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>Recommendation for better cutout: Image with a subject in focus</source>
        <translation>Consiglio per un ritaglio migliore: immagine con il soggetto a fuoco</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: #FFFFFF;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Learn more&gt;&lt;/a&gt;</source>
        <translation>&lt;a style=&apos;color: #FFFFFF;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Scopri di più&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Remove Background from People</source>
        <translation>Rimuovi lo sfondo dalle persone</translation>
    </message>
    <message>
        <source>Remove Background from Product</source>
        <translation>Rimuovi lo sfondo dai prodotti</translation>
    </message>
    <message>
        <source>Remove Background from Logo/Stamp</source>
        <translation>Rimuovi lo sfondo da logo/timbro</translation>
    </message>
    <message>
        <source>Remove Background from Signature</source>
        <translation>Rimuovi lo sfondo dalla firma</translation>
    </message>
    <message>
        <source>Remove Background from Passport/ID Photo</source>
        <translation>Rimuovi lo sfondo da foto per passaporto/documento</translation>
    </message>
    <message>
        <source>Change Image Background</source>
        <translation>Cambia lo sfondo dell&apos;immagine</translation>
    </message>
    <message>
        <source>Generate Image Background</source>
        <translation>Genera lo sfondo dell&apos;immagine</translation>
    </message>
    <message>
        <source>Remove Background from Image</source>
        <translation>Rimuovi lo sfondo dall&apos;immagine</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>File immagine</translation>
    </message>
    <message>
        <source>Invalid image URL, please use a valid URL.</source>
        <translation>URL dell&apos;immagine non valido, usa un URL valido.</translation>
    </message>
    <message>
        <source>Failed to download image from URL, please retry or use another one.</source>
        <translation>Impossibile scaricare l&apos;immagine dall&apos;URL, riprova o usane un altro.</translation>
    </message>
</context>
</TS>
