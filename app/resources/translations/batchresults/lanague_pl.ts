<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Batch_result_preview</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>Operacja nie powiodła się z powodu braku miejsca na dysku.</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>Gratulacje! Plik został wyeksportowany.</translation>
    </message>
    <message>
        <source>%1 of %2 images could not be exported.</source>
        <translation>Nie udało się wyeksportować %1 z %2 obrazów.</translation>
    </message>
    <message numerus="yes">
        <source>%n files were exported.</source>
        <translation>
            <numerusform>Wyeksportowano %n plik.</numerusform>
            <numerusform>Wyeksportowano %n pliki.</numerusform>
            <numerusform>Wyeksportowano %n plików.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not written because they have no cut-out.</source>
        <translation>
            <numerusform>Nie zapisano %n pliku, ponieważ nie ma wycięcia.</numerusform>
            <numerusform>Nie zapisano %n plików, ponieważ nie mają wycięcia.</numerusform>
            <numerusform>Nie zapisano %n plików, ponieważ nie mają wycięcia.</numerusform>
        </translation>
    </message>
    <message>
        <source>You can process up to %1 files simultaneously.If you have additional files to upload, please &lt;u&gt;contact us&lt;/u&gt; for assistance.</source>
        <translation>Możesz przetwarzać jednocześnie do %1 plików. Jeśli chcesz przesłać więcej plików, &lt;u&gt;skontaktuj się z nami&lt;/u&gt;.</translation>
    </message>
</context>
<context>
    <name>Thumbnailinfo_for_graphics_wd</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation>Niepowodzenie.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#FFFFFF&apos; style=&apos;line-height:1.5;&apos;&gt;Failed.&lt;/font&gt;&lt;br/&gt;&lt;font color=&apos;#FF5555&apos;&gt;[Error %1]&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#FFFFFF&apos; style=&apos;line-height:1.5;&apos;&gt;Niepowodzenie.&lt;/font&gt;&lt;br/&gt;&lt;font color=&apos;#FF5555&apos;&gt;[Błąd %1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Zgłoś</translation>
    </message>
    <message>
        <source>Portrait not detected.</source>
        <translation>Nie wykryto portretu.</translation>
    </message>
    <message>
        <source>Re-upload</source>
        <translation>Prześlij ponownie</translation>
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
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Reset image size &amp; position</source>
        <translation>Przywróć rozmiar i położenie obrazu</translation>
    </message>
</context>
<context>
    <name>Thumbnail_for_graphics_wd</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
</TS>
