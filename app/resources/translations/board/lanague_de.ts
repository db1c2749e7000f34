<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>WbGraphicsGroupContainerItemDelegate</name>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Visible on Extended Screen</source>
        <translation>Auf erweitertem Bildschirm sichtbar</translation>
    </message>
</context>
<context>
    <name>WbGraphicsItemDelegate</name>
    <message>
        <source>Width: %1  Height: %2</source>
        <translation>Breite: %1  Höhe: %2</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Visible on Extended Screen</source>
        <translation>Auf erweitertem Bildschirm sichtbar</translation>
    </message>
    <message>
        <source>Set as background</source>
        <translation>Als Hintergrund festlegen</translation>
    </message>
    <message>
        <source>Go to Content Source</source>
        <translation>Zur Inhaltsquelle</translation>
    </message>
</context>
<context>
    <name>WbGraphicsTextItem</name>
    <message>
        <source>Type your text here</source>
        <translation>Text hier eingeben</translation>
    </message>
</context>
<context>
    <name>WbGraphicsTextItemDelegate</name>
    <message>
        <source>Editable</source>
        <translation>Bearbeitbar</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
</context>
</TS>
