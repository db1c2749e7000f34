<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Image_bg_effect_wd</name>
    <message>
        <source>Form</source>
        <translation>視窗</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>陰影</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Sharpen &amp; Soften</source>
        <translation>銳化與柔化</translation>
    </message>
    <message>
        <source>Sharpen Image</source>
        <translation>銳化圖像</translation>
    </message>
    <message>
        <source>Soften Edge</source>
        <translation>柔化邊緣</translation>
    </message>
    <message>
        <source>Lighting Effects</source>
        <translation>光照效果</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比度</translation>
    </message>
</context>
<context>
    <name>default_image_size_wd</name>
    <message>
        <source>Form</source>
        <translation>視窗</translation>
    </message>
</context>
<context>
    <name>image_size_change_wd</name>
    <message>
        <source>Form</source>
        <translation>視窗</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>調整尺寸</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Dimension must be within 32px to 9,999px.</source>
        <translation>尺寸必須在 32px 到 9,999px 之間。</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>單位</translation>
    </message>
    <message>
        <source>For Social Media</source>
        <translation>社群媒體</translation>
    </message>
    <message>
        <source>For E-Commerce</source>
        <translation>電商</translation>
    </message>
    <message>
        <source>For ID Photo</source>
        <translation>證件照</translation>
    </message>
    <message>
        <source>For Signature</source>
        <translation>簽名</translation>
    </message>
    <message>
        <source>Dimension must be within 4mm to 846mm.</source>
        <translation>尺寸必須在 4mm 到 846mm 之間。</translation>
    </message>
    <message>
        <source>Dimension must be within 0.2inch to 33inch.</source>
        <translation>尺寸必須在 0.2inch 到 33inch 之間。</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>解鎖長寬比</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>鎖定長寬比</translation>
    </message>
    <message>
        <source>Reset size</source>
        <translation>重設尺寸</translation>
    </message>
</context>
</TS>
