<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AddHomePage</name>
    <message>
        <source>Video/Image Files</source>
        <translation>Archivos de vídeo/imagen</translation>
    </message>
    <message>
        <source>Add Watermark to Image or Video</source>
        <translation>Añadir marca de agua a una imagen o un vídeo</translation>
    </message>
    <message>
        <source>PNG, JPEG, JPG, WebP, TIFF, BMP, MP4, MOV, AVI, MKV</source>
        <translation>PNG, JPEG, JPG, WebP, TIFF, BMP, MP4, MOV, AVI, MKV</translation>
    </message>
</context>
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
<context>
    <name>EditPropertyPage</name>
    <message>
        <source>Add text</source>
        <translation>Añadir texto</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>Añadir imagen</translation>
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
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Archivos de imagen</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Archivo no válido.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>El formato no es compatible.</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>¡El archivo se ha eliminado!</translation>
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
    <name>ImagePropertyPage</name>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
</context>
<context>
    <name>MPVPlayer</name>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
</context>
<context>
    <name>PlayerWd</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Reproducir / Pausa</translation>
    </message>
    <message>
        <source>Backward 5s</source>
        <translation>Retroceder 5 s</translation>
    </message>
    <message>
        <source>Forward 5s</source>
        <translation>Avanzar 5 s</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>El formato no es compatible.</translation>
    </message>
    <message>
        <source>This video could not be read completely. It can still be played, but no watermark can be placed on it or exported.</source>
        <translation>No se ha podido leer este vídeo por completo. Aún se puede reproducir, pero no se puede colocar ninguna marca de agua en él ni exportarlo.</translation>
    </message>
</context>
<context>
    <name>RemoveHomePage</name>
    <message>
        <source>Video Files (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</source>
        <translation>Archivos de vídeo (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</translation>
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
        <source>Erase Watermark from 
Video in 1 Click</source>
        <translation>Elimine la marca de agua 
del vídeo con un clic</translation>
    </message>
    <message>
        <source>MP4, MOV, AVI, MKV</source>
        <translation>MP4, MOV, AVI, MKV</translation>
    </message>
</context>
<context>
    <name>RemoveVideoMarkPage</name>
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
        <source>Tool:</source>
        <translation>Herramienta:</translation>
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
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>Tiene cambios sin guardar. ¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>You have unsaved changes that will be lost if you decide to continue.</source>
        <translation>Tiene cambios sin guardar que se perderán si continúa.</translation>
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
        <source>Video Files (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</source>
        <translation>Archivos de vídeo (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>El proceso falló por falta de espacio en disco.</translation>
    </message>
    <message>
        <source>The video has been deleted!</source>
        <translation>¡El vídeo se ha eliminado!</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>¡Enhorabuena! El archivo se ha exportado correctamente.</translation>
    </message>
</context>
<context>
    <name>TextPropertyPage</name>
    <message>
        <source>Font:</source>
        <translation>Fuente:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Alinear:</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparencia:</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>Seleccionar color</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Alinear a la derecha</translation>
    </message>
</context>
<context>
    <name>VideoHomePage</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>+ Add file</source>
        <translation>+ Añadir archivo</translation>
    </message>
    <message>
        <source>or drop a file</source>
        <translation>o arrastre un archivo aquí</translation>
    </message>
    <message>
        <source>Supported formats:</source>
        <translation>Formatos compatibles:</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
</context>
<context>
    <name>VideoRemovePage</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Archivo no válido.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>El formato no es compatible.</translation>
    </message>
</context>
<context>
    <name>AddVideoMarkPage</name>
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
        <source>Invalid file.</source>
        <translation>Archivo no válido.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>El formato no es compatible.</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>Puede seleccionar como máximo 10 áreas.</translation>
    </message>
    <message>
        <source>You have unsaved changes that will be lost if you decide to continue.</source>
        <translation>Tiene cambios sin guardar que se perderán si continúa.</translation>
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
        <source>Video/Image Files</source>
        <translation>Archivos de vídeo/imagen</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>Tiene cambios sin guardar. ¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2px.</source>
        <translation>La resolución máxima de la imagen es %1 x %2 px.</translation>
    </message>
</context>
<context>
    <name>VideoAddPage</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>ExportLengthCheck</name>
    <message>
        <source>The file has been exported, but it is shorter than the source video (%1 of %2). The source file may be incomplete or damaged.</source>
        <translation>El archivo se ha exportado, pero es más corto que el vídeo de origen (%1 de %2). Es posible que el archivo de origen esté incompleto o dañado.</translation>
    </message>
</context>
<context>
    <name>VideoExportFailure</name>
    <message>
        <source>The video cannot be saved: the output folder &quot;%1&quot; cannot be written to.</source>
        <translation>No se puede guardar el vídeo: no se puede escribir en la carpeta de salida «%1».</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; was moved or removed, so the export was stopped.</source>
        <translation>Se movió o eliminó la carpeta de salida «%1», por lo que se detuvo la exportación.</translation>
    </message>
</context>
<context>
    <name>VideoExportLeave</name>
    <message>
        <source>An export is running. Leaving stops the export, and your unsaved changes will be lost. Are you sure you want to leave?</source>
        <translation>Hay una exportación en curso. Si sale, la exportación se detendrá y se perderán los cambios no guardados. ¿Seguro que quiere salir?</translation>
    </message>
</context>
</TS>
