<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>PhotoListItem</name>
    <message>
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
</context>
<context>
    <name>StdPlainTxtSearchWd</name>
    <message>
        <source>Custom Background</source>
        <translation>Fondo personalizado</translation>
    </message>
    <message>
        <source>Describe your background</source>
        <translation>Describe tu fondo</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Generate More</source>
        <translation>Generar más</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Intentar de nuevo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Error de red</translation>
    </message>
    <message>
        <source>Describe the scene you want in a few words, and AI will paint two new backgrounds for your image with each press.</source>
        <translation>Describe en pocas palabras la escena que quieres y la IA pintará dos fondos nuevos para tu imagen con cada clic.</translation>
    </message>
</context>
<context>
    <name>image_bg_change_wd</name>
    <message>
        <source>Search Backgrounds</source>
        <translation>Buscar fondos</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>No related backgrounds yet</source>
        <translation>Aún no hay fondos relacionados</translation>
    </message>
    <message>
        <source>Rate this result:</source>
        <translation>Valora este resultado:</translation>
    </message>
    <message>
        <source>Currently no results found</source>
        <translation>No se encontraron resultados por ahora</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>The search failed. Please search again.</source>
        <translation>La búsqueda ha fallado. Vuelva a buscar.</translation>
    </message>
</context>
</TS>
