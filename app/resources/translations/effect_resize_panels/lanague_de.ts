<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Image_bg_effect_wd</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Sharpen &amp; Soften</source>
        <translation>Schärfen/Weichzeichnen</translation>
    </message>
    <message>
        <source>Sharpen Image</source>
        <translation>Bild schärfen</translation>
    </message>
    <message>
        <source>Soften Edge</source>
        <translation>Kante weichzeichnen</translation>
    </message>
    <message>
        <source>Lighting Effects</source>
        <translation>Lichteffekte</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
</context>
<context>
    <name>default_image_size_wd</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>image_size_change_wd</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Dimension must be within 32px to 9,999px.</source>
        <translation>Die Größe muss zwischen 32px und 9.999px liegen.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>For Social Media</source>
        <translation>Für soziale Medien</translation>
    </message>
    <message>
        <source>For E-Commerce</source>
        <translation>Für E-Commerce</translation>
    </message>
    <message>
        <source>For ID Photo</source>
        <translation>Für Passfotos</translation>
    </message>
    <message>
        <source>For Signature</source>
        <translation>Für Unterschriften</translation>
    </message>
    <message>
        <source>Dimension must be within 4mm to 846mm.</source>
        <translation>Die Größe muss zwischen 4mm und 846mm liegen.</translation>
    </message>
    <message>
        <source>Dimension must be within 0.2inch to 33inch.</source>
        <translation>Die Größe muss zwischen 0.2inch und 33inch liegen.</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>Seitenverhältnis freigeben</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Seitenverhältnis sperren</translation>
    </message>
    <message>
        <source>Reset size</source>
        <translation>Größe zurücksetzen</translation>
    </message>
</context>
</TS>
