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
</TS>
