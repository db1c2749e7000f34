<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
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
</TS>
