<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>stubbing</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>文件选择</source>
        <translation>Wybór plików</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>是否循环</source>
        <translation>Zapętlaj</translation>
    </message>
    <message>
        <source>总数</source>
        <translation>Łącznie</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Ukończone</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Nieudane</translation>
    </message>
    <message>
        <source>频率 (s）</source>
        <translation>Częstotliwość (s)</translation>
    </message>
    <message>
        <source>Folders (*)</source>
        <translation>Foldery (*)</translation>
    </message>
</context>
</TS>
