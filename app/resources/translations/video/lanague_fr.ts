<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AddHomePage</name>
    <message>
        <source>Video/Image Files</source>
        <translation>Fichiers vidéo/image</translation>
    </message>
    <message>
        <source>Add Watermark to Image or Video</source>
        <translation>Ajouter un filigrane à une image ou une vidéo</translation>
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
        <translation>Fichier non valide.</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>Vous pouvez sélectionner 10 zones au maximum.</translation>
    </message>
</context>
<context>
    <name>EditPropertyPage</name>
    <message>
        <source>Add text</source>
        <translation>Ajouter du texte</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Fichiers image</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Fichier non valide.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Ce format n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>Le fichier a été supprimé !</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>Le traitement a échoué faute d&apos;espace disque suffisant.</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>Félicitations ! Le fichier a été exporté avec succès.</translation>
    </message>
</context>
<context>
    <name>ImagePropertyPage</name>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
</context>
<context>
    <name>MPVPlayer</name>
    <message>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
</context>
<context>
    <name>PlayerWd</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Lecture / Pause</translation>
    </message>
    <message>
        <source>Backward 5s</source>
        <translation>Reculer de 5 s</translation>
    </message>
    <message>
        <source>Forward 5s</source>
        <translation>Avancer de 5 s</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Ce format n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>This video could not be read completely. It can still be played, but no watermark can be placed on it or exported.</source>
        <translation>Cette vidéo n’a pas pu être lue entièrement. Elle peut toujours être lue, mais aucun filigrane ne peut y être placé ni exporté.</translation>
    </message>
</context>
<context>
    <name>RemoveHomePage</name>
    <message>
        <source>Video Files (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</source>
        <translation>Fichiers vidéo (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Ce format n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Fichier non valide.</translation>
    </message>
    <message>
        <source>Erase Watermark from 
Video in 1 Click</source>
        <translation>Supprimez le filigrane 
d&apos;une vidéo en un clic</translation>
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
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ Ajouter un fichier</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>Outil :</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>Vous avez des modifications non enregistrées. Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>You have unsaved changes that will be lost if you decide to continue.</source>
        <translation>Vous avez des modifications non enregistrées qui seront perdues si vous continuez.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Video Files (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</source>
        <translation>Fichiers vidéo (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>Le traitement a échoué faute d&apos;espace disque suffisant.</translation>
    </message>
    <message>
        <source>The video has been deleted!</source>
        <translation>La vidéo a été supprimée !</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>Félicitations ! Le fichier a été exporté avec succès.</translation>
    </message>
</context>
<context>
    <name>TextPropertyPage</name>
    <message>
        <source>Font:</source>
        <translation>Police :</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Alignement :</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparence :</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>Choisir une couleur</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Aligner à droite</translation>
    </message>
</context>
<context>
    <name>VideoHomePage</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>+ Add file</source>
        <translation>+ Ajouter un fichier</translation>
    </message>
    <message>
        <source>or drop a file</source>
        <translation>ou déposez un fichier ici</translation>
    </message>
    <message>
        <source>Supported formats:</source>
        <translation>Formats pris en charge :</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
</context>
<context>
    <name>VideoRemovePage</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Fichier non valide.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Ce format n&apos;est pas pris en charge.</translation>
    </message>
</context>
<context>
    <name>AddVideoMarkPage</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ Ajouter un fichier</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Fichier non valide.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Ce format n'est pas pris en charge.</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>Vous pouvez sélectionner 10 zones au maximum.</translation>
    </message>
    <message>
        <source>You have unsaved changes that will be lost if you decide to continue.</source>
        <translation>Vous avez des modifications non enregistrées qui seront perdues si vous continuez.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Video/Image Files</source>
        <translation>Fichiers vidéo/image</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>Vous avez des modifications non enregistrées. Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2px.</source>
        <translation>La résolution de l'image est limitée à %1 x %2 px.</translation>
    </message>
</context>
<context>
    <name>VideoAddPage</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>ExportLengthCheck</name>
    <message>
        <source>The file has been exported, but it is shorter than the source video (%1 of %2). The source file may be incomplete or damaged.</source>
        <translation>Le fichier a été exporté, mais il est plus court que la vidéo source (%1 sur %2). Le fichier source est peut-être incomplet ou endommagé.</translation>
    </message>
</context>
<context>
    <name>VideoExportFailure</name>
    <message>
        <source>The video cannot be saved: the output folder &quot;%1&quot; cannot be written to.</source>
        <translation>Impossible d’enregistrer la vidéo : le dossier de sortie « %1 » n’est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; was moved or removed, so the export was stopped.</source>
        <translation>Le dossier de sortie « %1 » a été déplacé ou supprimé, l’exportation a donc été arrêtée.</translation>
    </message>
</context>
<context>
    <name>VideoExportLeave</name>
    <message>
        <source>An export is running. Leaving stops the export, and your unsaved changes will be lost. Are you sure you want to leave?</source>
        <translation>Une exportation est en cours. Quitter arrête l’exportation et vos modifications non enregistrées seront perdues. Voulez-vous vraiment quitter ?</translation>
    </message>
</context>
</TS>
