<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Batch_result_preview</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>L&apos;opération a échoué faute d&apos;espace disque suffisant.</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>Félicitations ! Le fichier a bien été exporté.</translation>
    </message>
    <message>
        <source>%1 of %2 images could not be exported.</source>
        <translation>%1 image(s) sur %2 n&apos;ont pas pu être exportée(s).</translation>
    </message>
    <message numerus="yes">
        <source>%n files were exported.</source>
        <translation>
            <numerusform>%n fichier a été exporté.</numerusform>
            <numerusform>%n fichiers ont été exportés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not written because they have no cut-out.</source>
        <translation>
            <numerusform>%n fichier n&apos;a pas été écrit, car il n&apos;a pas de détourage.</numerusform>
            <numerusform>%n fichiers n&apos;ont pas été écrits, car ils n&apos;ont pas de détourage.</numerusform>
        </translation>
    </message>
    <message>
        <source>You can process up to %1 files simultaneously.If you have additional files to upload, please &lt;u&gt;contact us&lt;/u&gt; for assistance.</source>
        <translation>Vous pouvez traiter jusqu&apos;à %1 fichiers à la fois. Si vous avez d&apos;autres fichiers à importer, veuillez &lt;u&gt;nous contacter&lt;/u&gt;.</translation>
    </message>
</context>
<context>
    <name>Thumbnailinfo_for_graphics_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation>Échec.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#FFFFFF&apos; style=&apos;line-height:1.5;&apos;&gt;Failed.&lt;/font&gt;&lt;br/&gt;&lt;font color=&apos;#FF5555&apos;&gt;[Error %1]&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#FFFFFF&apos; style=&apos;line-height:1.5;&apos;&gt;Échec.&lt;/font&gt;&lt;br/&gt;&lt;font color=&apos;#FF5555&apos;&gt;[Erreur %1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Signaler</translation>
    </message>
    <message>
        <source>Portrait not detected.</source>
        <translation>Aucun portrait détecté.</translation>
    </message>
    <message>
        <source>Re-upload</source>
        <translation>Renvoyer</translation>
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
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Reset image size &amp; position</source>
        <translation>Réinitialiser la taille et la position de l&apos;image</translation>
    </message>
</context>
<context>
    <name>Thumbnail_for_graphics_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
</TS>
