<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>ContainerWd</name>
    <message>
        <source>Invalid file.</source>
        <translation>Ogiltig fil.</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>Du kan välja högst 10 områden.</translation>
    </message>
</context>
</TS>
