<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>ContainerWd</name>
    <message>
        <source>Invalid file.</source>
        <translation>Ongeldig bestand.</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>U kunt maximaal 10 gebieden selecteren.</translation>
    </message>
</context>
</TS>
