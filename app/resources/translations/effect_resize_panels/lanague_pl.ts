<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Image_bg_effect_wd</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Cień</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Odległość</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kąt</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Rozmycie</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Krycie</translation>
    </message>
    <message>
        <source>Sharpen &amp; Soften</source>
        <translation>Ostrość i zmiękczanie</translation>
    </message>
    <message>
        <source>Sharpen Image</source>
        <translation>Wyostrz obraz</translation>
    </message>
    <message>
        <source>Soften Edge</source>
        <translation>Zmiękcz krawędź</translation>
    </message>
    <message>
        <source>Lighting Effects</source>
        <translation>Efekty oświetlenia</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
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
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>image_size_change_wd</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Zmień rozmiar</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Dimension must be within 32px to 9,999px.</source>
        <translation>Wymiar musi mieścić się w zakresie od 32px do 9 999px.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>For Social Media</source>
        <translation>Do mediów społecznościowych</translation>
    </message>
    <message>
        <source>For E-Commerce</source>
        <translation>Do e-commerce</translation>
    </message>
    <message>
        <source>For ID Photo</source>
        <translation>Do zdjęcia legitymacyjnego</translation>
    </message>
    <message>
        <source>For Signature</source>
        <translation>Do podpisu</translation>
    </message>
    <message>
        <source>Dimension must be within 4mm to 846mm.</source>
        <translation>Wymiar musi mieścić się w zakresie od 4mm do 846mm.</translation>
    </message>
    <message>
        <source>Dimension must be within 0.2inch to 33inch.</source>
        <translation>Wymiar musi mieścić się w zakresie od 0.2inch do 33inch.</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>Odblokuj proporcje</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Zablokuj proporcje</translation>
    </message>
    <message>
        <source>Reset size</source>
        <translation>Resetuj rozmiar</translation>
    </message>
</context>
</TS>
