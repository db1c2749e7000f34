<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>GuideOperationWd</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Choose proper AI mode</source>
        <translation>Elige el modo de IA adecuado</translation>
    </message>
    <message>
        <source>Manual refinement</source>
        <translation>Retoque manual</translation>
    </message>
    <message>
        <source>Make the subject well-defined</source>
        <translation>Delimita bien el sujeto</translation>
    </message>
    <message>
        <source>Resort to manual service</source>
        <translation>Recurre al servicio manual</translation>
    </message>
    <message>
        <source>Switch between different modes for optimal cutouts.</source>
        <translation>Cambia entre los modos para obtener el mejor recorte.</translation>
    </message>
    <message>
        <source>Select the area to erase/restore with an appropriate tool.</source>
        <translation>Selecciona la zona que quieres borrar o restaurar con la herramienta adecuada.</translation>
    </message>
    <message>
        <source>Crop image to delete unwanted part first.</source>
        <translation>Recorta primero la imagen para quitar lo que sobra.</translation>
    </message>
    <message>
        <source>Share your needs with our Manual Service and get a solution.</source>
        <translation>Cuéntale tus necesidades a nuestro servicio manual y obtén una solución.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>Image_bg_edit_wd</name>
    <message>
        <source> How to get the best result?</source>
        <translation> ¿Cómo lograr el mejor resultado?</translation>
    </message>
    <message>
        <source>Wanna optimal result? &lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;1&quot;&gt;Try another AI mode&lt;/a&gt; to get the best result.</source>
        <translation>¿Quieres un resultado óptimo? &lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;1&quot;&gt;Prueba otro modo de IA&lt;/a&gt; para obtener el mejor resultado.</translation>
    </message>
    <message>
        <source>Need a further refinement? Go to the &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;2&quot;&gt; Erase &amp; Restore tool&lt;/a&gt;.</source>
        <translation>¿Necesitas afinar más? Usa la herramienta &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;2&quot;&gt; Borrar y restaurar&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Still far from your expectation? Share your needs to our &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;3&quot;&gt; Manual Service&lt;/a&gt;.</source>
        <translation>¿Aún no es lo que esperabas? Cuéntale tus necesidades a nuestro &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;3&quot;&gt; servicio manual&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Want to optimize image cutout effect? &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;batch&quot;&gt; Switch to Mode II&lt;/a&gt;.</source>
        <translation>¿Quieres mejorar el recorte? &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;batch&quot;&gt; Cambia al modo II&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>Keyboard_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Acciones rápidas</translation>
    </message>
    <message>
        <source>Touchpad Gestures</source>
        <translation>Gestos del panel táctil</translation>
    </message>
    <message>
        <source>Erase/Keep:</source>
        <translation>Borrar/conservar:</translation>
    </message>
    <message>
        <source>Double-tap and swipe with 2 fingers</source>
        <translation>Doble toque y deslizar con 2 dedos</translation>
    </message>
    <message>
        <source>Zoom in/out:</source>
        <translation>Acercar/alejar:</translation>
    </message>
    <message>
        <source>Spread/pinch with 2 fingers</source>
        <translation>Separar/juntar 2 dedos</translation>
    </message>
    <message>
        <source>Move subject:</source>
        <translation>Mover el sujeto:</translation>
    </message>
    <message>
        <source>Hold and drag with 1 finger</source>
        <translation>Mantener y arrastrar con 1 dedo</translation>
    </message>
    <message>
        <source>Move canva:</source>
        <translation>Mover el lienzo:</translation>
    </message>
    <message>
        <source>Hold and drag with 2 fingers</source>
        <translation>Mantener y arrastrar con 2 dedos</translation>
    </message>
    <message>
        <source>Ctrl + scroll up/down</source>
        <translation>Ctrl + desplazar arriba/abajo</translation>
    </message>
    <message>
        <source>Move horizontally:</source>
        <translation>Mover en horizontal:</translation>
    </message>
    <message>
        <source>Shift + scroll up/down</source>
        <translation>Mayús + desplazar arriba/abajo</translation>
    </message>
    <message>
        <source>Drag canvas:</source>
        <translation>Arrastrar el lienzo:</translation>
    </message>
    <message>
        <source>Spacebar + left click</source>
        <translation>Barra espaciadora + clic izquierdo</translation>
    </message>
</context>
</TS>
