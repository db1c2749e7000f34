<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AiGenBg</name>
    <message>
        <source>AiGenBg from Image in Seconds</source>
        <translation>Fundo com IA a partir de uma imagem em segundos</translation>
    </message>
</context>
<context>
    <name>CBriaApi</name>
    <message>
        <source>File does not exist</source>
        <translation>O arquivo não existe</translation>
    </message>
</context>
<context>
    <name>CDeepApi</name>
    <message>
        <source>File does not exist</source>
        <translation>O arquivo não existe</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>SOON</source>
        <translation>EM BREVE</translation>
    </message>
    <message>
        <source>AI Image Enhancer</source>
        <translation>Melhorador de imagens com IA</translation>
    </message>
    <message>
        <source>AI Photo Colorizer</source>
        <translation>Colorizador de fotos com IA</translation>
    </message>
    <message>
        <source>Add Watermark to Image</source>
        <translation>Adicionar marca d&apos;água à imagem</translation>
    </message>
    <message>
        <source>Add Watermark to Video</source>
        <translation>Adicionar marca d&apos;água ao vídeo</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Apagar agora</translation>
    </message>
    <message>
        <source>Erase Unwanted Items</source>
        <translation>Apagar itens indesejados</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Mais ferramentas</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Pessoas</translation>
    </message>
    <message>
        <source>Replace Unwanted Items</source>
        <translation>Substituir itens indesejados</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Tiktok Logo Remover</source>
        <translation>Removedor de logotipo do TikTok</translation>
    </message>
    <message>
        <source>Video Watermark Remover</source>
        <translation>Removedor de marca d&apos;água de vídeo</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Marca d&apos;água</translation>
    </message>
</context>
<context>
    <name>HomePageItemBtn</name>
    <message>
        <source>Start Now</source>
        <translation>Começar agora</translation>
    </message>
</context>
<context>
    <name>HomePageMainBtn</name>
    <message>
        <source>Remove Image Background</source>
        <translation>Remover fundo da imagem</translation>
    </message>
    <message>
        <source>Single Mode</source>
        <translation>Modo único</translation>
    </message>
</context>
<context>
    <name>HomePageSecondBtn</name>
    <message>
        <source>Change Background</source>
        <translation>Alterar fundo</translation>
    </message>
</context>
<context>
    <name>ImageNewFunctionDialog</name>
    <message>
        <source>AI Image Enhancer</source>
        <translation>Melhorador de imagens com IA</translation>
    </message>
    <message>
        <source>AI Image Extender</source>
        <translation>Expansor de imagens com IA</translation>
    </message>
    <message>
        <source>AI Photo Colorizer</source>
        <translation>Colorizador de fotos com IA</translation>
    </message>
    <message>
        <source>Blur Background</source>
        <translation>Desfocar fundo</translation>
    </message>
    <message>
        <source>Bulk Watermark Eraser</source>
        <translation>Apagador de marcas d&apos;água em lote</translation>
    </message>
    <message>
        <source>Exciting new features coming soon!</source>
        <translation>Novos recursos incríveis em breve!</translation>
    </message>
    <message>
        <source>Image Compressor</source>
        <translation>Compressor de imagens</translation>
    </message>
    <message>
        <source>Network error, please check your network connection</source>
        <translation>Erro de rede, verifique sua conexão</translation>
    </message>
    <message>
        <source>Share your email for quick contact (optional).</source>
        <translation>Informe seu e-mail para contato rápido (opcional).</translation>
    </message>
    <message>
        <source>Share your experience or feedback on desired features (optional).</source>
        <translation>Compartilhe sua experiência ou sugestões de recursos (opcional).</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Obrigado pelo seu feedback.</translation>
    </message>
    <message>
        <source>What are your most desired features?</source>
        <translation>Quais recursos você mais deseja?</translation>
    </message>
</context>
<context>
    <name>ImageOneFeedbackDialog</name>
    <message>
        <source>Cumbersome</source>
        <translation>Complicado</translation>
    </message>
    <message>
        <source>Damaged cutout</source>
        <translation>Recorte danificado</translation>
    </message>
    <message>
        <source>Exact as you wish</source>
        <translation>Exatamente como deseja</translation>
    </message>
    <message>
        <source>FeedBack</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>How satisfied are you with the final cutout?</source>
        <translation>Qual é o seu nível de satisfação com o recorte final?</translation>
    </message>
    <message>
        <source>How would you describe the operation in Vantorix?</source>
        <translation>Como você descreveria o uso do Vantorix?</translation>
    </message>
    <message>
        <source>Need helpful instructions</source>
        <translation>Precisa de instruções úteis</translation>
    </message>
    <message>
        <source>Network error, please check your network connection</source>
        <translation>Erro de rede, verifique sua conexão</translation>
    </message>
    <message>
        <source>Share any specific issues and suggestions for improvement.</source>
        <translation>Compartilhe problemas específicos e sugestões de melhoria.</translation>
    </message>
    <message>
        <source>Share your email for quick contact (optional).</source>
        <translation>Informe seu e-mail para contato rápido (opcional).</translation>
    </message>
    <message>
        <source>Smooth and efficient</source>
        <translation>Fluido e eficiente</translation>
    </message>
    <message>
        <source>Specify your problem: (optional)</source>
        <translation>Descreva seu problema: (opcional)</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Obrigado pelo seu feedback.</translation>
    </message>
    <message>
        <source>Unwanted background remained</source>
        <translation>Sobrou fundo indesejado</translation>
    </message>
    <message>
        <source>Your valuable feedback helps us improve the app and enhance your experience.</source>
        <translation>Seu feedback valioso nos ajuda a melhorar o aplicativo e sua experiência.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Processing failed, please send the error information to technical support. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</source>
        <translation>Falha no processamento, envie as informações do erro ao suporte técnico. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Processing failed, please try again or contact &lt;u&gt;technical support&lt;/u&gt;. &lt;font color=&apos;#FF5555&apos;&gt;[Error %1]&lt;/font&gt;</source>
        <translation>Falha no processamento, tente novamente ou entre em contato com o &lt;u&gt;suporte técnico&lt;/u&gt;. &lt;font color=&apos;#FF5555&apos;&gt;[Erro %1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Processing failed, please try again or send the error information to technical support. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</source>
        <translation>Falha no processamento, tente novamente ou envie as informações do erro ao suporte técnico. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>RemoveBg</name>
    <message>
        <source>Delete Background for Clothes Image</source>
        <translation>Excluir o fundo de imagens de roupas</translation>
    </message>
    <message>
        <source>Delete Background from Animal Picture Accurately</source>
        <translation>Excluir com precisão o fundo de fotos de animais</translation>
    </message>
    <message>
        <source>Delete Complex Background from Car Image</source>
        <translation>Excluir fundos complexos de imagens de carros</translation>
    </message>
    <message>
        <source>Generate image background</source>
        <translation>Gerar fundo da imagem</translation>
    </message>
    <message>
        <source>Remove Background from Food Photo</source>
        <translation>Remover fundo de fotos de comida</translation>
    </message>
    <message>
        <source>Remove Background from Person Image</source>
        <translation>Remover fundo de imagens de pessoas</translation>
    </message>
    <message>
        <source>Remove Background from Text and Logos</source>
        <translation>Remover fundo de textos e logotipos</translation>
    </message>
    <message>
        <source>Remove Product Background in 1 Click</source>
        <translation>Remover fundo de produtos com 1 clique</translation>
    </message>
    <message>
        <source>Remove image background</source>
        <translation>Remover fundo da imagem</translation>
    </message>
    <message>
        <source>Take Background out of Furniture Picture</source>
        <translation>Tirar o fundo de fotos de móveis</translation>
    </message>
</context>
<context>
    <name>RemoveMark</name>
    <message>
        <source>Erase Object from Image in Seconds</source>
        <translation>Apagar objetos de imagens em segundos</translation>
    </message>
    <message>
        <source>Erase People from Image in Seconds</source>
        <translation>Apagar pessoas de imagens em segundos</translation>
    </message>
    <message>
        <source>Erase Text from Image in Seconds</source>
        <translation>Apagar texto de imagens em segundos</translation>
    </message>
    <message>
        <source>Erase Watermark from Image in Seconds</source>
        <translation>Apagar marcas d&apos;água de imagens em segundos</translation>
    </message>
</context>
<context>
    <name>SettingsWarning</name>
    <message>
        <source>Vantorix cannot write to the folder %1. You can go on working, but your settings will not be kept when the program closes.</source>
        <translation>O Vantorix não consegue gravar na pasta %1. Você pode continuar trabalhando, mas suas configurações não serão mantidas ao fechar o programa.</translation>
    </message>
</context>
<context>
    <name>std_icon_button</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
</context>
<context>
    <name>CrashNotice</name>
    <message>
        <source>I&apos;m so sorry, but the program crashed.</source>
        <translation>Lamentamos muito, mas o programa falhou.</translation>
    </message>
    <message>
        <source>dump file path: %1</source>
        <translation>Caminho do arquivo de despejo: %1</translation>
    </message>
    <message>
        <source>You can Email it to us.</source>
        <translation>Você pode enviá-lo para nós por e-mail.</translation>
    </message>
</context>
<context>
    <name>LostOutputFolder</name>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The picture is saved in &quot;%2&quot; instead.</source>
        <translation>A pasta de saída &quot;%1&quot; não existe mais. A imagem será salva em &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The pictures are saved in &quot;%2&quot; instead.</source>
        <translation>A pasta de saída &quot;%1&quot; não existe mais. As imagens serão salvas em &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The video is saved in &quot;%2&quot; instead.</source>
        <translation>A pasta de saída &quot;%1&quot; não existe mais. O vídeo será salvo em &quot;%2&quot;.</translation>
    </message>
</context>
</TS>
