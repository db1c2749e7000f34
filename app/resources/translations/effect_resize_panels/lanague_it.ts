<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Image_bg_effect_wd</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombra</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Sfocatura</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Sharpen &amp; Soften</source>
        <translation>Nitidezza e morbidezza</translation>
    </message>
    <message>
        <source>Sharpen Image</source>
        <translation>Nitidezza immagine</translation>
    </message>
    <message>
        <source>Soften Edge</source>
        <translation>Ammorbidisci bordi</translation>
    </message>
    <message>
        <source>Lighting Effects</source>
        <translation>Effetti di luce</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
</context>
<context>
    <name>default_image_size_wd</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>image_size_change_wd</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Ridimensiona</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Dimension must be within 32px to 9,999px.</source>
        <translation>La dimensione deve essere compresa tra 32px e 9.999px.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>For Social Media</source>
        <translation>Per i social media</translation>
    </message>
    <message>
        <source>For E-Commerce</source>
        <translation>Per l'e-commerce</translation>
    </message>
    <message>
        <source>For ID Photo</source>
        <translation>Per fototessera</translation>
    </message>
    <message>
        <source>For Signature</source>
        <translation>Per firma</translation>
    </message>
    <message>
        <source>Dimension must be within 4mm to 846mm.</source>
        <translation>La dimensione deve essere compresa tra 4mm e 846mm.</translation>
    </message>
    <message>
        <source>Dimension must be within 0.2inch to 33inch.</source>
        <translation>La dimensione deve essere compresa tra 0.2inch e 33inch.</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>Sblocca proporzioni</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Blocca proporzioni</translation>
    </message>
    <message>
        <source>Reset size</source>
        <translation>Ripristina dimensioni</translation>
    </message>
</context>
</TS>
