<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>PhotoListItem</name>
    <message>
        <source>Upload</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>StdPlainTxtSearchWd</name>
    <message>
        <source>Custom Background</source>
        <translation>Fundo personalizado</translation>
    </message>
    <message>
        <source>Describe your background</source>
        <translation>Descreva seu fundo</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Gerar</translation>
    </message>
    <message>
        <source>Generate More</source>
        <translation>Gerar mais</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Erro de rede</translation>
    </message>
    <message>
        <source>Describe the scene you want in a few words, and AI will paint two new backgrounds for your image with each press.</source>
        <translation>Descreva em poucas palavras a cena que você quer e a IA vai pintar dois novos fundos para sua imagem a cada clique.</translation>
    </message>
</context>
<context>
    <name>image_bg_change_wd</name>
    <message>
        <source>Search Backgrounds</source>
        <translation>Pesquisar fundos</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>No related backgrounds yet</source>
        <translation>Ainda não há fundos relacionados</translation>
    </message>
    <message>
        <source>Rate this result:</source>
        <translation>Avalie este resultado:</translation>
    </message>
    <message>
        <source>Currently no results found</source>
        <translation>Nenhum resultado encontrado no momento</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>The search failed. Please search again.</source>
        <translation>A pesquisa falhou. Pesquise novamente.</translation>
    </message>
</context>
</TS>
