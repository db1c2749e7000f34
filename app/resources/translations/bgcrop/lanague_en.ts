<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Processing failed, the result will revert to the previous step.</source>
        <translation>Processing failed, the result will revert to the previous step.</translation>
    </message>
</context>
</TS>
