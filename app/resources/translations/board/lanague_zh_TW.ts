<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>WbGraphicsItemDelegate</name>
    <message>
        <source>Width: %1  Height: %2</source>
        <translation>寬度：%1  高度：%2</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>鎖定</translation>
    </message>
    <message>
        <source>Visible on Extended Screen</source>
        <translation>在延伸螢幕上顯示</translation>
    </message>
    <message>
        <source>Set as background</source>
        <translation>設為背景</translation>
    </message>
    <message>
        <source>Go to Content Source</source>
        <translation>前往內容來源</translation>
    </message>
</context>
</TS>
