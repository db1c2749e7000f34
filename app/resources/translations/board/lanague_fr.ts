<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>WbGraphicsGroupContainerItemDelegate</name>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>Visible on Extended Screen</source>
        <translation>Visible sur l’écran étendu</translation>
    </message>
</context>
<context>
    <name>WbGraphicsItemDelegate</name>
    <message>
        <source>Width: %1  Height: %2</source>
        <translation>Largeur : %1  Hauteur : %2</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>Visible on Extended Screen</source>
        <translation>Visible sur l’écran étendu</translation>
    </message>
    <message>
        <source>Set as background</source>
        <translation>Définir comme arrière-plan</translation>
    </message>
    <message>
        <source>Go to Content Source</source>
        <translation>Aller à la source du contenu</translation>
    </message>
</context>
<context>
    <name>WbGraphicsTextItem</name>
    <message>
        <source>Type your text here</source>
        <translation>Saisissez votre texte ici</translation>
    </message>
</context>
<context>
    <name>WbGraphicsTextItemDelegate</name>
    <message>
        <source>Editable</source>
        <translation>Modifiable</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
</context>
</TS>
