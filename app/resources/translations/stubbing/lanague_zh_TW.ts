<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>stubbing</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>文件选择</source>
        <translation>檔案選擇</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>是否循环</source>
        <translation>是否循環</translation>
    </message>
    <message>
        <source>总数</source>
        <translation>總數</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>频率 (s）</source>
        <translation>頻率 (s）</translation>
    </message>
    <message>
        <source>Folders (*)</source>
        <translation>資料夾 (*)</translation>
    </message>
</context>
</TS>
