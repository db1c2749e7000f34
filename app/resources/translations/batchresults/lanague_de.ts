<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Batch_result_preview</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>Der Vorgang ist wegen zu wenig Speicherplatz fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>Glückwunsch! Die Datei wurde erfolgreich exportiert.</translation>
    </message>
    <message>
        <source>%1 of %2 images could not be exported.</source>
        <translation>%1 von %2 Bildern konnten nicht exportiert werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n files were exported.</source>
        <translation>
            <numerusform>%n Datei wurde exportiert.</numerusform>
            <numerusform>%n Dateien wurden exportiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not written because they have no cut-out.</source>
        <translation>
            <numerusform>%n Datei wurde nicht geschrieben, da sie keinen Ausschnitt hat.</numerusform>
            <numerusform>%n Dateien wurden nicht geschrieben, da sie keinen Ausschnitt haben.</numerusform>
        </translation>
    </message>
    <message>
        <source>You can process up to %1 files simultaneously.If you have additional files to upload, please &lt;u&gt;contact us&lt;/u&gt; for assistance.</source>
        <translation>Sie können bis zu %1 Dateien gleichzeitig bearbeiten. Wenn Sie weitere Dateien hochladen möchten, &lt;u&gt;kontaktieren Sie uns&lt;/u&gt; bitte.</translation>
    </message>
</context>
<context>
    <name>Thumbnailinfo_for_graphics_wd</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation>Fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#FFFFFF&apos; style=&apos;line-height:1.5;&apos;&gt;Failed.&lt;/font&gt;&lt;br/&gt;&lt;font color=&apos;#FF5555&apos;&gt;[Error %1]&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#FFFFFF&apos; style=&apos;line-height:1.5;&apos;&gt;Fehlgeschlagen.&lt;/font&gt;&lt;br/&gt;&lt;font color=&apos;#FF5555&apos;&gt;[Fehler %1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Melden</translation>
    </message>
    <message>
        <source>Portrait not detected.</source>
        <translation>Kein Porträt erkannt.</translation>
    </message>
    <message>
        <source>Re-upload</source>
        <translation>Erneut hochladen</translation>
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
        <translation>Formular</translation>
    </message>
    <message>
        <source>Reset image size &amp; position</source>
        <translation>Bildgröße und -position zurücksetzen</translation>
    </message>
</context>
<context>
    <name>Thumbnail_for_graphics_wd</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
</TS>
