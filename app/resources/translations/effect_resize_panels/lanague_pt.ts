<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Image_bg_effect_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distância</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Desfoque</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Sharpen &amp; Soften</source>
        <translation>Nitidez e suavização</translation>
    </message>
    <message>
        <source>Sharpen Image</source>
        <translation>Nitidez da imagem</translation>
    </message>
    <message>
        <source>Soften Edge</source>
        <translation>Suavizar bordas</translation>
    </message>
    <message>
        <source>Lighting Effects</source>
        <translation>Efeitos de iluminação</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
</context>
<context>
    <name>default_image_size_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>image_size_change_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionar</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predefinido</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Dimension must be within 32px to 9,999px.</source>
        <translation>A dimensão deve estar entre 32px e 9.999px.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>For Social Media</source>
        <translation>Para redes sociais</translation>
    </message>
    <message>
        <source>For E-Commerce</source>
        <translation>Para comércio eletrônico</translation>
    </message>
    <message>
        <source>For ID Photo</source>
        <translation>Para foto de identificação</translation>
    </message>
    <message>
        <source>For Signature</source>
        <translation>Para assinatura</translation>
    </message>
    <message>
        <source>Dimension must be within 4mm to 846mm.</source>
        <translation>A dimensão deve estar entre 4mm e 846mm.</translation>
    </message>
    <message>
        <source>Dimension must be within 0.2inch to 33inch.</source>
        <translation>A dimensão deve estar entre 0.2inch e 33inch.</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>Desbloquear proporção</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Bloquear proporção</translation>
    </message>
    <message>
        <source>Reset size</source>
        <translation>Redefinir tamanho</translation>
    </message>
</context>
</TS>
