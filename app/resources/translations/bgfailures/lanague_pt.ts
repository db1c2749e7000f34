<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Sorry, no person or gesture was detected. Please choose another photo.</source>
        <translation>Desculpe, nenhuma pessoa ou gesto foi detectado. Escolha outra foto.</translation>
    </message>
    <message>
        <source>Sorry, no vehicle was detected. Please choose another photo.</source>
        <translation>Desculpe, nenhum veículo foi detectado. Escolha outra foto.</translation>
    </message>
    <message>
        <source>Sorry, no product was detected. Please choose another photo.</source>
        <translation>Desculpe, nenhum produto foi detectado. Escolha outra foto.</translation>
    </message>
    <message>
        <source>Sorry, no text, logo, or graphics was detected. Please choose another photo.</source>
        <translation>Desculpe, nenhum texto, logotipo ou gráfico foi detectado. Escolha outra foto.</translation>
    </message>
    <message>
        <source>Sorry, no furniture was detected. Please choose another photo.</source>
        <translation>Desculpe, nenhum móvel foi detectado. Escolha outra foto.</translation>
    </message>
    <message>
        <source>Sorry, no garment was detected. Please choose another photo.</source>
        <translation>Desculpe, nenhuma peça de roupa foi detectada. Escolha outra foto.</translation>
    </message>
    <message>
        <source>Sorry, no food was detected. Please choose another photo.</source>
        <translation>Desculpe, nenhum alimento foi detectado. Escolha outra foto.</translation>
    </message>
    <message>
        <source>Sorry, no animal was detected. Please choose another photo.</source>
        <translation>Desculpe, nenhum animal foi detectado. Escolha outra foto.</translation>
    </message>
    <message>
        <source>Sorry, no valid content was detected. Please choose another photo.</source>
        <translation>Desculpe, nenhum conteúdo válido foi detectado. Escolha outra foto.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Submission successful. We have received your feedback.</source>
        <translation>Enviado com sucesso. Recebemos seu feedback.</translation>
    </message>
    <message>
        <source>Submission failed. Please check your network and try again.</source>
        <translation>Falha no envio. Verifique sua rede e tente novamente.</translation>
    </message>
    <message>
        <source>You have successfully logged in, please click the report button again.</source>
        <translation>Você entrou com sucesso. Clique novamente no botão Relatar.</translation>
    </message>
    <message>
        <source>The service failed (error %1)</source>
        <translation>O serviço falhou (erro %1)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Network Error</source>
        <translation>Erro de rede</translation>
    </message>
</context>
</TS>
