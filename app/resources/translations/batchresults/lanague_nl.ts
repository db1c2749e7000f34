<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Batch_result_preview</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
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
        <source>%1 of %2 images could not be exported.</source>
        <translation>%1 van %2 afbeeldingen konden niet worden geëxporteerd.</translation>
    </message>
    <message numerus="yes">
        <source>%n files were exported.</source>
        <translation>
            <numerusform>%n bestand is geëxporteerd.</numerusform>
            <numerusform>%n bestanden zijn geëxporteerd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not written because they have no cut-out.</source>
        <translation>
            <numerusform>%n bestand is niet geschreven omdat het geen uitsnede heeft.</numerusform>
            <numerusform>%n bestanden zijn niet geschreven omdat ze geen uitsnede hebben.</numerusform>
        </translation>
    </message>
    <message>
        <source>You can process up to %1 files simultaneously.If you have additional files to upload, please &lt;u&gt;contact us&lt;/u&gt; for assistance.</source>
        <translation>U kunt maximaal %1 bestanden tegelijk verwerken. Hebt u meer bestanden om te uploaden, &lt;u&gt;neem dan contact met ons op&lt;/u&gt;.</translation>
    </message>
</context>
<context>
    <name>Thumbnailinfo_for_graphics_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation>Mislukt.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#FFFFFF&apos; style=&apos;line-height:1.5;&apos;&gt;Failed.&lt;/font&gt;&lt;br/&gt;&lt;font color=&apos;#FF5555&apos;&gt;[Error %1]&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#FFFFFF&apos; style=&apos;line-height:1.5;&apos;&gt;Mislukt.&lt;/font&gt;&lt;br/&gt;&lt;font color=&apos;#FF5555&apos;&gt;[Fout %1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Melden</translation>
    </message>
    <message>
        <source>Portrait not detected.</source>
        <translation>Geen portret gevonden.</translation>
    </message>
    <message>
        <source>Re-upload</source>
        <translation>Opnieuw uploaden</translation>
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
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Reset image size &amp; position</source>
        <translation>Afbeeldingsgrootte en -positie herstellen</translation>
    </message>
</context>
<context>
    <name>Thumbnail_for_graphics_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
</context>
</TS>
