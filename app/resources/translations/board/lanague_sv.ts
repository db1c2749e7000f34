<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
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
</TS>
