<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>SignInGate</name>
    <message>
        <source>Mode II needs an account: please log in to continue.</source>
        <translation>Le Mode II nécessite un compte : veuillez vous connecter pour continuer.</translation>
    </message>
</context>
</TS>
