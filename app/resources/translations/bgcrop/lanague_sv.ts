<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Processing failed, the result will revert to the previous step.</source>
        <translation>Bearbetningen misslyckades, resultatet återgår till föregående steg.</translation>
    </message>
</context>
</TS>
