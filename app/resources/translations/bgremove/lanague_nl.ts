<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Batch_add_images_dlg</name>
    <message>
        <source>Selected</source>
        <translation>Geselecteerd</translation>
    </message>
    <message>
        <source>images</source>
        <translation>afbeeldingen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Bestand(en) toevoegen</translation>
    </message>
    <message>
        <source>Batch Background Changer</source>
        <translation>Achtergronden in batch wijzigen</translation>
    </message>
    <message>
        <source>Batch Background Remover</source>
        <translation>Achtergronden in batch verwijderen</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Afbeeldingsbestanden</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Ongeldig bestand.</translation>
    </message>
    <message>
        <source>The file size exceeds 40MB.</source>
        <translation>Het bestand is groter dan 40 MB.</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2 px.</source>
        <translation>De afbeeldingsresolutie is maximaal %1 x %2 px.</translation>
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
        <translation>Achtergronden in batch verwijderen</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Afbeeldingsbestanden</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>You can process up to %1 files simultaneously.If you have additional files to upload, please &lt;u&gt;contact us&lt;/u&gt; for assistance.</source>
        <translation>U kunt maximaal %1 bestanden tegelijk verwerken. Hebt u meer bestanden om te uploaden, &lt;u&gt;neem dan contact met ons op&lt;/u&gt;.</translation>
    </message>
</context>
<context>
    <name>Single_remove_bg_home_page</name>
    <message>
        <source>+ Add File</source>
        <translation>+ Bestand toevoegen</translation>
    </message>
    <message>
        <source>drop a file or paste &lt;a style=&apos;color: #128CF1&apos; href=&quot;#&quot;&gt;URL&lt;/a&gt; (Ctrl+V)</source>
        <translation>sleep een bestand hierheen of plak een &lt;a style=&apos;color: #128CF1&apos; href=&quot;#&quot;&gt;URL&lt;/a&gt; (Ctrl+V)</translation>
    </message>
    <message>
        <source>Recommendations for better cutout:</source>
        <translation>Aanbevelingen voor een betere uitsnede:</translation>
    </message>
    <message>
        <source>Image with a subject in focus (Try Selective Cutout function)</source>
        <translation>Afbeelding met het onderwerp scherp in beeld (probeer de functie Selectieve uitsnede)</translation>
    </message>
    <message>
        <source>Image with a sharp foreground and good lighting (&lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Learn more&gt;&lt;/a&gt;)</source>
        <translation>Afbeelding met een scherpe voorgrond en goede belichting (&lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Meer informatie&gt;&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>Recommendation for better cutout: Image with a subject in focus</source>
        <translation>Aanbeveling voor een betere uitsnede: afbeelding met het onderwerp scherp in beeld</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: #FFFFFF;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Learn more&gt;&lt;/a&gt;</source>
        <translation>&lt;a style=&apos;color: #FFFFFF;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Meer informatie&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Remove Background from People</source>
        <translation>Achtergrond bij personen verwijderen</translation>
    </message>
    <message>
        <source>Remove Background from Product</source>
        <translation>Achtergrond bij producten verwijderen</translation>
    </message>
    <message>
        <source>Remove Background from Logo/Stamp</source>
        <translation>Achtergrond bij logo/stempel verwijderen</translation>
    </message>
    <message>
        <source>Remove Background from Signature</source>
        <translation>Achtergrond bij handtekening verwijderen</translation>
    </message>
    <message>
        <source>Remove Background from Passport/ID Photo</source>
        <translation>Achtergrond bij pas-/identiteitsfoto verwijderen</translation>
    </message>
    <message>
        <source>Change Image Background</source>
        <translation>Achtergrond van afbeelding wijzigen</translation>
    </message>
    <message>
        <source>Generate Image Background</source>
        <translation>Achtergrond voor afbeelding genereren</translation>
    </message>
    <message>
        <source>Remove Background from Image</source>
        <translation>Achtergrond uit afbeelding verwijderen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Afbeeldingsbestanden</translation>
    </message>
    <message>
        <source>Invalid image URL, please use a valid URL.</source>
        <translation>Ongeldige afbeeldings-URL, gebruik een geldige URL.</translation>
    </message>
    <message>
        <source>Failed to download image from URL, please retry or use another one.</source>
        <translation>Downloaden van de afbeelding via de URL is mislukt, probeer het opnieuw of gebruik een andere.</translation>
    </message>
</context>
</TS>
