<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Ai_recognition_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Switch AI Modes</source>
        <translation>Cambiar modo de IA</translation>
    </message>
    <message>
        <source>Mode I</source>
        <translation>Modo I</translation>
    </message>
    <message>
        <source>Mode II</source>
        <translation>Modo II</translation>
    </message>
    <message>
        <source>Remove Mode</source>
        <translation>Modo de eliminación</translation>
    </message>
    <message>
        <source>Erase Mode</source>
        <translation>Modo de borrado</translation>
    </message>
    <message>
        <source>Each AI tool excels with specific images due to unique learning models and training sets. Switch modes for optimal cutouts.</source>
        <translation>Cada herramienta de IA destaca con ciertas imágenes gracias a sus propios modelos y datos de entrenamiento. Cambia de modo para obtener el mejor recorte.</translation>
    </message>
    <message>
        <source>The effects of removing watermarks vary from different modes. In Mode II, the edited area looks smoother.</source>
        <translation>El resultado al quitar marcas de agua varía según el modo. En el Modo II, la zona editada queda más suave.</translation>
    </message>
</context>
<context>
    <name>Local_Matting_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Selective Cutout</source>
        <translation>Recorte selectivo</translation>
    </message>
    <message>
        <source>Start Crop</source>
        <translation>Empezar a recortar</translation>
    </message>
    <message>
        <source>For precise cutout, crop the specific part of the image you want to keep. The tool will then erase the surrounding background.</source>
        <translation>Para un recorte preciso, recorta la parte de la imagen que quieres conservar. La herramienta borrará después el fondo que la rodea.</translation>
    </message>
</context>
<context>
    <name>Manually_edit_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Erase &amp; Restore</source>
        <translation>Borrar y restaurar</translation>
    </message>
    <message>
        <source>- Erase</source>
        <translation>- Borrar</translation>
    </message>
    <message>
        <source>+ Restore</source>
        <translation>+ Restaurar</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Recuadro</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Brush Size</source>
        <translation>Tamaño del pincel</translation>
    </message>
    <message>
        <source>Auto recognition</source>
        <translation>Reconocimiento automático</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Simply draw a few strokes over the items you want to remove or keep (precision is not required), and the tool will recognize and process it automatically.</source>
        <translation>Solo traza unas pinceladas sobre lo que quieres quitar o conservar (no hace falta precisión) y la herramienta lo reconocerá y procesará automáticamente.</translation>
    </message>
</context>
</TS>