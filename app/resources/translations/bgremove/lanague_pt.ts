<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Batch_add_images_dlg</name>
    <message>
        <source>Selected</source>
        <translation>Selecionadas</translation>
    </message>
    <message>
        <source>images</source>
        <translation>imagens</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Adicionar arquivo(s)</translation>
    </message>
    <message>
        <source>Batch Background Changer</source>
        <translation>Trocar fundos em lote</translation>
    </message>
    <message>
        <source>Batch Background Remover</source>
        <translation>Remover fundos em lote</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Escolher</translation>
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
        <source>The file size exceeds 40MB.</source>
        <translation>O arquivo excede 40 MB.</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2 px.</source>
        <translation>A resolução máxima da imagem é %1 x %2 px.</translation>
    </message>
</context>
<context>
    <name>ImageBgRemoveHomePage</name>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Batch Background Remover</source>
        <translation>Remover fundos em lote</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Arquivos de imagem</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>You can process up to %1 files simultaneously.If you have additional files to upload, please &lt;u&gt;contact us&lt;/u&gt; for assistance.</source>
        <translation>Você pode processar até %1 arquivos ao mesmo tempo. Se tiver mais arquivos para enviar, &lt;u&gt;entre em contato conosco&lt;/u&gt;.</translation>
    </message>
</context>
<context>
    <name>Single_remove_bg_home_page</name>
    <message>
        <source>+ Add File</source>
        <translation>+ Adicionar arquivo</translation>
    </message>
    <message>
        <source>drop a file or paste &lt;a style=&apos;color: #128CF1&apos; href=&quot;#&quot;&gt;URL&lt;/a&gt; (Ctrl+V)</source>
        <translation>solte um arquivo ou cole uma &lt;a style=&apos;color: #128CF1&apos; href=&quot;#&quot;&gt;URL&lt;/a&gt; (Ctrl+V)</translation>
    </message>
    <message>
        <source>Recommendations for better cutout:</source>
        <translation>Recomendações para um recorte melhor:</translation>
    </message>
    <message>
        <source>Image with a subject in focus (Try Selective Cutout function)</source>
        <translation>Imagem com o objeto em foco (experimente a função Recorte seletivo)</translation>
    </message>
    <message>
        <source>Image with a sharp foreground and good lighting (&lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Learn more&gt;&lt;/a&gt;)</source>
        <translation>Imagem com primeiro plano nítido e boa iluminação (&lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Saiba mais&gt;&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>Recommendation for better cutout: Image with a subject in focus</source>
        <translation>Recomendação para um recorte melhor: imagem com o objeto em foco</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: #FFFFFF;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Learn more&gt;&lt;/a&gt;</source>
        <translation>&lt;a style=&apos;color: #FFFFFF;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Saiba mais&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Remove Background from People</source>
        <translation>Remover fundo de pessoas</translation>
    </message>
    <message>
        <source>Remove Background from Product</source>
        <translation>Remover fundo de produtos</translation>
    </message>
    <message>
        <source>Remove Background from Logo/Stamp</source>
        <translation>Remover fundo de logotipo/carimbo</translation>
    </message>
    <message>
        <source>Remove Background from Signature</source>
        <translation>Remover fundo de assinatura</translation>
    </message>
    <message>
        <source>Remove Background from Passport/ID Photo</source>
        <translation>Remover fundo de foto de passaporte/documento</translation>
    </message>
    <message>
        <source>Change Image Background</source>
        <translation>Trocar o fundo da imagem</translation>
    </message>
    <message>
        <source>Generate Image Background</source>
        <translation>Gerar fundo para a imagem</translation>
    </message>
    <message>
        <source>Remove Background from Image</source>
        <translation>Remover fundo da imagem</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Arquivos de imagem</translation>
    </message>
    <message>
        <source>Invalid image URL, please use a valid URL.</source>
        <translation>URL de imagem inválida, use uma URL válida.</translation>
    </message>
    <message>
        <source>Failed to download image from URL, please retry or use another one.</source>
        <translation>Falha ao baixar a imagem da URL, tente novamente ou use outra.</translation>
    </message>
</context>
</TS>
