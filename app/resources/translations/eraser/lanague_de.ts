<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ImageBoard</name>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>Sie können höchstens 10 Bereiche auswählen.</translation>
    </message>
</context>
<context>
    <name>ImageBoardClass</name>
    <message>
        <source>ImageBoard</source>
        <translation>ImageBoard</translation>
    </message>
</context>
<context>
    <name>ImagePainterClass</name>
    <message>
        <source>ImagePainter</source>
        <translation>ImagePainter</translation>
    </message>
</context>
</TS>