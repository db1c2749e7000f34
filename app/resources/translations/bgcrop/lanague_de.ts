<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Processing failed, the result will revert to the previous step.</source>
        <translation>Verarbeitung fehlgeschlagen, das Ergebnis wird auf den vorherigen Schritt zurückgesetzt.</translation>
    </message>
</context>
</TS>
