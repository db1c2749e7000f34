<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Ai_recognition_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Switch AI Modes</source>
        <translation>Changer de mode IA</translation>
    </message>
    <message>
        <source>Mode I</source>
        <translation>Mode I</translation>
    </message>
    <message>
        <source>Mode II</source>
        <translation>Mode II</translation>
    </message>
    <message>
        <source>Remove Mode</source>
        <translation>Mode de suppression</translation>
    </message>
    <message>
        <source>Erase Mode</source>
        <translation>Mode d'effacement</translation>
    </message>
    <message>
        <source>Each AI tool excels with specific images due to unique learning models and training sets. Switch modes for optimal cutouts.</source>
        <translation>Chaque outil d'IA excelle sur certaines images grâce à ses propres modèles et jeux d'entraînement. Changez de mode pour un détourage optimal.</translation>
    </message>
    <message>
        <source>The effects of removing watermarks vary from different modes. In Mode II, the edited area looks smoother.</source>
        <translation>Le résultat de la suppression des filigranes varie selon le mode. En mode II, la zone retouchée paraît plus lisse.</translation>
    </message>
</context>
<context>
    <name>Local_Matting_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Selective Cutout</source>
        <translation>Détourage sélectif</translation>
    </message>
    <message>
        <source>Start Crop</source>
        <translation>Commencer le recadrage</translation>
    </message>
    <message>
        <source>For precise cutout, crop the specific part of the image you want to keep. The tool will then erase the surrounding background.</source>
        <translation>Pour un détourage précis, recadrez la partie de l'image à conserver. L'outil effacera ensuite l'arrière-plan qui l'entoure.</translation>
    </message>
</context>
<context>
    <name>Manually_edit_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Erase &amp; Restore</source>
        <translation>Effacer et restaurer</translation>
    </message>
    <message>
        <source>- Erase</source>
        <translation>- Effacer</translation>
    </message>
    <message>
        <source>+ Restore</source>
        <translation>+ Restaurer</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Brush Size</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>Auto recognition</source>
        <translation>Reconnaissance automatique</translation>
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
        <source>Simply draw a few strokes over the items you want to remove or keep (precision is not required), and the tool will recognize and process it automatically.</source>
        <translation>Tracez simplement quelques traits sur les éléments à supprimer ou à garder (inutile d'être précis) : l'outil les reconnaît et les traite automatiquement.</translation>
    </message>
</context>
</TS>