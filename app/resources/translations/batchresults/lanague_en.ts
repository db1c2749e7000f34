<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Batch_result_preview</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <source>%1 of %2 images could not be exported.</source>
        <translation>%1 of %2 images could not be exported.</translation>
    </message>
    <message numerus="yes">
        <source>%n files were exported.</source>
        <translation>
            <numerusform>%n file was exported.</numerusform>
            <numerusform>%n files were exported.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not written because they have no cut-out.</source>
        <translation>
            <numerusform>%n file was not written because it has no cut-out.</numerusform>
            <numerusform>%n files were not written because they have no cut-out.</numerusform>
        </translation>
    </message>
    <message>
        <source>You can process up to %1 files simultaneously.If you have additional files to upload, please &lt;u&gt;contact us&lt;/u&gt; for assistance.</source>
        <translation>You can process up to %1 files simultaneously.If you have additional files to upload, please &lt;u&gt;contact us&lt;/u&gt; for assistance.</translation>
    </message>
</context>
<context>
    <name>Thumbnailinfo_for_graphics_wd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation>Failed.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#FFFFFF&apos; style=&apos;line-height:1.5;&apos;&gt;Failed.&lt;/font&gt;&lt;br/&gt;&lt;font color=&apos;#FF5555&apos;&gt;[Error %1]&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#FFFFFF&apos; style=&apos;line-height:1.5;&apos;&gt;Failed.&lt;/font&gt;&lt;br/&gt;&lt;font color=&apos;#FF5555&apos;&gt;[Error %1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Portrait not detected.</source>
        <translation>Portrait not detected.</translation>
    </message>
    <message>
        <source>Re-upload</source>
        <translation>Re-upload</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#FFFFFF&apos; style=&apos;line-height:1.5; font-size:14px&apos;&gt;&lt;/font&gt;&lt;br/&gt;&lt;font color=&apos;#FFFFFF&apos;&gt;%1%&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#FFFFFF&apos; style=&apos;line-height:1.5; font-size:14px&apos;&gt;&lt;/font&gt;&lt;br/&gt;&lt;font color=&apos;#FFFFFF&apos;&gt;%1%&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>Thumbnail_tools_wd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Reset image size &amp; position</source>
        <translation>Reset image size &amp; position</translation>
    </message>
</context>
<context>
    <name>Thumbnail_for_graphics_wd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
</TS>
