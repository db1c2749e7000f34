<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ContainerWd</name>
    <message>
        <source>Invalid file.</source>
        <translation>Invalid file.</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>You can select 10 areas at most.</translation>
    </message>
</context>
</TS>
