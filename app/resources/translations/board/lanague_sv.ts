<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>WbGraphicsGroupContainerItemDelegate</name>
    <message>
        <source>Locked</source>
        <translation>Låst</translation>
    </message>
    <message>
        <source>Visible on Extended Screen</source>
        <translation>Synlig på utökad skärm</translation>
    </message>
</context>
<context>
    <name>WbGraphicsItemDelegate</name>
    <message>
        <source>Width: %1  Height: %2</source>
        <translation>Bredd: %1  Höjd: %2</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Låst</translation>
    </message>
    <message>
        <source>Visible on Extended Screen</source>
        <translation>Synlig på utökad skärm</translation>
    </message>
    <message>
        <source>Set as background</source>
        <translation>Ange som bakgrund</translation>
    </message>
    <message>
        <source>Go to Content Source</source>
        <translation>Gå till innehållets källa</translation>
    </message>
</context>
<context>
    <name>WbGraphicsTextItem</name>
    <message>
        <source>Type your text here</source>
        <translation>Skriv din text här</translation>
    </message>
</context>
<context>
    <name>WbGraphicsTextItemDelegate</name>
    <message>
        <source>Editable</source>
        <translation>Redigerbar</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfärg</translation>
    </message>
</context>
</TS>
