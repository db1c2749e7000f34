<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>Batch_add_images_dlg</name>
    <message>
        <source>Selected</source>
        <translation>Valda</translation>
    </message>
    <message>
        <source>images</source>
        <translation>bilder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Lägg till fil(er)</translation>
    </message>
    <message>
        <source>Batch Background Changer</source>
        <translation>Byt bakgrund i omgångar</translation>
    </message>
    <message>
        <source>Batch Background Remover</source>
        <translation>Ta bort bakgrund i omgångar</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Bildfiler</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Ogiltig fil.</translation>
    </message>
    <message>
        <source>The file size exceeds 40MB.</source>
        <translation>Filen är större än 40 MB.</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2 px.</source>
        <translation>Bildens upplösning får vara högst %1 x %2 px.</translation>
    </message>
</context>
<context>
    <name>ImageBgRemoveHomePage</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Batch Background Remover</source>
        <translation>Ta bort bakgrund i omgångar</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Bildfiler</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>You can process up to %1 files simultaneously.If you have additional files to upload, please &lt;u&gt;contact us&lt;/u&gt; for assistance.</source>
        <translation>Du kan bearbeta upp till %1 filer samtidigt. Om du har fler filer att ladda upp, &lt;u&gt;kontakta oss&lt;/u&gt; för hjälp.</translation>
    </message>
</context>
<context>
    <name>Single_remove_bg_home_page</name>
    <message>
        <source>+ Add File</source>
        <translation>+ Lägg till fil</translation>
    </message>
    <message>
        <source>drop a file or paste &lt;a style=&apos;color: #128CF1&apos; href=&quot;#&quot;&gt;URL&lt;/a&gt; (Ctrl+V)</source>
        <translation>släpp en fil eller klistra in en &lt;a style=&apos;color: #128CF1&apos; href=&quot;#&quot;&gt;URL&lt;/a&gt; (Ctrl+V)</translation>
    </message>
    <message>
        <source>Recommendations for better cutout:</source>
        <translation>Rekommendationer för bättre frilägging:</translation>
    </message>
    <message>
        <source>Image with a subject in focus (Try Selective Cutout function)</source>
        <translation>Bild med motivet i fokus (prova funktionen Selektiv frilägging)</translation>
    </message>
    <message>
        <source>Image with a sharp foreground and good lighting (&lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Learn more&gt;&lt;/a&gt;)</source>
        <translation>Bild med skarp förgrund och bra ljus (&lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Läs mer&gt;&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>Recommendation for better cutout: Image with a subject in focus</source>
        <translation>Rekommendation för bättre frilägging: bild med motivet i fokus</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: #FFFFFF;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Learn more&gt;&lt;/a&gt;</source>
        <translation>&lt;a style=&apos;color: #FFFFFF;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Läs mer&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Remove Background from People</source>
        <translation>Ta bort bakgrunden från personer</translation>
    </message>
    <message>
        <source>Remove Background from Product</source>
        <translation>Ta bort bakgrunden från produkter</translation>
    </message>
    <message>
        <source>Remove Background from Logo/Stamp</source>
        <translation>Ta bort bakgrunden från logotyp/stämpel</translation>
    </message>
    <message>
        <source>Remove Background from Signature</source>
        <translation>Ta bort bakgrunden från namnteckning</translation>
    </message>
    <message>
        <source>Remove Background from Passport/ID Photo</source>
        <translation>Ta bort bakgrunden från pass-/ID-foto</translation>
    </message>
    <message>
        <source>Change Image Background</source>
        <translation>Byt bildens bakgrund</translation>
    </message>
    <message>
        <source>Generate Image Background</source>
        <translation>Skapa bildbakgrund</translation>
    </message>
    <message>
        <source>Remove Background from Image</source>
        <translation>Ta bort bakgrunden från bild</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Bildfiler</translation>
    </message>
    <message>
        <source>Invalid image URL, please use a valid URL.</source>
        <translation>Ogiltig bild-URL, använd en giltig URL.</translation>
    </message>
    <message>
        <source>Failed to download image from URL, please retry or use another one.</source>
        <translation>Det gick inte att hämta bilden från URL:en, försök igen eller använd en annan.</translation>
    </message>
</context>
</TS>
