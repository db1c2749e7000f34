<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>WbGraphicsGroupContainerItemDelegate</name>
    <message>
        <source>Locked</source>
        <translation>Vergrendeld</translation>
    </message>
    <message>
        <source>Visible on Extended Screen</source>
        <translation>Zichtbaar op uitgebreid scherm</translation>
    </message>
</context>
<context>
    <name>WbGraphicsItemDelegate</name>
    <message>
        <source>Width: %1  Height: %2</source>
        <translation>Breedte: %1  Hoogte: %2</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Vergrendeld</translation>
    </message>
    <message>
        <source>Visible on Extended Screen</source>
        <translation>Zichtbaar op uitgebreid scherm</translation>
    </message>
    <message>
        <source>Set as background</source>
        <translation>Als achtergrond instellen</translation>
    </message>
    <message>
        <source>Go to Content Source</source>
        <translation>Naar de bron van de inhoud</translation>
    </message>
</context>
<context>
    <name>WbGraphicsTextItem</name>
    <message>
        <source>Type your text here</source>
        <translation>Typ hier je tekst</translation>
    </message>
</context>
<context>
    <name>WbGraphicsTextItemDelegate</name>
    <message>
        <source>Editable</source>
        <translation>Bewerkbaar</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Tekstkleur</translation>
    </message>
</context>
</TS>
