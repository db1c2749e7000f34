<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>stubbing</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>文件选择</source>
        <translation>Seleção de arquivos</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>是否循环</source>
        <translation>Repetir em ciclo</translation>
    </message>
    <message>
        <source>总数</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Concluídos</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Com falha</translation>
    </message>
    <message>
        <source>频率 (s）</source>
        <translation>Frequência (s)</translation>
    </message>
    <message>
        <source>Folders (*)</source>
        <translation>Pastas (*)</translation>
    </message>
</context>
</TS>
