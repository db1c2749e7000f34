<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Select color</source>
        <translation>Kleur kiezen</translation>
    </message>
    <message>
        <source>Is the current process working as well as you expected?</source>
        <translation>Werkt het huidige proces zo goed als u had verwacht?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>Het proces is mislukt door onvoldoende schijfruimte.</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>Gefeliciteerd! Het bestand is geëxporteerd.</translation>
    </message>
</context>
<context>
    <name>CutoutExport</name>
    <message>
        <source>The picture could not be saved: the folder %1 cannot be written. Choose another output folder in Settings.</source>
        <translation>De afbeelding kon niet worden opgeslagen: er kan niet worden geschreven in de map %1. Kies een andere uitvoermap in Instellingen.</translation>
    </message>
</context>
</TS>
