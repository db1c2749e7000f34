<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>SignInGate</name>
    <message>
        <source>Mode II needs an account: please log in to continue.</source>
        <translation>El Modo II necesita una cuenta: inicie sesión para continuar.</translation>
    </message>
</context>
</TS>
