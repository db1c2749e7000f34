<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>Image_bg_effect_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Skugga</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Avstånd</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Vinkel</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Oskärpa</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacitet</translation>
    </message>
    <message>
        <source>Sharpen &amp; Soften</source>
        <translation>Skärpa och mjuka upp</translation>
    </message>
    <message>
        <source>Sharpen Image</source>
        <translation>Skärp bilden</translation>
    </message>
    <message>
        <source>Soften Edge</source>
        <translation>Mjuka upp kanter</translation>
    </message>
    <message>
        <source>Lighting Effects</source>
        <translation>Ljuseffekter</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Ljusstyrka</translation>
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
        <translation>Formulär</translation>
    </message>
</context>
<context>
    <name>image_size_change_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Ändra storlek</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Anpassad</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Förinställning</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredd</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höjd</translation>
    </message>
    <message>
        <source>Dimension must be within 32px to 9,999px.</source>
        <translation>Måttet måste vara mellan 32px och 9 999px.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>For Social Media</source>
        <translation>För sociala medier</translation>
    </message>
    <message>
        <source>For E-Commerce</source>
        <translation>För e-handel</translation>
    </message>
    <message>
        <source>For ID Photo</source>
        <translation>För ID-foto</translation>
    </message>
    <message>
        <source>For Signature</source>
        <translation>För signatur</translation>
    </message>
    <message>
        <source>Dimension must be within 4mm to 846mm.</source>
        <translation>Måttet måste vara mellan 4mm och 846mm.</translation>
    </message>
    <message>
        <source>Dimension must be within 0.2inch to 33inch.</source>
        <translation>Måttet måste vara mellan 0.2inch och 33inch.</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>Lås upp bildförhållande</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Lås bildförhållande</translation>
    </message>
    <message>
        <source>Reset size</source>
        <translation>Återställ storlek</translation>
    </message>
</context>
</TS>
