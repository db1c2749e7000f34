<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AddHomePage</name>
    <message>
        <source>Video/Image Files</source>
        <translation>Arquivos de vídeo/imagem</translation>
    </message>
    <message>
        <source>Add Watermark to Image or Video</source>
        <translation>Adicionar marca d&apos;água a imagem ou vídeo</translation>
    </message>
    <message>
        <source>PNG, JPEG, JPG, WebP, TIFF, BMP, MP4, MOV, AVI, MKV</source>
        <translation>PNG, JPEG, JPG, WebP, TIFF, BMP, MP4, MOV, AVI, MKV</translation>
    </message>
</context>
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
<context>
    <name>EditPropertyPage</name>
    <message>
        <source>Add text</source>
        <translation>Adicionar texto</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>Adicionar imagem</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Arquivos de imagem</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Arquivo inválido.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>O formato não é compatível.</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>O arquivo foi excluído!</translation>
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
    <name>ImagePropertyPage</name>
    <message>
        <source>Transparency</source>
        <translation>Transparência</translation>
    </message>
</context>
<context>
    <name>MPVPlayer</name>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
</context>
<context>
    <name>PlayerWd</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Reproduzir / Pausar</translation>
    </message>
    <message>
        <source>Backward 5s</source>
        <translation>Voltar 5 s</translation>
    </message>
    <message>
        <source>Forward 5s</source>
        <translation>Avançar 5 s</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>O formato não é compatível.</translation>
    </message>
    <message>
        <source>This video could not be read completely. It can still be played, but no watermark can be placed on it or exported.</source>
        <translation>Não foi possível ler este vídeo por completo. Ainda pode ser reproduzido, mas não é possível colocar nenhuma marca d’água nele nem exportá-lo.</translation>
    </message>
</context>
<context>
    <name>RemoveHomePage</name>
    <message>
        <source>Video Files (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</source>
        <translation>Arquivos de vídeo (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>O formato não é compatível.</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Arquivo inválido.</translation>
    </message>
    <message>
        <source>Erase Watermark from 
Video in 1 Click</source>
        <translation>Remova a marca d&apos;água 
do vídeo com um clique</translation>
    </message>
    <message>
        <source>MP4, MOV, AVI, MKV</source>
        <translation>MP4, MOV, AVI, MKV</translation>
    </message>
</context>
<context>
    <name>RemoveVideoMarkPage</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ Adicionar arquivo</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>Ferramenta:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>Você tem alterações não salvas. Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>You have unsaved changes that will be lost if you decide to continue.</source>
        <translation>Você tem alterações não salvas que serão perdidas se continuar.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Video Files (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</source>
        <translation>Arquivos de vídeo (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>O processo falhou por falta de espaço em disco.</translation>
    </message>
    <message>
        <source>The video has been deleted!</source>
        <translation>O vídeo foi excluído!</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>Parabéns! O arquivo foi exportado com sucesso.</translation>
    </message>
</context>
<context>
    <name>TextPropertyPage</name>
    <message>
        <source>Font:</source>
        <translation>Fonte:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Cor:</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Alinhar:</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparência:</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>Selecionar cor</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centralizar</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Alinhar à direita</translation>
    </message>
</context>
<context>
    <name>VideoHomePage</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>+ Add file</source>
        <translation>+ Adicionar arquivo</translation>
    </message>
    <message>
        <source>or drop a file</source>
        <translation>ou solte um arquivo aqui</translation>
    </message>
    <message>
        <source>Supported formats:</source>
        <translation>Formatos compatíveis:</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir arquivo</translation>
    </message>
</context>
<context>
    <name>VideoRemovePage</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Arquivo inválido.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>O formato não é compatível.</translation>
    </message>
</context>
<context>
    <name>AddVideoMarkPage</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ Adicionar arquivo</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Arquivo inválido.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>O formato não é compatível.</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>Você pode selecionar no máximo 10 áreas.</translation>
    </message>
    <message>
        <source>You have unsaved changes that will be lost if you decide to continue.</source>
        <translation>Você tem alterações não salvas que serão perdidas se continuar.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Video/Image Files</source>
        <translation>Arquivos de vídeo/imagem</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>Você tem alterações não salvas. Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2px.</source>
        <translation>A resolução máxima da imagem é %1 x %2 px.</translation>
    </message>
</context>
<context>
    <name>VideoAddPage</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>ExportLengthCheck</name>
    <message>
        <source>The file has been exported, but it is shorter than the source video (%1 of %2). The source file may be incomplete or damaged.</source>
        <translation>O arquivo foi exportado, mas é mais curto que o vídeo de origem (%1 de %2). O arquivo de origem pode estar incompleto ou danificado.</translation>
    </message>
</context>
<context>
    <name>VideoExportFailure</name>
    <message>
        <source>The video cannot be saved: the output folder &quot;%1&quot; cannot be written to.</source>
        <translation>Não é possível salvar o vídeo: não é possível gravar na pasta de saída “%1”.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; was moved or removed, so the export was stopped.</source>
        <translation>A pasta de saída “%1” foi movida ou removida, por isso a exportação foi interrompida.</translation>
    </message>
</context>
<context>
    <name>VideoExportLeave</name>
    <message>
        <source>An export is running. Leaving stops the export, and your unsaved changes will be lost. Are you sure you want to leave?</source>
        <translation>Uma exportação está em andamento. Sair interrompe a exportação e suas alterações não salvas serão perdidas. Tem certeza de que deseja sair?</translation>
    </message>
</context>
</TS>
