<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Image_bg_effect_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schaduw</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Hoek</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Vervaging</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Dekking</translation>
    </message>
    <message>
        <source>Sharpen &amp; Soften</source>
        <translation>Scherpen &amp; verzachten</translation>
    </message>
    <message>
        <source>Sharpen Image</source>
        <translation>Afbeelding verscherpen</translation>
    </message>
    <message>
        <source>Soften Edge</source>
        <translation>Rand verzachten</translation>
    </message>
    <message>
        <source>Lighting Effects</source>
        <translation>Lichteffecten</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
</context>
<context>
    <name>default_image_size_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
</context>
<context>
    <name>image_size_change_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Formaat wijzigen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Voorinstelling</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>Dimension must be within 32px to 9,999px.</source>
        <translation>De afmeting moet tussen 32px en 9.999px liggen.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>For Social Media</source>
        <translation>Voor sociale media</translation>
    </message>
    <message>
        <source>For E-Commerce</source>
        <translation>Voor e-commerce</translation>
    </message>
    <message>
        <source>For ID Photo</source>
        <translation>Voor pasfoto</translation>
    </message>
    <message>
        <source>For Signature</source>
        <translation>Voor handtekening</translation>
    </message>
    <message>
        <source>Dimension must be within 4mm to 846mm.</source>
        <translation>De afmeting moet tussen 4mm en 846mm liggen.</translation>
    </message>
    <message>
        <source>Dimension must be within 0.2inch to 33inch.</source>
        <translation>De afmeting moet tussen 0.2inch en 33inch liggen.</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>Beeldverhouding ontgrendelen</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Beeldverhouding vergrendelen</translation>
    </message>
    <message>
        <source>Reset size</source>
        <translation>Grootte herstellen</translation>
    </message>
</context>
</TS>
