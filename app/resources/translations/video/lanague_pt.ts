<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ContainerWd</name>
    <message>
        <source>Invalid file.</source>
        <translation>Arquivo inválido.</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>Você pode selecionar no máximo 10 áreas.</translation>
    </message>
</context>
</TS>
