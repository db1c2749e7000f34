<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Select color</source>
        <translation>Farbe auswählen</translation>
    </message>
    <message>
        <source>Is the current process working as well as you expected?</source>
        <translation>Funktioniert der aktuelle Vorgang so gut wie erwartet?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>Der Vorgang ist wegen zu wenig Speicherplatz fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>Glückwunsch! Die Datei wurde erfolgreich exportiert.</translation>
    </message>
</context>
<context>
    <name>CutoutExport</name>
    <message>
        <source>The picture could not be saved: the folder %1 cannot be written. Choose another output folder in Settings.</source>
        <translation>Das Bild konnte nicht gespeichert werden: In den Ordner %1 kann nicht geschrieben werden. Wählen Sie in den Einstellungen einen anderen Ausgabeordner.</translation>
    </message>
</context>
</TS>
