<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>WbGraphicsGroupContainerItemDelegate</name>
    <message>
        <source>Locked</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>Visible on Extended Screen</source>
        <translation>Visibile sullo schermo esteso</translation>
    </message>
</context>
<context>
    <name>WbGraphicsItemDelegate</name>
    <message>
        <source>Width: %1  Height: %2</source>
        <translation>Larghezza: %1  Altezza: %2</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>Visible on Extended Screen</source>
        <translation>Visibile sullo schermo esteso</translation>
    </message>
    <message>
        <source>Set as background</source>
        <translation>Imposta come sfondo</translation>
    </message>
    <message>
        <source>Go to Content Source</source>
        <translation>Vai alla fonte del contenuto</translation>
    </message>
</context>
<context>
    <name>WbGraphicsTextItem</name>
    <message>
        <source>Type your text here</source>
        <translation>Scrivi qui il tuo testo</translation>
    </message>
</context>
<context>
    <name>WbGraphicsTextItemDelegate</name>
    <message>
        <source>Editable</source>
        <translation>Modificabile</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Colore del testo</translation>
    </message>
</context>
</TS>
