<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Image_bg_effect_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Sharpen &amp; Soften</source>
        <translation>Enfocar y suavizar</translation>
    </message>
    <message>
        <source>Sharpen Image</source>
        <translation>Enfocar imagen</translation>
    </message>
    <message>
        <source>Soften Edge</source>
        <translation>Suavizar borde</translation>
    </message>
    <message>
        <source>Lighting Effects</source>
        <translation>Efectos de iluminación</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
</context>
<context>
    <name>default_image_size_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>image_size_change_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predefinido</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Dimension must be within 32px to 9,999px.</source>
        <translation>La dimensión debe estar entre 32px y 9.999px.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>For Social Media</source>
        <translation>Para redes sociales</translation>
    </message>
    <message>
        <source>For E-Commerce</source>
        <translation>Para comercio electrónico</translation>
    </message>
    <message>
        <source>For ID Photo</source>
        <translation>Para foto de carné</translation>
    </message>
    <message>
        <source>For Signature</source>
        <translation>Para firma</translation>
    </message>
    <message>
        <source>Dimension must be within 4mm to 846mm.</source>
        <translation>La dimensión debe estar entre 4mm y 846mm.</translation>
    </message>
    <message>
        <source>Dimension must be within 0.2inch to 33inch.</source>
        <translation>La dimensión debe estar entre 0.2inch y 33inch.</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>Desbloquear relación de aspecto</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Bloquear relación de aspecto</translation>
    </message>
    <message>
        <source>Reset size</source>
        <translation>Restablecer tamaño</translation>
    </message>
</context>
</TS>
