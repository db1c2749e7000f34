<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ Bestand toevoegen</translation>
    </message>
    <message>
        <source>images</source>
        <translation>afbeeldingen</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Cutout</source>
        <translation>Uitsnijden</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effect</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Formaat wijzigen</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Alles exporteren</translation>
    </message>
    <message>
        <source>Click on objects on the left to erase or restore them.</source>
        <translation>Klik links op objecten om ze te wissen of te herstellen.</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>U hebt niet-opgeslagen wijzigingen. Weet u zeker dat u wilt vertrekken?</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Afbeeldingsbestanden</translation>
    </message>
    <message>
        <source>You have unsaved changes that will be lost if you decide to continue.</source>
        <translation>U hebt niet-opgeslagen wijzigingen die verloren gaan als u doorgaat.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Deze indeling wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Ongeldig bestand.</translation>
    </message>
    <message>
        <source>The image file is up to %1 MB.</source>
        <translation>Het afbeeldingsbestand mag maximaal %1 MB zijn.</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2 px.</source>
        <translation>De afbeeldingsresolutie mag maximaal %1 x %2 px zijn.</translation>
    </message>
    <message>
        <source>Activating the Select function... Please wait.</source>
        <translation>De selectiefunctie wordt geactiveerd... Even geduld.</translation>
    </message>
    <message>
        <source>Enabling the Auto recognition function... Please wait.</source>
        <translation>Automatische herkenning wordt ingeschakeld... Even geduld.</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergelijken</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Passend maken</translation>
    </message>
    <message>
        <source>Press the Spacebar and click to move canvas</source>
        <translation>Houd de spatiebalk ingedrukt en klik om het canvas te verplaatsen</translation>
    </message>
    <message>
        <source>Click here for quick operation instructions.</source>
        <translation>Klik hier voor snelle bedieningsinstructies.</translation>
    </message>
    <message>
        <source>Operational Tips</source>
        <translation>Bedieningstips</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Begrepen</translation>
    </message>
</context>
</TS>
