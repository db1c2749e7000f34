<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>AddHomePage</name>
    <message>
        <source>Video/Image Files</source>
        <translation>Video-/bildfiler</translation>
    </message>
    <message>
        <source>Add Watermark to Image or Video</source>
        <translation>Lägg till vattenstämpel på bild eller video</translation>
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
        <translation>Ogiltig fil.</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>Du kan välja högst 10 områden.</translation>
    </message>
</context>
<context>
    <name>EditPropertyPage</name>
    <message>
        <source>Add text</source>
        <translation>Lägg till text</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>Lägg till bild</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Bildfiler</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Ogiltig fil.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Formatet stöds inte.</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>Filen har tagits bort!</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>Processen misslyckades eftersom det inte finns tillräckligt med diskutrymme.</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>Grattis! Filen har exporterats.</translation>
    </message>
</context>
<context>
    <name>ImagePropertyPage</name>
    <message>
        <source>Transparency</source>
        <translation>Transparens</translation>
    </message>
</context>
<context>
    <name>MPVPlayer</name>
    <message>
        <source>Auto</source>
        <translation>Automatiskt</translation>
    </message>
</context>
<context>
    <name>PlayerWd</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Spela upp / Pausa</translation>
    </message>
    <message>
        <source>Backward 5s</source>
        <translation>5 s bakåt</translation>
    </message>
    <message>
        <source>Forward 5s</source>
        <translation>5 s framåt</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Formatet stöds inte.</translation>
    </message>
    <message>
        <source>This video could not be read completely. It can still be played, but no watermark can be placed on it or exported.</source>
        <translation>Videon kunde inte läsas helt. Den kan fortfarande spelas upp, men ingen vattenstämpel kan placeras på den eller exporteras.</translation>
    </message>
</context>
<context>
    <name>RemoveHomePage</name>
    <message>
        <source>Video Files (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</source>
        <translation>Videofiler (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Formatet stöds inte.</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Ogiltig fil.</translation>
    </message>
    <message>
        <source>Erase Watermark from 
Video in 1 Click</source>
        <translation>Ta bort vattenstämpel 
från video med ett klick</translation>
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
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ Lägg till fil</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>Verktyg:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rektangel</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>Du har osparade ändringar. Vill du verkligen lämna?</translation>
    </message>
    <message>
        <source>You have unsaved changes that will be lost if you decide to continue.</source>
        <translation>Du har osparade ändringar som går förlorade om du fortsätter.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>Video Files (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</source>
        <translation>Videofiler (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>Processen misslyckades eftersom det inte finns tillräckligt med diskutrymme.</translation>
    </message>
    <message>
        <source>The video has been deleted!</source>
        <translation>Videon har raderats!</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>Grattis! Filen har exporterats.</translation>
    </message>
</context>
<context>
    <name>TextPropertyPage</name>
    <message>
        <source>Font:</source>
        <translation>Typsnitt:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Storlek:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Färg:</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Justering:</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparens:</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>Välj färg</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Vänsterjustera</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrera</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Högerjustera</translation>
    </message>
</context>
<context>
    <name>VideoHomePage</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>+ Add file</source>
        <translation>+ Lägg till fil</translation>
    </message>
    <message>
        <source>or drop a file</source>
        <translation>eller släpp en fil här</translation>
    </message>
    <message>
        <source>Supported formats:</source>
        <translation>Format som stöds:</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Öppna fil</translation>
    </message>
</context>
<context>
    <name>VideoRemovePage</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Ogiltig fil.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Formatet stöds inte.</translation>
    </message>
</context>
<context>
    <name>AddVideoMarkPage</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ Lägg till fil</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Ogiltig fil.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Formatet stöds inte.</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>Du kan välja högst 10 områden.</translation>
    </message>
    <message>
        <source>You have unsaved changes that will be lost if you decide to continue.</source>
        <translation>Du har osparade ändringar som går förlorade om du fortsätter.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>Video/Image Files</source>
        <translation>Video-/bildfiler</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>Du har osparade ändringar. Vill du verkligen lämna?</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2px.</source>
        <translation>Bildens upplösning får vara högst %1 x %2 px.</translation>
    </message>
</context>
<context>
    <name>VideoAddPage</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
</context>
<context>
    <name>ExportLengthCheck</name>
    <message>
        <source>The file has been exported, but it is shorter than the source video (%1 of %2). The source file may be incomplete or damaged.</source>
        <translation>Filen har exporterats, men den är kortare än källvideon (%1 av %2). Källfilen kan vara ofullständig eller skadad.</translation>
    </message>
</context>
<context>
    <name>VideoExportFailure</name>
    <message>
        <source>The video cannot be saved: the output folder &quot;%1&quot; cannot be written to.</source>
        <translation>Videon kan inte sparas: det går inte att skriva till utdatamappen ”%1”.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; was moved or removed, so the export was stopped.</source>
        <translation>Utdatamappen ”%1” flyttades eller togs bort, så exporten stoppades.</translation>
    </message>
</context>
<context>
    <name>VideoExportLeave</name>
    <message>
        <source>An export is running. Leaving stops the export, and your unsaved changes will be lost. Are you sure you want to leave?</source>
        <translation>En export pågår. Om du lämnar stoppas exporten och dina osparade ändringar går förlorade. Vill du verkligen lämna?</translation>
    </message>
</context>
</TS>
