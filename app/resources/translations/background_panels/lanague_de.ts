<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>PhotoListItem</name>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
</context>
<context>
    <name>StdPlainTxtSearchWd</name>
    <message>
        <source>Custom Background</source>
        <translation>Eigener Hintergrund</translation>
    </message>
    <message>
        <source>Describe your background</source>
        <translation>Beschreiben Sie Ihren Hintergrund</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Generate More</source>
        <translation>Mehr erstellen</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>Describe the scene you want in a few words, and AI will paint two new backgrounds for your image with each press.</source>
        <translation>Beschreiben Sie die gewünschte Szene in wenigen Worten, und die KI malt bei jedem Klick zwei neue Hintergründe für Ihr Bild.</translation>
    </message>
</context>
<context>
    <name>image_bg_change_wd</name>
    <message>
        <source>Search Backgrounds</source>
        <translation>Hintergründe suchen</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>No related backgrounds yet</source>
        <translation>Noch keine passenden Hintergründe</translation>
    </message>
    <message>
        <source>Rate this result:</source>
        <translation>Bewerten Sie dieses Ergebnis:</translation>
    </message>
    <message>
        <source>Currently no results found</source>
        <translation>Derzeit keine Ergebnisse gefunden</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>The search failed. Please search again.</source>
        <translation>Die Suche ist fehlgeschlagen. Bitte erneut suchen.</translation>
    </message>
</context>
</TS>
