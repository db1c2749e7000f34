<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ContainerWd</name>
    <message>
        <source>Invalid file.</source>
        <translation>File non valido.</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>Puoi selezionare al massimo 10 aree.</translation>
    </message>
</context>
</TS>
