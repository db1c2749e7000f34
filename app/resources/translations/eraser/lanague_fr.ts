<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ImageBoard</name>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>Vous pouvez sélectionner 10 zones au maximum.</translation>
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
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>RemoveImageHomePage</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Erase Watermark from 
Image in Seconds</source>
        <translation>Effacez le filigrane d'une 
image en quelques secondes</translation>
    </message>
    <message>
        <source>+ Add file</source>
        <translation>+ Ajouter un fichier</translation>
    </message>
    <message>
        <source>or drop a file</source>
        <translation>ou déposez un fichier</translation>
    </message>
    <message>
        <source>Supported formats:</source>
        <translation>Formats pris en charge :</translation>
    </message>
    <message>
        <source>PNG, JPEG, JPG, WebP, TIFF, BMP</source>
        <translation>PNG, JPEG, JPG, WebP, TIFF, BMP</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Fichiers image</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
</context>
<context>
    <name>RemoveImageMarkPage</name>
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
        <source>AI module</source>
        <translation>Module IA</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Reconnaissance de texte</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Outil</translation>
    </message>
    <message>
        <source>Brush Size</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Effacer</translation>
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
        <source>Brush</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>① • Use "Brush" to precisely smudge irregular parts.</source>
        <translation>① • Utilisez « Pinceau » pour couvrir précisément les zones irrégulières.</translation>
    </message>
    <message>
        <source>     • Use "Rectangle" to quickly cover unwanted areas.</source>
        <translation>     • Utilisez « Rectangle » pour couvrir rapidement les zones indésirables.</translation>
    </message>
    <message>
        <source>② • Click "Erase" to remove the selected areas.</source>
        <translation>② • Cliquez sur « Effacer » pour supprimer les zones sélectionnées.</translation>
    </message>
    <message>
        <source>The AI module recognises what you mark and fills it in from its surroundings automatically.</source>
        <translation>Le module IA reconnaît ce que vous marquez et le remplit automatiquement à partir de son entourage.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Move Image</source>
        <translation>Déplacer l'image</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Ce format n'est pas pris en charge.</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Fichier non valide.</translation>
    </message>
    <message>
        <source>The file size is up to %1MB.</source>
        <translation>La taille du fichier est limitée à %1 Mo.</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2px.</source>
        <translation>La résolution de l'image est limitée à %1 x %2 px.</translation>
    </message>
    <message>
        <source>The file size exceeds %1MB.</source>
        <translation>Le fichier dépasse %1 Mo.</translation>
    </message>
    <message>
        <source>The file resolution exceeds %1 x %2px.</source>
        <translation>La résolution dépasse %1 x %2 px.</translation>
    </message>
    <message>
        <source>Network error, please try again.</source>
        <translation>Erreur réseau, veuillez réessayer.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>L'opération a échoué faute d'espace disque suffisant.</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>Félicitations ! Le fichier a bien été exporté.</translation>
    </message>
    <message>
        <source>The file could not be written to %1.</source>
        <translation>Impossible d'écrire le fichier dans %1.</translation>
    </message>
    <message>
        <source>You have unsaved changes that will be lost if you decide to continue.</source>
        <translation>Des modifications non enregistrées seront perdues si vous continuez.</translation>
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
        <source>Image Files</source>
        <translation>Fichiers image</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>Des modifications ne sont pas enregistrées. Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>This feature is currently under maintenance.</source>
        <translation>Cette fonction est en cours de maintenance.</translation>
    </message>
</context>
</TS>