<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ImageBoard</name>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>Puedes seleccionar 10 áreas como máximo.</translation>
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
<context>
    <name>ImageRemovePage</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>RemoveImageHomePage</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Erase Watermark from 
Image in Seconds</source>
        <translation>Borra marcas de agua de 
imágenes en segundos</translation>
    </message>
    <message>
        <source>+ Add file</source>
        <translation>+ Añadir archivo</translation>
    </message>
    <message>
        <source>or drop a file</source>
        <translation>o suelta un archivo aquí</translation>
    </message>
    <message>
        <source>Supported formats:</source>
        <translation>Formatos compatibles:</translation>
    </message>
    <message>
        <source>PNG, JPEG, JPG, WebP, TIFF, BMP</source>
        <translation>PNG, JPEG, JPG, WebP, TIFF, BMP</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Archivos de imagen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
</context>
<context>
    <name>RemoveImageMarkPage</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ Añadir archivo</translation>
    </message>
    <message>
        <source>AI module</source>
        <translation>Módulo de IA</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Reconocimiento de texto</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Herramienta</translation>
    </message>
    <message>
        <source>Brush Size</source>
        <translation>Tamaño del pincel</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>① • Use "Brush" to precisely smudge irregular parts.</source>
        <translation>① • Usa «Pincel» para cubrir con precisión zonas irregulares.</translation>
    </message>
    <message>
        <source>     • Use "Rectangle" to quickly cover unwanted areas.</source>
        <translation>     • Usa «Rectángulo» para cubrir rápido las zonas no deseadas.</translation>
    </message>
    <message>
        <source>② • Click "Erase" to remove the selected areas.</source>
        <translation>② • Haz clic en «Borrar» para quitar las zonas marcadas.</translation>
    </message>
    <message>
        <source>The AI module recognises what you mark and fills it in from its surroundings automatically.</source>
        <translation>El módulo de IA reconoce lo que marcas y lo rellena automáticamente a partir de su entorno.</translation>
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
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Move Image</source>
        <translation>Mover imagen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>El formato no es compatible.</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Archivo no válido.</translation>
    </message>
    <message>
        <source>The file size is up to %1MB.</source>
        <translation>El tamaño máximo del archivo es %1 MB.</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2px.</source>
        <translation>La resolución máxima de la imagen es %1 x %2 px.</translation>
    </message>
    <message>
        <source>The file size exceeds %1MB.</source>
        <translation>El archivo supera los %1 MB.</translation>
    </message>
    <message>
        <source>The file resolution exceeds %1 x %2px.</source>
        <translation>La resolución supera %1 x %2 px.</translation>
    </message>
    <message>
        <source>Network error, please try again.</source>
        <translation>Error de red, inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>El proceso falló por falta de espacio en disco.</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>¡Enhorabuena! El archivo se ha exportado correctamente.</translation>
    </message>
    <message>
        <source>The file could not be written to %1.</source>
        <translation>No se pudo escribir el archivo en %1.</translation>
    </message>
    <message>
        <source>You have unsaved changes that will be lost if you decide to continue.</source>
        <translation>Tienes cambios sin guardar que se perderán si continúas.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Archivos de imagen</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>Tienes cambios sin guardar. ¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>This feature is currently under maintenance.</source>
        <translation>Esta función está en mantenimiento.</translation>
    </message>
</context>
</TS>