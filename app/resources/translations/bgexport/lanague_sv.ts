<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Select color</source>
        <translation>Välj färg</translation>
    </message>
    <message>
        <source>Is the current process working as well as you expected?</source>
        <translation>Fungerar den aktuella processen så bra som du förväntade dig?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>Åtgärden misslyckades eftersom diskutrymmet inte räcker.</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>Grattis! Filen har exporterats.</translation>
    </message>
</context>
<context>
    <name>CutoutExport</name>
    <message>
        <source>The picture could not be saved: the folder %1 cannot be written. Choose another output folder in Settings.</source>
        <translation>Bilden kunde inte sparas: det går inte att skriva i mappen %1. Välj en annan utdatamapp i Inställningar.</translation>
    </message>
</context>
</TS>
