<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ContainerWd</name>
    <message>
        <source>Invalid file.</source>
        <translation>Nieprawidłowy plik.</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>Możesz zaznaczyć maksymalnie 10 obszarów.</translation>
    </message>
</context>
</TS>
