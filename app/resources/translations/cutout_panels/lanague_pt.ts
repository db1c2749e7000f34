<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Ai_recognition_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Switch AI Modes</source>
        <translation>Alternar modo de IA</translation>
    </message>
    <message>
        <source>Mode I</source>
        <translation>Modo I</translation>
    </message>
    <message>
        <source>Mode II</source>
        <translation>Modo II</translation>
    </message>
    <message>
        <source>Remove Mode</source>
        <translation>Modo de remoção</translation>
    </message>
    <message>
        <source>Erase Mode</source>
        <translation>Modo de apagar</translation>
    </message>
    <message>
        <source>Each AI tool excels with specific images due to unique learning models and training sets. Switch modes for optimal cutouts.</source>
        <translation>Cada ferramenta de IA se destaca com certas imagens graças a modelos e dados de treino próprios. Troque de modo para o melhor recorte.</translation>
    </message>
    <message>
        <source>The effects of removing watermarks vary from different modes. In Mode II, the edited area looks smoother.</source>
        <translation>O resultado da remoção de marcas d'água varia conforme o modo. No Modo II, a área editada fica mais suave.</translation>
    </message>
</context>
<context>
    <name>Local_Matting_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Selective Cutout</source>
        <translation>Recorte seletivo</translation>
    </message>
    <message>
        <source>Start Crop</source>
        <translation>Iniciar corte</translation>
    </message>
    <message>
        <source>For precise cutout, crop the specific part of the image you want to keep. The tool will then erase the surrounding background.</source>
        <translation>Para um recorte preciso, corte a parte da imagem que deseja manter. A ferramenta apagará depois o fundo ao redor.</translation>
    </message>
</context>
<context>
    <name>Manually_edit_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Erase &amp; Restore</source>
        <translation>Apagar e restaurar</translation>
    </message>
    <message>
        <source>- Erase</source>
        <translation>- Apagar</translation>
    </message>
    <message>
        <source>+ Restore</source>
        <translation>+ Restaurar</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Brush Size</source>
        <translation>Tamanho do pincel</translation>
    </message>
    <message>
        <source>Auto recognition</source>
        <translation>Reconhecimento automático</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Simply draw a few strokes over the items you want to remove or keep (precision is not required), and the tool will recognize and process it automatically.</source>
        <translation>Basta traçar alguns riscos sobre o que quer remover ou manter (não precisa ser preciso) e a ferramenta reconhecerá e processará tudo automaticamente.</translation>
    </message>
</context>
</TS>