<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Select color</source>
        <translation>Wybierz kolor</translation>
    </message>
    <message>
        <source>Is the current process working as well as you expected?</source>
        <translation>Czy bieżący proces działa tak dobrze, jak oczekiwano?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>Operacja nie powiodła się z powodu braku miejsca na dysku.</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>Gratulacje! Plik został wyeksportowany.</translation>
    </message>
</context>
<context>
    <name>CutoutExport</name>
    <message>
        <source>The picture could not be saved: the folder %1 cannot be written. Choose another output folder in Settings.</source>
        <translation>Nie można zapisać obrazu: nie można zapisywać w folderze %1. Wybierz inny folder wyjściowy w Ustawieniach.</translation>
    </message>
</context>
</TS>
