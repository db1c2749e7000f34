<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ContainerWd</name>
    <message>
        <source>Invalid file.</source>
        <translation>Ungültige Datei.</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>Sie können höchstens 10 Bereiche auswählen.</translation>
    </message>
</context>
</TS>
