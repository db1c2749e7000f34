<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Batch_add_images_dlg</name>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Datei(en) hinzufügen</translation>
    </message>
    <message>
        <source>Batch Background Changer</source>
        <translation>Hintergrund im Stapel ändern</translation>
    </message>
    <message>
        <source>Batch Background Remover</source>
        <translation>Hintergrund im Stapel entfernen</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Bilddateien</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Ungültige Datei.</translation>
    </message>
    <message>
        <source>The file size exceeds 40MB.</source>
        <translation>Die Datei ist größer als 40 MB.</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2 px.</source>
        <translation>Die Bildauflösung darf höchstens %1 x %2 px betragen.</translation>
    </message>
</context>
<context>
    <name>ImageBgRemoveHomePage</name>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Batch Background Remover</source>
        <translation>Hintergrund im Stapel entfernen</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Bilddateien</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>You can process up to %1 files simultaneously.If you have additional files to upload, please &lt;u&gt;contact us&lt;/u&gt; for assistance.</source>
        <translation>Sie können bis zu %1 Dateien gleichzeitig bearbeiten. Wenn Sie weitere Dateien hochladen möchten, &lt;u&gt;kontaktieren Sie uns&lt;/u&gt; bitte.</translation>
    </message>
</context>
<context>
    <name>Single_remove_bg_home_page</name>
    <message>
        <source>+ Add File</source>
        <translation>+ Datei hinzufügen</translation>
    </message>
    <message>
        <source>drop a file or paste &lt;a style=&apos;color: #128CF1&apos; href=&quot;#&quot;&gt;URL&lt;/a&gt; (Ctrl+V)</source>
        <translation>Datei hierher ziehen oder &lt;a style=&apos;color: #128CF1&apos; href=&quot;#&quot;&gt;URL&lt;/a&gt; einfügen (Strg+V)</translation>
    </message>
    <message>
        <source>Recommendations for better cutout:</source>
        <translation>Empfehlungen für ein besseres Freistellen:</translation>
    </message>
    <message>
        <source>Image with a subject in focus (Try Selective Cutout function)</source>
        <translation>Bild mit scharf gestelltem Motiv (probieren Sie die Funktion Selektives Freistellen)</translation>
    </message>
    <message>
        <source>Image with a sharp foreground and good lighting (&lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Learn more&gt;&lt;/a&gt;)</source>
        <translation>Bild mit scharfem Vordergrund und guter Beleuchtung (&lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Mehr erfahren&gt;&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>Recommendation for better cutout: Image with a subject in focus</source>
        <translation>Empfehlung für ein besseres Freistellen: Bild mit scharf gestelltem Motiv</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: #FFFFFF;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Learn more&gt;&lt;/a&gt;</source>
        <translation>&lt;a style=&apos;color: #FFFFFF;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Mehr erfahren&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Remove Background from People</source>
        <translation>Hintergrund bei Personen entfernen</translation>
    </message>
    <message>
        <source>Remove Background from Product</source>
        <translation>Hintergrund bei Produkten entfernen</translation>
    </message>
    <message>
        <source>Remove Background from Logo/Stamp</source>
        <translation>Hintergrund bei Logo/Stempel entfernen</translation>
    </message>
    <message>
        <source>Remove Background from Signature</source>
        <translation>Hintergrund bei Unterschriften entfernen</translation>
    </message>
    <message>
        <source>Remove Background from Passport/ID Photo</source>
        <translation>Hintergrund bei Pass-/Ausweisfotos entfernen</translation>
    </message>
    <message>
        <source>Change Image Background</source>
        <translation>Bildhintergrund ändern</translation>
    </message>
    <message>
        <source>Generate Image Background</source>
        <translation>Bildhintergrund erzeugen</translation>
    </message>
    <message>
        <source>Remove Background from Image</source>
        <translation>Hintergrund aus Bild entfernen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Bilddateien</translation>
    </message>
    <message>
        <source>Invalid image URL, please use a valid URL.</source>
        <translation>Ungültige Bild-URL. Bitte verwenden Sie eine gültige URL.</translation>
    </message>
    <message>
        <source>Failed to download image from URL, please retry or use another one.</source>
        <translation>Das Bild konnte nicht von der URL heruntergeladen werden. Bitte erneut versuchen oder eine andere verwenden.</translation>
    </message>
</context>
</TS>
