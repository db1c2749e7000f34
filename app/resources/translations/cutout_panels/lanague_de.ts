<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Ai_recognition_wd</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Switch AI Modes</source>
        <translation>KI-Modus wechseln</translation>
    </message>
    <message>
        <source>Mode I</source>
        <translation>Modus I</translation>
    </message>
    <message>
        <source>Mode II</source>
        <translation>Modus II</translation>
    </message>
    <message>
        <source>Remove Mode</source>
        <translation>Entfernungsmodus</translation>
    </message>
    <message>
        <source>Erase Mode</source>
        <translation>Radiermodus</translation>
    </message>
    <message>
        <source>Each AI tool excels with specific images due to unique learning models and training sets. Switch modes for optimal cutouts.</source>
        <translation>Jedes KI-Werkzeug glänzt dank eigener Lernmodelle und Trainingsdaten bei bestimmten Bildern. Wechseln Sie den Modus für den besten Ausschnitt.</translation>
    </message>
    <message>
        <source>The effects of removing watermarks vary from different modes. In Mode II, the edited area looks smoother.</source>
        <translation>Das Ergebnis beim Entfernen von Wasserzeichen hängt vom Modus ab. In Modus II wirkt der bearbeitete Bereich glatter.</translation>
    </message>
</context>
<context>
    <name>Local_Matting_wd</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Selective Cutout</source>
        <translation>Gezielter Ausschnitt</translation>
    </message>
    <message>
        <source>Start Crop</source>
        <translation>Zuschneiden starten</translation>
    </message>
    <message>
        <source>For precise cutout, crop the specific part of the image you want to keep. The tool will then erase the surrounding background.</source>
        <translation>Für einen präzisen Ausschnitt schneiden Sie den Bildteil zu, den Sie behalten möchten. Das Werkzeug entfernt dann den umgebenden Hintergrund.</translation>
    </message>
</context>
<context>
    <name>Manually_edit_wd</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Erase &amp; Restore</source>
        <translation>Radieren &amp; Zurückholen</translation>
    </message>
    <message>
        <source>- Erase</source>
        <translation>- Radieren</translation>
    </message>
    <message>
        <source>+ Restore</source>
        <translation>+ Zurückholen</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Brush Size</source>
        <translation>Pinselgröße</translation>
    </message>
    <message>
        <source>Auto recognition</source>
        <translation>Automatische Erkennung</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Simply draw a few strokes over the items you want to remove or keep (precision is not required), and the tool will recognize and process it automatically.</source>
        <translation>Zeichnen Sie einfach ein paar Striche über die Objekte, die Sie entfernen oder behalten möchten (Genauigkeit ist nicht nötig); das Werkzeug erkennt und bearbeitet sie automatisch.</translation>
    </message>
</context>
</TS>