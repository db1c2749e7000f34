<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ContainerWd</name>
    <message>
        <source>Invalid file.</source>
        <translation>無効なファイルです。</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>選択できる領域は最大10個です。</translation>
    </message>
</context>
</TS>
