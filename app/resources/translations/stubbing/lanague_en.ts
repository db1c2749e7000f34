<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>stubbing</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>文件选择</source>
        <translation>File selection</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>start</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>stop</translation>
    </message>
    <message>
        <source>是否循环</source>
        <translation>Whether to loop</translation>
    </message>
    <message>
        <source>总数</source>
        <translation>total</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>fail</translation>
    </message>
    <message>
        <source>频率 (s）</source>
        <translation>Frequency (s)</translation>
    </message>
    <message>
        <source>Folders (*)</source>
        <translation>Folders (*)</translation>
    </message>
</context>
</TS>
