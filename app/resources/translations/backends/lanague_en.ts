<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TeskImgProcessor</name>
    <message>
        <source>The local image library is not available.</source>
        <translation>The local image library is not available.</translation>
    </message>
</context>
</TS>
