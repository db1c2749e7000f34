<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ Datei hinzufügen</translation>
    </message>
    <message>
        <source>images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cutout</source>
        <translation>Freistellen</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Alle exportieren</translation>
    </message>
    <message>
        <source>Click on objects on the left to erase or restore them.</source>
        <translation>Klicken Sie links auf Objekte, um sie zu entfernen oder wiederherzustellen.</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>Sie haben ungespeicherte Änderungen. Möchten Sie die Seite wirklich verlassen?</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Bilddateien</translation>
    </message>
    <message>
        <source>You have unsaved changes that will be lost if you decide to continue.</source>
        <translation>Sie haben ungespeicherte Änderungen, die verloren gehen, wenn Sie fortfahren.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Das Format wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Ungültige Datei.</translation>
    </message>
    <message>
        <source>The image file is up to %1 MB.</source>
        <translation>Die Bilddatei darf höchstens %1 MB groß sein.</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2 px.</source>
        <translation>Die Bildauflösung darf höchstens %1 x %2 px betragen.</translation>
    </message>
    <message>
        <source>Activating the Select function... Please wait.</source>
        <translation>Die Auswahlfunktion wird aktiviert... Bitte warten.</translation>
    </message>
    <message>
        <source>Enabling the Auto recognition function... Please wait.</source>
        <translation>Die automatische Erkennung wird aktiviert... Bitte warten.</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Press the Spacebar and click to move canvas</source>
        <translation>Leertaste drücken und klicken, um die Arbeitsfläche zu verschieben</translation>
    </message>
    <message>
        <source>Click here for quick operation instructions.</source>
        <translation>Hier klicken für eine kurze Bedienungsanleitung.</translation>
    </message>
    <message>
        <source>Operational Tips</source>
        <translation>Bedienungstipps</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
</context>
</TS>
