<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Processing failed, the result will revert to the previous step.</source>
        <translation>Error en el procesamiento, el resultado volverá al paso anterior.</translation>
    </message>
</context>
</TS>
