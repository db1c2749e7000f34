<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Image_bg_effect_wd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Sharpen &amp; Soften</source>
        <translation>Sharpen &amp; Soften</translation>
    </message>
    <message>
        <source>Sharpen Image</source>
        <translation>Sharpen Image</translation>
    </message>
    <message>
        <source>Soften Edge</source>
        <translation>Soften Edge</translation>
    </message>
    <message>
        <source>Lighting Effects</source>
        <translation>Lighting Effects</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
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
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>image_size_change_wd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Resize</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Dimension must be within 32px to 9,999px.</source>
        <translation>Dimension must be within 32px to 9,999px.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>For Social Media</source>
        <translation>For Social Media</translation>
    </message>
    <message>
        <source>For E-Commerce</source>
        <translation>For E-Commerce</translation>
    </message>
    <message>
        <source>For ID Photo</source>
        <translation>For ID Photo</translation>
    </message>
    <message>
        <source>For Signature</source>
        <translation>For Signature</translation>
    </message>
    <message>
        <source>Dimension must be within 4mm to 846mm.</source>
        <translation>Dimension must be within 4mm to 846mm.</translation>
    </message>
    <message>
        <source>Dimension must be within 0.2inch to 33inch.</source>
        <translation>Dimension must be within 0.2inch to 33inch.</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>Unlock aspect ratio</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Lock aspect ratio</translation>
    </message>
    <message>
        <source>Reset size</source>
        <translation>Reset size</translation>
    </message>
</context>
</TS>
