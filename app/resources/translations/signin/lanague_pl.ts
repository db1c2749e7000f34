<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>SignInGate</name>
    <message>
        <source>Mode II needs an account: please log in to continue.</source>
        <translation>Tryb II wymaga konta: zaloguj się, aby kontynuować.</translation>
    </message>
</context>
</TS>
