<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>PhotoListItem</name>
    <message>
        <source>Upload</source>
        <translation>Uploaden</translation>
    </message>
</context>
<context>
    <name>StdPlainTxtSearchWd</name>
    <message>
        <source>Custom Background</source>
        <translation>Eigen achtergrond</translation>
    </message>
    <message>
        <source>Describe your background</source>
        <translation>Beschrijf je achtergrond</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genereren</translation>
    </message>
    <message>
        <source>Generate More</source>
        <translation>Meer genereren</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Netwerkfout</translation>
    </message>
    <message>
        <source>Describe the scene you want in a few words, and AI will paint two new backgrounds for your image with each press.</source>
        <translation>Beschrijf in een paar woorden de gewenste scène en de AI maakt bij elke klik twee nieuwe achtergronden voor je afbeelding.</translation>
    </message>
</context>
<context>
    <name>image_bg_change_wd</name>
    <message>
        <source>Search Backgrounds</source>
        <translation>Achtergronden zoeken</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>No related backgrounds yet</source>
        <translation>Nog geen passende achtergronden</translation>
    </message>
    <message>
        <source>Rate this result:</source>
        <translation>Beoordeel dit resultaat:</translation>
    </message>
    <message>
        <source>Currently no results found</source>
        <translation>Momenteel geen resultaten gevonden</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>The search failed. Please search again.</source>
        <translation>Het zoeken is mislukt. Zoek opnieuw.</translation>
    </message>
</context>
</TS>
