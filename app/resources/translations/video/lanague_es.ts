<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ContainerWd</name>
    <message>
        <source>Invalid file.</source>
        <translation>Archivo no válido.</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>Puede seleccionar como máximo 10 áreas.</translation>
    </message>
</context>
</TS>
