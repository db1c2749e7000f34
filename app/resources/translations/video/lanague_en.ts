<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AddHomePage</name>
    <message>
        <source>Video/Image Files</source>
        <translation>Video/Image Files</translation>
    </message>
    <message>
        <source>Add Watermark to Image or Video</source>
        <translation>Add Watermark to Image or Video</translation>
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
        <translation>Invalid file.</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>You can select 10 areas at most.</translation>
    </message>
</context>
<context>
    <name>EditPropertyPage</name>
    <message>
        <source>Add text</source>
        <translation>Add text</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>Add image</translation>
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
        <source>Open file</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Image Files</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Invalid file.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>The format is not supported.</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>The file has been deleted!</translation>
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
    <name>ImagePropertyPage</name>
    <message>
        <source>Transparency</source>
        <translation>Transparency</translation>
    </message>
</context>
<context>
    <name>MPVPlayer</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
</context>
<context>
    <name>PlayerWd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Play / Pause</translation>
    </message>
    <message>
        <source>Backward 5s</source>
        <translation>Backward 5s</translation>
    </message>
    <message>
        <source>Forward 5s</source>
        <translation>Forward 5s</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>The format is not supported.</translation>
    </message>
    <message>
        <source>This video could not be read completely. It can still be played, but no watermark can be placed on it or exported.</source>
        <translation>This video could not be read completely. It can still be played, but no watermark can be placed on it or exported.</translation>
    </message>
</context>
<context>
    <name>RemoveHomePage</name>
    <message>
        <source>Video Files (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</source>
        <translation>Video Files (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</translation>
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
        <source>Erase Watermark from 
Video in 1 Click</source>
        <translation>Erase Watermark from 
Video in 1 Click</translation>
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
        <source>Tool:</source>
        <translation>Tool:</translation>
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
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>You have unsaved changes. Are you sure you want to leave?</translation>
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
        <source>Video Files (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</source>
        <translation>Video Files (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>The process failed due to insufficient disk space.</translation>
    </message>
    <message>
        <source>The video has been deleted!</source>
        <translation>The video has been deleted!</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>Congratulations! The file has been successfully exported.</translation>
    </message>
</context>
<context>
    <name>TextPropertyPage</name>
    <message>
        <source>Font:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Align:</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparency:</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>Select color</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Align center</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Align right</translation>
    </message>
</context>
<context>
    <name>VideoHomePage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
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
        <source>Open file</source>
        <translation>Open file</translation>
    </message>
</context>
<context>
    <name>VideoRemovePage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Invalid file.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>The format is not supported.</translation>
    </message>
</context>
<context>
    <name>AddVideoMarkPage</name>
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
        <source>Invalid file.</source>
        <translation>Invalid file.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>The format is not supported.</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>You can select 10 areas at most.</translation>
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
        <source>Video/Image Files</source>
        <translation>Video/Image Files</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>You have unsaved changes. Are you sure you want to leave?</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2px.</source>
        <translation>The image resolution is up to %1 x %2px.</translation>
    </message>
</context>
<context>
    <name>VideoAddPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>ExportLengthCheck</name>
    <message>
        <source>The file has been exported, but it is shorter than the source video (%1 of %2). The source file may be incomplete or damaged.</source>
        <translation>The file has been exported, but it is shorter than the source video (%1 of %2). The source file may be incomplete or damaged.</translation>
    </message>
</context>
<context>
    <name>VideoExportFailure</name>
    <message>
        <source>The video cannot be saved: the output folder &quot;%1&quot; cannot be written to.</source>
        <translation>The video cannot be saved: the output folder &quot;%1&quot; cannot be written to.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; was moved or removed, so the export was stopped.</source>
        <translation>The output folder &quot;%1&quot; was moved or removed, so the export was stopped.</translation>
    </message>
</context>
<context>
    <name>VideoExportLeave</name>
    <message>
        <source>An export is running. Leaving stops the export, and your unsaved changes will be lost. Are you sure you want to leave?</source>
        <translation>An export is running. Leaving stops the export, and your unsaved changes will be lost. Are you sure you want to leave?</translation>
    </message>
</context>
</TS>
