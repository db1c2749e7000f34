<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>PhotoListItem</name>
    <message>
        <source>Upload</source>
        <translation>Ladda upp</translation>
    </message>
</context>
<context>
    <name>StdPlainTxtSearchWd</name>
    <message>
        <source>Custom Background</source>
        <translation>Egen bakgrund</translation>
    </message>
    <message>
        <source>Describe your background</source>
        <translation>Beskriv din bakgrund</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generera</translation>
    </message>
    <message>
        <source>Generate More</source>
        <translation>Generera fler</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Nätverksfel</translation>
    </message>
    <message>
        <source>Describe the scene you want in a few words, and AI will paint two new backgrounds for your image with each press.</source>
        <translation>Beskriv scenen du vill ha med några ord, så målar AI:n två nya bakgrunder till din bild för varje klick.</translation>
    </message>
</context>
<context>
    <name>image_bg_change_wd</name>
    <message>
        <source>Search Backgrounds</source>
        <translation>Sök bakgrunder</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Bakgrund</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>No related backgrounds yet</source>
        <translation>Inga relaterade bakgrunder ännu</translation>
    </message>
    <message>
        <source>Rate this result:</source>
        <translation>Betygsätt resultatet:</translation>
    </message>
    <message>
        <source>Currently no results found</source>
        <translation>Inga resultat hittades just nu</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>The search failed. Please search again.</source>
        <translation>Sökningen misslyckades. Sök igen.</translation>
    </message>
</context>
</TS>
