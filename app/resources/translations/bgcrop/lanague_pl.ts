<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Processing failed, the result will revert to the previous step.</source>
        <translation>Przetwarzanie nie powiodło się, wynik powróci do poprzedniego kroku.</translation>
    </message>
</context>
</TS>
