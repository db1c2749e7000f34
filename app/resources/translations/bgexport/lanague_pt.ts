<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Select color</source>
        <translation>Selecionar cor</translation>
    </message>
    <message>
        <source>Is the current process working as well as you expected?</source>
        <translation>O processo atual está funcionando tão bem quanto você esperava?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>O processo falhou por falta de espaço em disco.</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>Parabéns! O arquivo foi exportado com sucesso.</translation>
    </message>
</context>
<context>
    <name>CutoutExport</name>
    <message>
        <source>The picture could not be saved: the folder %1 cannot be written. Choose another output folder in Settings.</source>
        <translation>Não foi possível guardar a imagem: não é possível gravar na pasta %1. Escolha outra pasta de saída nas Definições.</translation>
    </message>
</context>
</TS>
