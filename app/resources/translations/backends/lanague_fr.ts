<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>TeskImgProcessor</name>
    <message>
        <source>The local image library is not available.</source>
        <translation>La bibliothèque d'images locale n'est pas disponible.</translation>
    </message>
</context>
</TS>
