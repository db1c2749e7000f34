<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Processing failed, the result will revert to the previous step.</source>
        <translation>Verwerking mislukt, het resultaat keert terug naar de vorige stap.</translation>
    </message>
</context>
</TS>
