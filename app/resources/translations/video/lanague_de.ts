<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AddHomePage</name>
    <message>
        <source>Video/Image Files</source>
        <translation>Video-/Bilddateien</translation>
    </message>
    <message>
        <source>Add Watermark to Image or Video</source>
        <translation>Wasserzeichen zu Bild oder Video hinzufügen</translation>
    </message>
    <message>
        <source>PNG, JPEG, JPG, WebP, TIFF, BMP, MP4, MOV, AVI, MKV</source>
        <translation>PNG, JPEG, JPG, WebP, TIFF, BMP, MP4, MOV, AVI, MKV</translation>
    </message>
</context>
<context>
    <name>ContainerWd</name>
    <message>
        <source>Invalid file.</source>
        <translation>Ungültige Datei.</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>Sie können höchstens 10 Bereiche auswählen.</translation>
    </message>
</context>
<context>
    <name>EditPropertyPage</name>
    <message>
        <source>Add text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Bilddateien</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Ungültige Datei.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Das Format wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>Die Datei wurde gelöscht!</translation>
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
    <name>ImagePropertyPage</name>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
</context>
<context>
    <name>MPVPlayer</name>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
</context>
<context>
    <name>PlayerWd</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Wiedergabe / Pause</translation>
    </message>
    <message>
        <source>Backward 5s</source>
        <translation>5 s zurück</translation>
    </message>
    <message>
        <source>Forward 5s</source>
        <translation>5 s vor</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Das Format wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>This video could not be read completely. It can still be played, but no watermark can be placed on it or exported.</source>
        <translation>Dieses Video konnte nicht vollständig gelesen werden. Es lässt sich weiterhin abspielen, aber es kann kein Wasserzeichen darauf gesetzt oder exportiert werden.</translation>
    </message>
</context>
<context>
    <name>RemoveHomePage</name>
    <message>
        <source>Video Files (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</source>
        <translation>Videodateien (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</translation>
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
        <source>Erase Watermark from 
Video in 1 Click</source>
        <translation>Wasserzeichen mit einem Klick 
aus dem Video entfernen</translation>
    </message>
    <message>
        <source>MP4, MOV, AVI, MKV</source>
        <translation>MP4, MOV, AVI, MKV</translation>
    </message>
</context>
<context>
    <name>RemoveVideoMarkPage</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ Datei hinzufügen</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>Werkzeug:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>Sie haben ungespeicherte Änderungen. Möchten Sie die Seite wirklich verlassen?</translation>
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
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Video Files (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</source>
        <translation>Videodateien (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>Der Vorgang ist wegen zu wenig Speicherplatz fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The video has been deleted!</source>
        <translation>Das Video wurde gelöscht!</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>Glückwunsch! Die Datei wurde erfolgreich exportiert.</translation>
    </message>
</context>
<context>
    <name>TextPropertyPage</name>
    <message>
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparenz:</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>Farbe auswählen</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechtsbündig</translation>
    </message>
</context>
<context>
    <name>VideoHomePage</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>+ Add file</source>
        <translation>+ Datei hinzufügen</translation>
    </message>
    <message>
        <source>or drop a file</source>
        <translation>oder eine Datei hierher ziehen</translation>
    </message>
    <message>
        <source>Supported formats:</source>
        <translation>Unterstützte Formate:</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
</context>
<context>
    <name>VideoRemovePage</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Ungültige Datei.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Das Format wird nicht unterstützt.</translation>
    </message>
</context>
<context>
    <name>AddVideoMarkPage</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ Datei hinzufügen</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Ungültige Datei.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Das Format wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>Sie können höchstens 10 Bereiche auswählen.</translation>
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
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Video/Image Files</source>
        <translation>Video-/Bilddateien</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>Sie haben ungespeicherte Änderungen. Möchten Sie die Seite wirklich verlassen?</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2px.</source>
        <translation>Die Bildauflösung darf höchstens %1 x %2 px betragen.</translation>
    </message>
</context>
<context>
    <name>VideoAddPage</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>ExportLengthCheck</name>
    <message>
        <source>The file has been exported, but it is shorter than the source video (%1 of %2). The source file may be incomplete or damaged.</source>
        <translation>Die Datei wurde exportiert, ist aber kürzer als das Quellvideo (%1 von %2). Die Quelldatei ist möglicherweise unvollständig oder beschädigt.</translation>
    </message>
</context>
<context>
    <name>VideoExportFailure</name>
    <message>
        <source>The video cannot be saved: the output folder &quot;%1&quot; cannot be written to.</source>
        <translation>Das Video kann nicht gespeichert werden: In den Ausgabeordner „%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; was moved or removed, so the export was stopped.</source>
        <translation>Der Ausgabeordner „%1“ wurde verschoben oder entfernt, daher wurde der Export abgebrochen.</translation>
    </message>
</context>
<context>
    <name>VideoExportLeave</name>
    <message>
        <source>An export is running. Leaving stops the export, and your unsaved changes will be lost. Are you sure you want to leave?</source>
        <translation>Ein Export läuft. Wenn Sie die Seite verlassen, wird der Export abgebrochen und Ihre nicht gespeicherten Änderungen gehen verloren. Möchten Sie die Seite wirklich verlassen?</translation>
    </message>
</context>
</TS>
