<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>stubbing</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>文件选择</source>
        <translation>Välj filer</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>是否循环</source>
        <translation>Upprepa</translation>
    </message>
    <message>
        <source>总数</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Klara</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Misslyckade</translation>
    </message>
    <message>
        <source>频率 (s）</source>
        <translation>Frekvens (s)</translation>
    </message>
    <message>
        <source>Folders (*)</source>
        <translation>Mappar (*)</translation>
    </message>
</context>
</TS>
