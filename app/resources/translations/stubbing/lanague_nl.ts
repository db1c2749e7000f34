<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>stubbing</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>文件选择</source>
        <translation>Bestanden kiezen</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>是否循环</source>
        <translation>Herhalen</translation>
    </message>
    <message>
        <source>总数</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>频率 (s）</source>
        <translation>Frequentie (s)</translation>
    </message>
    <message>
        <source>Folders (*)</source>
        <translation>Mappen (*)</translation>
    </message>
</context>
</TS>
