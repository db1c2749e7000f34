<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Select color</source>
        <translation>Select color</translation>
    </message>
    <message>
        <source>Is the current process working as well as you expected?</source>
        <translation>Is the current process working as well as you expected?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>The process failed due to insufficient disk space.</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>Congratulations! The file has been successfully exported.</translation>
    </message>
</context>
<context>
    <name>CutoutExport</name>
    <message>
        <source>The picture could not be saved: the folder %1 cannot be written. Choose another output folder in Settings.</source>
        <translation>The picture could not be saved: the folder %1 cannot be written. Choose another output folder in Settings.</translation>
    </message>
</context>
</TS>
