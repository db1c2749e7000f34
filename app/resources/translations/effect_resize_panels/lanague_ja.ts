<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Image_bg_effect_wd</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>影</translation>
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
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Sharpen &amp; Soften</source>
        <translation>シャープ＆ソフト</translation>
    </message>
    <message>
        <source>Sharpen Image</source>
        <translation>画像をシャープに</translation>
    </message>
    <message>
        <source>Soften Edge</source>
        <translation>エッジをソフトに</translation>
    </message>
    <message>
        <source>Lighting Effects</source>
        <translation>ライティング効果</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
</context>
<context>
    <name>default_image_size_wd</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>image_size_change_wd</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>サイズ変更</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Dimension must be within 32px to 9,999px.</source>
        <translation>サイズは32px～9,999pxの範囲で指定してください。</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>For Social Media</source>
        <translation>ソーシャルメディア用</translation>
    </message>
    <message>
        <source>For E-Commerce</source>
        <translation>EC サイト用</translation>
    </message>
    <message>
        <source>For ID Photo</source>
        <translation>証明写真用</translation>
    </message>
    <message>
        <source>For Signature</source>
        <translation>署名用</translation>
    </message>
    <message>
        <source>Dimension must be within 4mm to 846mm.</source>
        <translation>サイズは4mm～846mmの範囲で指定してください。</translation>
    </message>
    <message>
        <source>Dimension must be within 0.2inch to 33inch.</source>
        <translation>サイズは0.2inch～33inchの範囲で指定してください。</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>縦横比のロックを解除</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>縦横比をロック</translation>
    </message>
    <message>
        <source>Reset size</source>
        <translation>サイズをリセット</translation>
    </message>
</context>
</TS>
