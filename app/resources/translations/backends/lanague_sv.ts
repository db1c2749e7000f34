<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>TeskImgProcessor</name>
    <message>
        <source>The local image library is not available.</source>
        <translation>Det lokala bildbiblioteket är inte tillgängligt.</translation>
    </message>
</context>
</TS>
