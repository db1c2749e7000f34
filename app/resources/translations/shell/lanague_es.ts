<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AiGenBg</name>
    <message>
        <source>AiGenBg from Image in Seconds</source>
        <translation>Fondo con IA a partir de una imagen en segundos</translation>
    </message>
</context>
<context>
    <name>CBriaApi</name>
    <message>
        <source>File does not exist</source>
        <translation>El archivo no existe</translation>
    </message>
</context>
<context>
    <name>CDeepApi</name>
    <message>
        <source>File does not exist</source>
        <translation>El archivo no existe</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>SOON</source>
        <translation>PRONTO</translation>
    </message>
    <message>
        <source>AI Image Enhancer</source>
        <translation>Mejorador de imágenes con IA</translation>
    </message>
    <message>
        <source>AI Photo Colorizer</source>
        <translation>Coloreador de fotos con IA</translation>
    </message>
    <message>
        <source>Add Watermark to Image</source>
        <translation>Añadir marca de agua a una imagen</translation>
    </message>
    <message>
        <source>Add Watermark to Video</source>
        <translation>Añadir marca de agua a un vídeo</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Borrar ahora</translation>
    </message>
    <message>
        <source>Erase Unwanted Items</source>
        <translation>Borrar elementos no deseados</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Más herramientas</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Replace Unwanted Items</source>
        <translation>Reemplazar elementos no deseados</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Tiktok Logo Remover</source>
        <translation>Eliminador de logotipo de TikTok</translation>
    </message>
    <message>
        <source>Video Watermark Remover</source>
        <translation>Eliminador de marcas de agua de vídeo</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Marca de agua</translation>
    </message>
</context>
<context>
    <name>HomePageItemBtn</name>
    <message>
        <source>Start Now</source>
        <translation>Empezar ahora</translation>
    </message>
</context>
<context>
    <name>HomePageMainBtn</name>
    <message>
        <source>Remove Image Background</source>
        <translation>Quitar el fondo de la imagen</translation>
    </message>
    <message>
        <source>Single Mode</source>
        <translation>Modo individual</translation>
    </message>
</context>
<context>
    <name>HomePageSecondBtn</name>
    <message>
        <source>Change Background</source>
        <translation>Cambiar fondo</translation>
    </message>
</context>
<context>
    <name>ImageNewFunctionDialog</name>
    <message>
        <source>AI Image Enhancer</source>
        <translation>Mejorador de imágenes con IA</translation>
    </message>
    <message>
        <source>AI Image Extender</source>
        <translation>Ampliador de imágenes con IA</translation>
    </message>
    <message>
        <source>AI Photo Colorizer</source>
        <translation>Coloreador de fotos con IA</translation>
    </message>
    <message>
        <source>Blur Background</source>
        <translation>Desenfocar fondo</translation>
    </message>
    <message>
        <source>Bulk Watermark Eraser</source>
        <translation>Borrador de marcas de agua por lotes</translation>
    </message>
    <message>
        <source>Exciting new features coming soon!</source>
        <translation>¡Pronto llegarán nuevas funciones emocionantes!</translation>
    </message>
    <message>
        <source>Image Compressor</source>
        <translation>Compresor de imágenes</translation>
    </message>
    <message>
        <source>Network error, please check your network connection</source>
        <translation>Error de red, compruebe su conexión de red</translation>
    </message>
    <message>
        <source>Share your email for quick contact (optional).</source>
        <translation>Comparta su correo electrónico para un contacto rápido (opcional).</translation>
    </message>
    <message>
        <source>Share your experience or feedback on desired features (optional).</source>
        <translation>Comparta su experiencia o sus sugerencias sobre funciones deseadas (opcional).</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Gracias por sus comentarios.</translation>
    </message>
    <message>
        <source>What are your most desired features?</source>
        <translation>¿Qué funciones desea más?</translation>
    </message>
</context>
<context>
    <name>ImageOneFeedbackDialog</name>
    <message>
        <source>Cumbersome</source>
        <translation>Engorroso</translation>
    </message>
    <message>
        <source>Damaged cutout</source>
        <translation>Recorte dañado</translation>
    </message>
    <message>
        <source>Exact as you wish</source>
        <translation>Exacto como desea</translation>
    </message>
    <message>
        <source>FeedBack</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>How satisfied are you with the final cutout?</source>
        <translation>¿Qué tan satisfecho está con el recorte final?</translation>
    </message>
    <message>
        <source>How would you describe the operation in Vantorix?</source>
        <translation>¿Cómo describiría el manejo de Vantorix?</translation>
    </message>
    <message>
        <source>Need helpful instructions</source>
        <translation>Necesita instrucciones útiles</translation>
    </message>
    <message>
        <source>Network error, please check your network connection</source>
        <translation>Error de red, compruebe su conexión de red</translation>
    </message>
    <message>
        <source>Share any specific issues and suggestions for improvement.</source>
        <translation>Comparta cualquier problema concreto y sugerencias de mejora.</translation>
    </message>
    <message>
        <source>Share your email for quick contact (optional).</source>
        <translation>Comparta su correo electrónico para un contacto rápido (opcional).</translation>
    </message>
    <message>
        <source>Smooth and efficient</source>
        <translation>Fluido y eficiente</translation>
    </message>
    <message>
        <source>Specify your problem: (optional)</source>
        <translation>Describa su problema: (opcional)</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Gracias por sus comentarios.</translation>
    </message>
    <message>
        <source>Unwanted background remained</source>
        <translation>Quedó fondo no deseado</translation>
    </message>
    <message>
        <source>Your valuable feedback helps us improve the app and enhance your experience.</source>
        <translation>Sus valiosos comentarios nos ayudan a mejorar la aplicación y su experiencia.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Processing failed, please send the error information to technical support. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</source>
        <translation>Error en el procesamiento. Envíe la información del error al soporte técnico. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Processing failed, please try again or contact &lt;u&gt;technical support&lt;/u&gt;. &lt;font color=&apos;#FF5555&apos;&gt;[Error %1]&lt;/font&gt;</source>
        <translation>Error en el procesamiento. Inténtelo de nuevo o contacte con el &lt;u&gt;soporte técnico&lt;/u&gt;. &lt;font color=&apos;#FF5555&apos;&gt;[Error %1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Processing failed, please try again or send the error information to technical support. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</source>
        <translation>Error en el procesamiento. Inténtelo de nuevo o envíe la información del error al soporte técnico. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>RemoveBg</name>
    <message>
        <source>Delete Background for Clothes Image</source>
        <translation>Eliminar el fondo de imágenes de ropa</translation>
    </message>
    <message>
        <source>Delete Background from Animal Picture Accurately</source>
        <translation>Eliminar con precisión el fondo de fotos de animales</translation>
    </message>
    <message>
        <source>Delete Complex Background from Car Image</source>
        <translation>Eliminar fondos complejos de imágenes de coches</translation>
    </message>
    <message>
        <source>Generate image background</source>
        <translation>Generar fondo de imagen</translation>
    </message>
    <message>
        <source>Remove Background from Food Photo</source>
        <translation>Quitar el fondo de fotos de comida</translation>
    </message>
    <message>
        <source>Remove Background from Person Image</source>
        <translation>Quitar el fondo de imágenes de personas</translation>
    </message>
    <message>
        <source>Remove Background from Text and Logos</source>
        <translation>Quitar el fondo de textos y logotipos</translation>
    </message>
    <message>
        <source>Remove Product Background in 1 Click</source>
        <translation>Quitar el fondo de productos con 1 clic</translation>
    </message>
    <message>
        <source>Remove image background</source>
        <translation>Quitar el fondo de la imagen</translation>
    </message>
    <message>
        <source>Take Background out of Furniture Picture</source>
        <translation>Quitar el fondo de fotos de muebles</translation>
    </message>
</context>
<context>
    <name>RemoveMark</name>
    <message>
        <source>Erase Object from Image in Seconds</source>
        <translation>Borrar objetos de una imagen en segundos</translation>
    </message>
    <message>
        <source>Erase People from Image in Seconds</source>
        <translation>Borrar personas de una imagen en segundos</translation>
    </message>
    <message>
        <source>Erase Text from Image in Seconds</source>
        <translation>Borrar texto de una imagen en segundos</translation>
    </message>
    <message>
        <source>Erase Watermark from Image in Seconds</source>
        <translation>Borrar marcas de agua de una imagen en segundos</translation>
    </message>
</context>
<context>
    <name>SettingsWarning</name>
    <message>
        <source>Vantorix cannot write to the folder %1. You can go on working, but your settings will not be kept when the program closes.</source>
        <translation>Vantorix no puede escribir en la carpeta %1. Puede seguir trabajando, pero su configuración no se conservará al cerrar el programa.</translation>
    </message>
</context>
<context>
    <name>std_icon_button</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>CrashNotice</name>
    <message>
        <source>I&apos;m so sorry, but the program crashed.</source>
        <translation>Lo sentimos mucho, pero el programa se ha cerrado de forma inesperada.</translation>
    </message>
    <message>
        <source>dump file path: %1</source>
        <translation>Ruta del archivo de volcado: %1</translation>
    </message>
    <message>
        <source>You can Email it to us.</source>
        <translation>Puede enviárnoslo por correo electrónico.</translation>
    </message>
</context>
<context>
    <name>LostOutputFolder</name>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The picture is saved in &quot;%2&quot; instead.</source>
        <translation>La carpeta de salida «%1» ya no existe. La imagen se guarda en «%2» en su lugar.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The pictures are saved in &quot;%2&quot; instead.</source>
        <translation>La carpeta de salida «%1» ya no existe. Las imágenes se guardan en «%2» en su lugar.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The video is saved in &quot;%2&quot; instead.</source>
        <translation>La carpeta de salida «%1» ya no existe. El vídeo se guarda en «%2» en su lugar.</translation>
    </message>
</context>
</TS>
