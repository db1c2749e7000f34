<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Image_bg_effect_wd</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>阴影</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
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
        <translation>锐化与柔化</translation>
    </message>
    <message>
        <source>Sharpen Image</source>
        <translation>锐化图像</translation>
    </message>
    <message>
        <source>Soften Edge</source>
        <translation>柔化边缘</translation>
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
        <translation>对比度</translation>
    </message>
</context>
<context>
    <name>default_image_size_wd</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>image_size_change_wd</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>调整尺寸</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Dimension must be within 32px to 9,999px.</source>
        <translation>尺寸必须在 32px 到 9,999px 之间。</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>For Social Media</source>
        <translation>社交媒体</translation>
    </message>
    <message>
        <source>For E-Commerce</source>
        <translation>电商</translation>
    </message>
    <message>
        <source>For ID Photo</source>
        <translation>证件照</translation>
    </message>
    <message>
        <source>For Signature</source>
        <translation>签名</translation>
    </message>
    <message>
        <source>Dimension must be within 4mm to 846mm.</source>
        <translation>尺寸必须在 4mm 到 846mm 之间。</translation>
    </message>
    <message>
        <source>Dimension must be within 0.2inch to 33inch.</source>
        <translation>尺寸必须在 0.2inch 到 33inch 之间。</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>解锁宽高比</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>锁定宽高比</translation>
    </message>
    <message>
        <source>Reset size</source>
        <translation>重置尺寸</translation>
    </message>
</context>
</TS>
