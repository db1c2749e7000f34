<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Ai_recognition_wd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Switch AI Modes</source>
        <translation>Switch AI Modes</translation>
    </message>
    <message>
        <source>Mode I</source>
        <translation>Mode I</translation>
    </message>
    <message>
        <source>Mode II</source>
        <translation>Mode II</translation>
    </message>
    <message>
        <source>Remove Mode</source>
        <translation>Remove Mode</translation>
    </message>
    <message>
        <source>Erase Mode</source>
        <translation>Erase Mode</translation>
    </message>
    <message>
        <source>Each AI tool excels with specific images due to unique learning models and training sets. Switch modes for optimal cutouts.</source>
        <translation>Each AI tool excels with specific images due to unique learning models and training sets. Switch modes for optimal cutouts.</translation>
    </message>
    <message>
        <source>The effects of removing watermarks vary from different modes. In Mode II, the edited area looks smoother.</source>
        <translation>The effects of removing watermarks vary from different modes. In Mode II, the edited area looks smoother.</translation>
    </message>
</context>
<context>
    <name>Local_Matting_wd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Selective Cutout</source>
        <translation>Selective Cutout</translation>
    </message>
    <message>
        <source>Start Crop</source>
        <translation>Start Crop</translation>
    </message>
    <message>
        <source>For precise cutout, crop the specific part of the image you want to keep. The tool will then erase the surrounding background.</source>
        <translation>For precise cutout, crop the specific part of the image you want to keep. The tool will then erase the surrounding background.</translation>
    </message>
</context>
<context>
    <name>Manually_edit_wd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Erase &amp; Restore</source>
        <translation>Erase &amp; Restore</translation>
    </message>
    <message>
        <source>- Erase</source>
        <translation>- Erase</translation>
    </message>
    <message>
        <source>+ Restore</source>
        <translation>+ Restore</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Brush Size</source>
        <translation>Brush Size</translation>
    </message>
    <message>
        <source>Auto recognition</source>
        <translation>Auto recognition</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Simply draw a few strokes over the items you want to remove or keep (precision is not required), and the tool will recognize and process it automatically.</source>
        <translation>Simply draw a few strokes over the items you want to remove or keep (precision is not required), and the tool will recognize and process it automatically.</translation>
    </message>
</context>
</TS>