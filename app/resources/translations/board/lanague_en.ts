<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>WbGraphicsGroupContainerItemDelegate</name>
    <message>
        <source>Locked</source>
        <translation>Locked</translation>
    </message>
    <message>
        <source>Visible on Extended Screen</source>
        <translation>Visible on Extended Screen</translation>
    </message>
</context>
<context>
    <name>WbGraphicsItemDelegate</name>
    <message>
        <source>Width: %1  Height: %2</source>
        <translation>Width: %1  Height: %2</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Locked</translation>
    </message>
    <message>
        <source>Visible on Extended Screen</source>
        <translation>Visible on Extended Screen</translation>
    </message>
    <message>
        <source>Set as background</source>
        <translation>Set as background</translation>
    </message>
    <message>
        <source>Go to Content Source</source>
        <translation>Go to Content Source</translation>
    </message>
</context>
<context>
    <name>WbGraphicsTextItem</name>
    <message>
        <source>Type your text here</source>
        <translation>Type your text here</translation>
    </message>
</context>
<context>
    <name>WbGraphicsTextItemDelegate</name>
    <message>
        <source>Editable</source>
        <translation>Editable</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Text Color</translation>
    </message>
</context>
</TS>
