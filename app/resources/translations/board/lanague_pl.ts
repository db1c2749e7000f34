<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>WbGraphicsGroupContainerItemDelegate</name>
    <message>
        <source>Locked</source>
        <translation>Zablokowany</translation>
    </message>
    <message>
        <source>Visible on Extended Screen</source>
        <translation>Widoczny na ekranie rozszerzonym</translation>
    </message>
</context>
<context>
    <name>WbGraphicsItemDelegate</name>
    <message>
        <source>Width: %1  Height: %2</source>
        <translation>Szerokość: %1  Wysokość: %2</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zablokowany</translation>
    </message>
    <message>
        <source>Visible on Extended Screen</source>
        <translation>Widoczny na ekranie rozszerzonym</translation>
    </message>
    <message>
        <source>Set as background</source>
        <translation>Ustaw jako tło</translation>
    </message>
    <message>
        <source>Go to Content Source</source>
        <translation>Przejdź do źródła treści</translation>
    </message>
</context>
<context>
    <name>WbGraphicsTextItem</name>
    <message>
        <source>Type your text here</source>
        <translation>Wpisz tutaj swój tekst</translation>
    </message>
</context>
<context>
    <name>WbGraphicsTextItemDelegate</name>
    <message>
        <source>Editable</source>
        <translation>Edytowalny</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Kolor tekstu</translation>
    </message>
</context>
</TS>
