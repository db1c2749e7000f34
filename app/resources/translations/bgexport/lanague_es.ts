<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Select color</source>
        <translation>Seleccionar color</translation>
    </message>
    <message>
        <source>Is the current process working as well as you expected?</source>
        <translation>¿El proceso actual funciona tan bien como esperaba?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>El proceso falló por falta de espacio en disco.</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>¡Enhorabuena! El archivo se ha exportado correctamente.</translation>
    </message>
</context>
<context>
    <name>CutoutExport</name>
    <message>
        <source>The picture could not be saved: the folder %1 cannot be written. Choose another output folder in Settings.</source>
        <translation>No se pudo guardar la imagen: no se puede escribir en la carpeta %1. Elija otra carpeta de salida en Ajustes.</translation>
    </message>
</context>
</TS>
