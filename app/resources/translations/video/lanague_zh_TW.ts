<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>ContainerWd</name>
    <message>
        <source>Invalid file.</source>
        <translation>無效的檔案。</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>最多只能選擇 10 個區域。</translation>
    </message>
</context>
</TS>
