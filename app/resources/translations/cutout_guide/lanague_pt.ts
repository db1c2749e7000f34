<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>GuideOperationWd</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Choose proper AI mode</source>
        <translation>Escolha o modo de IA adequado</translation>
    </message>
    <message>
        <source>Manual refinement</source>
        <translation>Ajuste manual</translation>
    </message>
    <message>
        <source>Make the subject well-defined</source>
        <translation>Deixe o objeto bem definido</translation>
    </message>
    <message>
        <source>Resort to manual service</source>
        <translation>Recorra ao serviço manual</translation>
    </message>
    <message>
        <source>Switch between different modes for optimal cutouts.</source>
        <translation>Alterne entre os modos para obter o melhor recorte.</translation>
    </message>
    <message>
        <source>Select the area to erase/restore with an appropriate tool.</source>
        <translation>Selecione a área a apagar ou restaurar com a ferramenta adequada.</translation>
    </message>
    <message>
        <source>Crop image to delete unwanted part first.</source>
        <translation>Primeiro corte a imagem para remover a parte indesejada.</translation>
    </message>
    <message>
        <source>Share your needs with our Manual Service and get a solution.</source>
        <translation>Conte suas necessidades ao nosso serviço manual e receba uma solução.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>Image_bg_edit_wd</name>
    <message>
        <source> How to get the best result?</source>
        <translation> Como obter o melhor resultado?</translation>
    </message>
    <message>
        <source>Wanna optimal result? &lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;1&quot;&gt;Try another AI mode&lt;/a&gt; to get the best result.</source>
        <translation>Quer um resultado melhor? &lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;1&quot;&gt;Experimente outro modo de IA&lt;/a&gt; para obter o melhor resultado.</translation>
    </message>
    <message>
        <source>Need a further refinement? Go to the &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;2&quot;&gt; Erase &amp; Restore tool&lt;/a&gt;.</source>
        <translation>Precisa de mais ajustes? Use a ferramenta &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;2&quot;&gt; Apagar e restaurar&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Still far from your expectation? Share your needs to our &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;3&quot;&gt; Manual Service&lt;/a&gt;.</source>
        <translation>Ainda longe do esperado? Conte suas necessidades ao nosso &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;3&quot;&gt; serviço manual&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Want to optimize image cutout effect? &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;batch&quot;&gt; Switch to Mode II&lt;/a&gt;.</source>
        <translation>Quer melhorar o recorte? &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;batch&quot;&gt; Mude para o modo II&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>Keyboard_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Ações rápidas</translation>
    </message>
    <message>
        <source>Touchpad Gestures</source>
        <translation>Gestos do touchpad</translation>
    </message>
    <message>
        <source>Erase/Keep:</source>
        <translation>Apagar/manter:</translation>
    </message>
    <message>
        <source>Double-tap and swipe with 2 fingers</source>
        <translation>Toque duas vezes e deslize com 2 dedos</translation>
    </message>
    <message>
        <source>Zoom in/out:</source>
        <translation>Ampliar/reduzir:</translation>
    </message>
    <message>
        <source>Spread/pinch with 2 fingers</source>
        <translation>Afaste/junte 2 dedos</translation>
    </message>
    <message>
        <source>Move subject:</source>
        <translation>Mover o objeto:</translation>
    </message>
    <message>
        <source>Hold and drag with 1 finger</source>
        <translation>Segure e arraste com 1 dedo</translation>
    </message>
    <message>
        <source>Move canva:</source>
        <translation>Mover a tela:</translation>
    </message>
    <message>
        <source>Hold and drag with 2 fingers</source>
        <translation>Segure e arraste com 2 dedos</translation>
    </message>
    <message>
        <source>Ctrl + scroll up/down</source>
        <translation>Ctrl + rolar para cima/baixo</translation>
    </message>
    <message>
        <source>Move horizontally:</source>
        <translation>Mover na horizontal:</translation>
    </message>
    <message>
        <source>Shift + scroll up/down</source>
        <translation>Shift + rolar para cima/baixo</translation>
    </message>
    <message>
        <source>Drag canvas:</source>
        <translation>Arrastar a tela:</translation>
    </message>
    <message>
        <source>Spacebar + left click</source>
        <translation>Barra de espaço + clique esquerdo</translation>
    </message>
</context>
</TS>
