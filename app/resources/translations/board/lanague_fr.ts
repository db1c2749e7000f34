<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
</TS>
