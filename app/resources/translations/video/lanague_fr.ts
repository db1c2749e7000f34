<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
</TS>
