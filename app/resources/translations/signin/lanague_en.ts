<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>SignInGate</name>
    <message>
        <source>Mode II needs an account: please log in to continue.</source>
        <translation>Mode II needs an account: please log in to continue.</translation>
    </message>
</context>
</TS>
