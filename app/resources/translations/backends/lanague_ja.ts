<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>TeskImgProcessor</name>
    <message>
        <source>The local image library is not available.</source>
        <translation>ローカル画像ライブラリを利用できません。</translation>
    </message>
</context>
</TS>
