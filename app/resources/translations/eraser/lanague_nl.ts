<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>ImageBoard</name>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>U kunt maximaal 10 gebieden selecteren.</translation>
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
        <translation>Formulier</translation>
    </message>
</context>
<context>
    <name>RemoveImageHomePage</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Erase Watermark from 
Image in Seconds</source>
        <translation>Wis watermerken uit 
afbeeldingen in seconden</translation>
    </message>
    <message>
        <source>+ Add file</source>
        <translation>+ Bestand toevoegen</translation>
    </message>
    <message>
        <source>or drop a file</source>
        <translation>of sleep een bestand hierheen</translation>
    </message>
    <message>
        <source>Supported formats:</source>
        <translation>Ondersteunde formaten:</translation>
    </message>
    <message>
        <source>PNG, JPEG, JPG, WebP, TIFF, BMP</source>
        <translation>PNG, JPEG, JPG, WebP, TIFF, BMP</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Afbeeldingsbestanden</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Bestand openen</translation>
    </message>
</context>
<context>
    <name>RemoveImageMarkPage</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ Bestand toevoegen</translation>
    </message>
    <message>
        <source>AI module</source>
        <translation>AI-module</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Tekstherkenning</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Gereedschap</translation>
    </message>
    <message>
        <source>Brush Size</source>
        <translation>Penseelgrootte</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Penseel</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechthoek</translation>
    </message>
    <message>
        <source>① • Use "Brush" to precisely smudge irregular parts.</source>
        <translation>① • Gebruik „Penseel” om onregelmatige delen precies te bedekken.</translation>
    </message>
    <message>
        <source>     • Use "Rectangle" to quickly cover unwanted areas.</source>
        <translation>     • Gebruik „Rechthoek” om ongewenste gebieden snel te bedekken.</translation>
    </message>
    <message>
        <source>② • Click "Erase" to remove the selected areas.</source>
        <translation>② • Klik op „Wissen” om de gemarkeerde gebieden te verwijderen.</translation>
    </message>
    <message>
        <source>The AI module recognises what you mark and fills it in from its surroundings automatically.</source>
        <translation>De AI-module herkent wat u markeert en vult het automatisch aan vanuit de omgeving.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Opnieuw instellen</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergelijken</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Passend maken</translation>
    </message>
    <message>
        <source>Move Image</source>
        <translation>Afbeelding verplaatsen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Dit formaat wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Ongeldig bestand.</translation>
    </message>
    <message>
        <source>The file size is up to %1MB.</source>
        <translation>Het bestand mag maximaal %1 MB groot zijn.</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2px.</source>
        <translation>De resolutie mag maximaal %1 x %2 px zijn.</translation>
    </message>
    <message>
        <source>The file size exceeds %1MB.</source>
        <translation>Het bestand is groter dan %1 MB.</translation>
    </message>
    <message>
        <source>The file resolution exceeds %1 x %2px.</source>
        <translation>De resolutie is groter dan %1 x %2 px.</translation>
    </message>
    <message>
        <source>Network error, please try again.</source>
        <translation>Netwerkfout, probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>Het proces is mislukt door onvoldoende schijfruimte.</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>Gefeliciteerd! Het bestand is geëxporteerd.</translation>
    </message>
    <message>
        <source>The file could not be written to %1.</source>
        <translation>Het bestand kon niet naar %1 worden geschreven.</translation>
    </message>
    <message>
        <source>You have unsaved changes that will be lost if you decide to continue.</source>
        <translation>Niet-opgeslagen wijzigingen gaan verloren als u doorgaat.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Afbeeldingsbestanden</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>Er zijn niet-opgeslagen wijzigingen. Weet u zeker dat u wilt vertrekken?</translation>
    </message>
    <message>
        <source>This feature is currently under maintenance.</source>
        <translation>Deze functie is momenteel in onderhoud.</translation>
    </message>
</context>
</TS>