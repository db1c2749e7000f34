<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TeskImgProcessor</name>
    <message>
        <source>The local image library is not available.</source>
        <translation>Die lokale Bildbibliothek ist nicht verfügbar.</translation>
    </message>
</context>
</TS>
