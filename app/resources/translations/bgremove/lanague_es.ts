<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Batch_add_images_dlg</name>
    <message>
        <source>Selected</source>
        <translation>Seleccionadas</translation>
    </message>
    <message>
        <source>images</source>
        <translation>imágenes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Añadir archivo(s)</translation>
    </message>
    <message>
        <source>Batch Background Changer</source>
        <translation>Cambiar fondos por lotes</translation>
    </message>
    <message>
        <source>Batch Background Remover</source>
        <translation>Quitar fondos por lotes</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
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
        <source>The file size exceeds 40MB.</source>
        <translation>El archivo supera los 40 MB.</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2 px.</source>
        <translation>La resolución máxima de la imagen es de %1 x %2 px.</translation>
    </message>
</context>
<context>
    <name>ImageBgRemoveHomePage</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Batch Background Remover</source>
        <translation>Quitar fondos por lotes</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Archivos de imagen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>You can process up to %1 files simultaneously.If you have additional files to upload, please &lt;u&gt;contact us&lt;/u&gt; for assistance.</source>
        <translation>Puedes procesar hasta %1 archivos a la vez. Si tienes más archivos que subir, &lt;u&gt;contáctanos&lt;/u&gt; para recibir ayuda.</translation>
    </message>
</context>
<context>
    <name>Single_remove_bg_home_page</name>
    <message>
        <source>+ Add File</source>
        <translation>+ Añadir archivo</translation>
    </message>
    <message>
        <source>drop a file or paste &lt;a style=&apos;color: #128CF1&apos; href=&quot;#&quot;&gt;URL&lt;/a&gt; (Ctrl+V)</source>
        <translation>suelta un archivo o pega una &lt;a style=&apos;color: #128CF1&apos; href=&quot;#&quot;&gt;URL&lt;/a&gt; (Ctrl+V)</translation>
    </message>
    <message>
        <source>Recommendations for better cutout:</source>
        <translation>Recomendaciones para un mejor recorte:</translation>
    </message>
    <message>
        <source>Image with a subject in focus (Try Selective Cutout function)</source>
        <translation>Imagen con el sujeto enfocado (prueba la función Recorte selectivo)</translation>
    </message>
    <message>
        <source>Image with a sharp foreground and good lighting (&lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Learn more&gt;&lt;/a&gt;)</source>
        <translation>Imagen con primer plano nítido y buena iluminación (&lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Más información&gt;&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>Recommendation for better cutout: Image with a subject in focus</source>
        <translation>Recomendación para un mejor recorte: imagen con el sujeto enfocado</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: #FFFFFF;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Learn more&gt;&lt;/a&gt;</source>
        <translation>&lt;a style=&apos;color: #FFFFFF;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Más información&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Remove Background from People</source>
        <translation>Quitar el fondo de personas</translation>
    </message>
    <message>
        <source>Remove Background from Product</source>
        <translation>Quitar el fondo de productos</translation>
    </message>
    <message>
        <source>Remove Background from Logo/Stamp</source>
        <translation>Quitar el fondo de logotipos/sellos</translation>
    </message>
    <message>
        <source>Remove Background from Signature</source>
        <translation>Quitar el fondo de firmas</translation>
    </message>
    <message>
        <source>Remove Background from Passport/ID Photo</source>
        <translation>Quitar el fondo de fotos de pasaporte/DNI</translation>
    </message>
    <message>
        <source>Change Image Background</source>
        <translation>Cambiar el fondo de la imagen</translation>
    </message>
    <message>
        <source>Generate Image Background</source>
        <translation>Generar fondo de imagen</translation>
    </message>
    <message>
        <source>Remove Background from Image</source>
        <translation>Quitar el fondo de una imagen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Archivos de imagen</translation>
    </message>
    <message>
        <source>Invalid image URL, please use a valid URL.</source>
        <translation>URL de imagen no válida; usa una URL válida.</translation>
    </message>
    <message>
        <source>Failed to download image from URL, please retry or use another one.</source>
        <translation>No se pudo descargar la imagen de la URL; inténtalo de nuevo o usa otra.</translation>
    </message>
</context>
</TS>
