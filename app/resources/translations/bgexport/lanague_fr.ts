<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Select color</source>
        <translation>Choisir une couleur</translation>
    </message>
    <message>
        <source>Is the current process working as well as you expected?</source>
        <translation>Le traitement actuel fonctionne-t-il aussi bien que vous l'espériez ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>L'opération a échoué faute d'espace disque suffisant.</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>Félicitations ! Le fichier a bien été exporté.</translation>
    </message>
</context>
<context>
    <name>CutoutExport</name>
    <message>
        <source>The picture could not be saved: the folder %1 cannot be written. Choose another output folder in Settings.</source>
        <translation>L'image n'a pas pu être enregistrée : impossible d'écrire dans le dossier %1. Choisissez un autre dossier de sortie dans les Paramètres.</translation>
    </message>
</context>
</TS>
