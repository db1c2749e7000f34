<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>SignInGate</name>
    <message>
        <source>Mode II needs an account: please log in to continue.</source>
        <translation>Modus II erfordert ein Konto: Bitte melden Sie sich an, um fortzufahren.</translation>
    </message>
</context>
</TS>
