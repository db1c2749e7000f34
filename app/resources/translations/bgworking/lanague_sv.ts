<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ Lägg till fil</translation>
    </message>
    <message>
        <source>images</source>
        <translation>bilder</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Cutout</source>
        <translation>Frilägg</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Bakgrund</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Ändra storlek</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Exportera alla</translation>
    </message>
    <message>
        <source>Click on objects on the left to erase or restore them.</source>
        <translation>Klicka på objekt till vänster för att radera eller återställa dem.</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>Du har osparade ändringar. Vill du verkligen lämna?</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Bildfiler</translation>
    </message>
    <message>
        <source>You have unsaved changes that will be lost if you decide to continue.</source>
        <translation>Du har osparade ändringar som går förlorade om du fortsätter.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Formatet stöds inte.</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Ogiltig fil.</translation>
    </message>
    <message>
        <source>The image file is up to %1 MB.</source>
        <translation>Bildfilen får vara högst %1 MB.</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2 px.</source>
        <translation>Bildupplösningen får vara högst %1 x %2 px.</translation>
    </message>
    <message>
        <source>Activating the Select function... Please wait.</source>
        <translation>Aktiverar markeringsfunktionen... Vänta.</translation>
    </message>
    <message>
        <source>Enabling the Auto recognition function... Please wait.</source>
        <translation>Aktiverar automatisk igenkänning... Vänta.</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Jämför</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Anpassa till fönstret</translation>
    </message>
    <message>
        <source>Press the Spacebar and click to move canvas</source>
        <translation>Håll ned mellanslag och klicka för att flytta arbetsytan</translation>
    </message>
    <message>
        <source>Click here for quick operation instructions.</source>
        <translation>Klicka här för snabba instruktioner.</translation>
    </message>
    <message>
        <source>Operational Tips</source>
        <translation>Användningstips</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Uppfattat</translation>
    </message>
</context>
</TS>
