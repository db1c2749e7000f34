<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ImageBoard</name>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>You can select 10 areas at most.</translation>
    </message>
</context>
<context>
    <name>ImageBoardClass</name>
    <message>
        <source>ImageBoard</source>
        <translation>ImageBoard</translation>
    </message>
</context>
<context>
    <name>ImagePainterClass</name>
    <message>
        <source>ImagePainter</source>
        <translation>ImagePainter</translation>
    </message>
</context>
<context>
    <name>ImageRemovePage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>RemoveImageHomePage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Erase Watermark from 
Image in Seconds</source>
        <translation>Erase Watermark from 
Image in Seconds</translation>
    </message>
    <message>
        <source>+ Add file</source>
        <translation>+ Add file</translation>
    </message>
    <message>
        <source>or drop a file</source>
        <translation>or drop a file</translation>
    </message>
    <message>
        <source>Supported formats:</source>
        <translation>Supported formats:</translation>
    </message>
    <message>
        <source>PNG, JPEG, JPG, WebP, TIFF, BMP</source>
        <translation>PNG, JPEG, JPG, WebP, TIFF, BMP</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Image Files</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Open file</translation>
    </message>
</context>
<context>
    <name>RemoveImageMarkPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ Add File</translation>
    </message>
    <message>
        <source>AI module</source>
        <translation>AI modules</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Text recognition</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Tool</translation>
    </message>
    <message>
        <source>Brush Size</source>
        <translation>Brush Size</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>① • Use "Brush" to precisely smudge irregular parts.</source>
        <translation>① • Use "Brush" to precisely smudge irregular parts.</translation>
    </message>
    <message>
        <source>     • Use "Rectangle" to quickly cover unwanted areas.</source>
        <translation>     • Use "Rectangle" to quickly cover unwanted areas.</translation>
    </message>
    <message>
        <source>② • Click "Erase" to remove the selected areas.</source>
        <translation>② • Click "Erase" to remove the selected areas.</translation>
    </message>
    <message>
        <source>The AI module recognises what you mark and fills it in from its surroundings automatically.</source>
        <translation>The AI module recognises what you mark and fills it in from its surroundings automatically.</translation>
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
        <source>Compare</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Zoom to Fit</translation>
    </message>
    <message>
        <source>Move Image</source>
        <translation>Move Image</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>The format is not supported.</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Invalid file.</translation>
    </message>
    <message>
        <source>The file size is up to %1MB.</source>
        <translation>The file size is up to %1MB.</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2px.</source>
        <translation>The image resolution is up to %1 x %2px.</translation>
    </message>
    <message>
        <source>The file size exceeds %1MB.</source>
        <translation>The file size exceeds %1MB.</translation>
    </message>
    <message>
        <source>The file resolution exceeds %1 x %2px.</source>
        <translation>The file resolution exceeds %1 x %2px.</translation>
    </message>
    <message>
        <source>Network error, please try again.</source>
        <translation>Network error, please try again.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>The process failed due to insufficient disk space.</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>Congratulations! The file has been successfully exported.</translation>
    </message>
    <message>
        <source>The file could not be written to %1.</source>
        <translation>The file could not be written to %1.</translation>
    </message>
    <message>
        <source>You have unsaved changes that will be lost if you decide to continue.</source>
        <translation>You have unsaved changes that will be lost if you decide to continue.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Image Files</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>You have unsaved changes. Are you sure you want to leave?</translation>
    </message>
    <message>
        <source>This feature is currently under maintenance.</source>
        <translation>This feature is currently under maintenance.</translation>
    </message>
</context>
</TS>