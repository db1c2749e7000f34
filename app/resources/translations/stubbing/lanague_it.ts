<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>stubbing</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>文件选择</source>
        <translation>Selezione file</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>是否循环</source>
        <translation>Ripeti in ciclo</translation>
    </message>
    <message>
        <source>总数</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Completati</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Non riusciti</translation>
    </message>
    <message>
        <source>频率 (s）</source>
        <translation>Frequenza (s)</translation>
    </message>
    <message>
        <source>Folders (*)</source>
        <translation>Cartelle (*)</translation>
    </message>
</context>
</TS>
