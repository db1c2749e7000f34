<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AddHomePage</name>
    <message>
        <source>Video/Image Files</source>
        <translation>Video-/afbeeldingsbestanden</translation>
    </message>
    <message>
        <source>Add Watermark to Image or Video</source>
        <translation>Watermerk toevoegen aan afbeelding of video</translation>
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
        <translation>Ongeldig bestand.</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>U kunt maximaal 10 gebieden selecteren.</translation>
    </message>
</context>
<context>
    <name>EditPropertyPage</name>
    <message>
        <source>Add text</source>
        <translation>Tekst toevoegen</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>Afbeelding toevoegen</translation>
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
        <source>Open file</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Afbeeldingsbestanden</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Ongeldig bestand.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Dit formaat wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>Het bestand is verwijderd!</translation>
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
    <name>ImagePropertyPage</name>
    <message>
        <source>Transparency</source>
        <translation>Transparantie</translation>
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
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Afspelen / Pauzeren</translation>
    </message>
    <message>
        <source>Backward 5s</source>
        <translation>5 s terug</translation>
    </message>
    <message>
        <source>Forward 5s</source>
        <translation>5 s vooruit</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Dit formaat wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>This video could not be read completely. It can still be played, but no watermark can be placed on it or exported.</source>
        <translation>Deze video kon niet volledig worden gelezen. Hij kan nog worden afgespeeld, maar er kan geen watermerk op worden geplaatst of geëxporteerd.</translation>
    </message>
</context>
<context>
    <name>RemoveHomePage</name>
    <message>
        <source>Video Files (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</source>
        <translation>Videobestanden (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</translation>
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
        <source>Erase Watermark from 
Video in 1 Click</source>
        <translation>Watermerk met één klik 
uit video verwijderen</translation>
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
        <source>Tool:</source>
        <translation>Gereedschap:</translation>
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
        <source>Rectangle</source>
        <translation>Rechthoek</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>U hebt niet-opgeslagen wijzigingen. Weet u zeker dat u wilt vertrekken?</translation>
    </message>
    <message>
        <source>You have unsaved changes that will be lost if you decide to continue.</source>
        <translation>U hebt niet-opgeslagen wijzigingen die verloren gaan als u doorgaat.</translation>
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
        <source>Video Files (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</source>
        <translation>Videobestanden (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>Het proces is mislukt door onvoldoende schijfruimte.</translation>
    </message>
    <message>
        <source>The video has been deleted!</source>
        <translation>De video is verwijderd!</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>Gefeliciteerd! Het bestand is geëxporteerd.</translation>
    </message>
</context>
<context>
    <name>TextPropertyPage</name>
    <message>
        <source>Font:</source>
        <translation>Lettertype:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Grootte:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kleur:</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Uitlijnen:</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparantie:</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>Kleur kiezen</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Links uitlijnen</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centreren</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechts uitlijnen</translation>
    </message>
</context>
<context>
    <name>VideoHomePage</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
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
        <source>Open file</source>
        <translation>Bestand openen</translation>
    </message>
</context>
<context>
    <name>VideoRemovePage</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Ongeldig bestand.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Dit formaat wordt niet ondersteund.</translation>
    </message>
</context>
<context>
    <name>AddVideoMarkPage</name>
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
        <source>Invalid file.</source>
        <translation>Ongeldig bestand.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Dit formaat wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>U kunt maximaal 10 gebieden selecteren.</translation>
    </message>
    <message>
        <source>You have unsaved changes that will be lost if you decide to continue.</source>
        <translation>U hebt niet-opgeslagen wijzigingen die verloren gaan als u doorgaat.</translation>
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
        <source>Video/Image Files</source>
        <translation>Video-/afbeeldingsbestanden</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>U hebt niet-opgeslagen wijzigingen. Weet u zeker dat u wilt vertrekken?</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2px.</source>
        <translation>De resolutie mag maximaal %1 x %2 px zijn.</translation>
    </message>
</context>
<context>
    <name>VideoAddPage</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
</context>
<context>
    <name>ExportLengthCheck</name>
    <message>
        <source>The file has been exported, but it is shorter than the source video (%1 of %2). The source file may be incomplete or damaged.</source>
        <translation>Het bestand is geëxporteerd, maar het is korter dan de bronvideo (%1 van %2). Het bronbestand is mogelijk onvolledig of beschadigd.</translation>
    </message>
</context>
<context>
    <name>VideoExportFailure</name>
    <message>
        <source>The video cannot be saved: the output folder &quot;%1&quot; cannot be written to.</source>
        <translation>De video kan niet worden opgeslagen: er kan niet worden geschreven naar de uitvoermap &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; was moved or removed, so the export was stopped.</source>
        <translation>De uitvoermap &quot;%1&quot; is verplaatst of verwijderd, daarom is de export gestopt.</translation>
    </message>
</context>
<context>
    <name>VideoExportLeave</name>
    <message>
        <source>An export is running. Leaving stops the export, and your unsaved changes will be lost. Are you sure you want to leave?</source>
        <translation>Er wordt een export uitgevoerd. Als u de pagina verlaat, stopt de export en gaan uw niet-opgeslagen wijzigingen verloren. Weet u zeker dat u wilt vertrekken?</translation>
    </message>
</context>
</TS>
