<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>DownloadGuideWd</name>
    <message>
        <source>Remove TikTok Logo</source>
        <translation>Remover o logo do TikTok</translation>
    </message>
    <message>
        <source>Step 1: Copy the link from TikTok</source>
        <translation>Passo 1: Copie o link do TikTok</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step 2: Click &lt;span style=" font-weight:600;"&gt;+ Paste Link &lt;/span&gt;to download TikTok video without watermark&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Passo 2: Clique em &lt;span style=" font-weight:600;"&gt;+ Colar link &lt;/span&gt;para baixar o vídeo do TikTok sem marca d'água&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style="width:420px"&gt;&lt;p style="margin:0px;"&gt;Step 1: Copy the link from TikTok&lt;/p&gt;&lt;p style="margin-top:20px;"&gt;Step 2: Click &lt;span style=" font-weight:600;"&gt;+ Paste Link &lt;/span&gt;to download TikTok video without watermark&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style="width:420px"&gt;&lt;p style="margin:0px;"&gt;Passo 1: Copie o link do TikTok&lt;/p&gt;&lt;p style="margin-top:20px;"&gt;Passo 2: Clique em &lt;span style=" font-weight:600;"&gt;+ Colar link &lt;/span&gt;para baixar o vídeo do TikTok sem marca d'água&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Download mp4/mp3</source>
        <translation>Baixar mp4/mp3</translation>
    </message>
    <message>
        <source>Step 1: Copy the link from the audio or video.</source>
        <translation>Passo 1: Copie o link do áudio ou vídeo.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step 2: Click &lt;b&gt;+ Paste Link &lt;/b&gt; to download from website.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Passo 2: Clique em &lt;b&gt;+ Colar link &lt;/b&gt; para baixar do site.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Step 2: Click &lt;b&gt;+ Paste Link &lt;/b&gt; to download from website.</source>
        <translation>Passo 2: Clique em &lt;b&gt;+ Colar link &lt;/b&gt; para baixar do site.</translation>
    </message>
</context>
<context>
    <name>DownloadTip</name>
    <message>
        <source>Download Complete Tips</source>
        <translation>Aviso de download concluído</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Download do arquivo concluído.</translation>
    </message>
</context>
<context>
    <name>DownloadTipWithCheck</name>
    <message>
        <source>Download Complete Tips</source>
        <translation>Aviso de download concluído</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Download do arquivo concluído.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Conferir &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir local do arquivo</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Abrir link no navegador</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>DownloadedOperateWd</name>
    <message>
        <source>Open File Location</source>
        <translation>Abrir local do arquivo</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>Items:</source>
        <translation>Itens:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Buscar arquivos locais</translation>
    </message>
    <message>
        <source>We couldn't find a match for "</source>
        <translation>Não encontramos resultados para "</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>O arquivo foi excluído!</translation>
    </message>
</context>
<context>
    <name>DownloaderWd</name>
    <message>
        <source>DownloaderWd</source>
        <translation>Downloader</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>+ Paste Link</source>
        <translation>+ Colar link</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Baixando</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Baixados</translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation>Modo inteligente</translation>
    </message>
    <message>
        <source>The video download from this link is in process. Please paste a new one.</source>
        <translation>O vídeo deste link já está sendo baixado. Cole outro link.</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Download do arquivo concluído.</translation>
    </message>
    <message>
        <source>Task added to download queue.</source>
        <translation>Tarefa adicionada à fila de downloads.</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation>Menu de downloads</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Encerrar download</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>Abrir link no navegador</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>Limpar todas as tarefas</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>LIVE</source>
        <translation>AO VIVO</translation>
    </message>
    <message>
        <source>Report &gt;</source>
        <translation>Relatar &gt;</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Encerrar download</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>Na fila</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Convertendo música</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Mesclando vídeo</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>The connection broke off. Start again to resume.</source>
        <translation>A conexão foi interrompida. Inicie novamente para retomar.</translation>
    </message>
    <message>
        <source>The server stopped sending. Start again to resume.</source>
        <translation>O servidor parou de enviar dados. Inicie novamente para retomar.</translation>
    </message>
    <message>
        <source>The file could not be saved. Is the disk full?</source>
        <translation>Não foi possível salvar o arquivo. O disco está cheio?</translation>
    </message>
    <message>
        <source>The download folder cannot be written to.</source>
        <translation>Não é possível gravar na pasta de downloads.</translation>
    </message>
    <message>
        <source>The download broke off. Start again to retry.</source>
        <translation>O download foi interrompido. Inicie novamente para tentar de novo.</translation>
    </message>
    <message>
        <source>No video found at this address.</source>
        <translation>Nenhum vídeo encontrado neste endereço.</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Local do arquivo:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Iniciar tudo</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pausar tudo</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>Na fila</translation>
    </message>
    <message>
        <source>Change folder</source>
        <translation>Alterar pasta</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Deseja realmente excluir a lista?</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Convertendo música ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Mesclando vídeo ...</translation>
    </message>
    <message>
        <source>The download folder no longer exists and cannot be made again.</source>
        <translation>A pasta de downloads não existe mais e não pode ser criada novamente.</translation>
    </message>
</context>
<context>
    <name>ParseUrlDialog</name>
    <message>
        <source>Download in Batches</source>
        <translation>Download em lote</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>Cole aqui os URLs dos vídeos (um por linha).</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>URL inválido. Copie um URL como:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Download Subtitles if available</source>
        <translation>Baixar legendas, se disponíveis</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
</context>
<context>
    <name>ParseUrlWithoutFormatDialog</name>
    <message>
        <source>Remove Tiktok Logos in Batches</source>
        <translation>Remover logos do TikTok em lote</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>Cole aqui os URLs dos vídeos (um por linha).</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL inválido</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>Paste Tips</source>
        <translation>Dica de colar</translation>
    </message>
    <message>
        <source>No valid URL detected. </source>
        <translation>Nenhum URL válido detectado.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click "Paste Link" to paste.</source>
        <translation>Copie um link de música ou vídeo e clique em "Colar link" para colar.</translation>
    </message>
    <message>
        <source>Copy a TikTok link, and then click "Paste Link" to download.</source>
        <translation>Copie um link do TikTok e clique em "Colar link" para baixar.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The video download from this link is in process. Please paste a new one.</source>
        <translation>O vídeo deste link já está sendo baixado. Cole outro link.</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Relatar um problema</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Se o download falhar, relate o problema para nós.</translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>O relatório será enviado à equipe de suporte</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Descreva o problema em detalhes (máx. 1.000 caracteres)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Escreva sua pergunta (opcional)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Deixe seu e-mail de contato</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Digite seu e-mail (obrigatório)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Email can't be empty.</source>
        <translation>O e-mail não pode ficar vazio.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Erro de rede. Tente novamente.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Enviado com sucesso</translation>
    </message>
</context>
<context>
    <name>SmartModeDialog</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Smart Mode allows you to download videos with one click. You just need to choose format, quality only one time and the app will apply your settings to all downdloads.</source>
        <translation>O modo inteligente permite baixar vídeos com um clique. Escolha o formato e a qualidade só uma vez e o aplicativo usará essas configurações em todos os downloads.</translation>
    </message>
    <message>
        <source>Enable Smart Mode</source>
        <translation>Ativar o modo inteligente</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Some videos may not be available in the selected quality. In such cases, the closest  quality will be selected if the selected quality is unavailable.</source>
        <translation>Alguns vídeos podem não estar disponíveis na qualidade selecionada. Nesse caso, será escolhida a qualidade mais próxima.</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Legendas</translation>
    </message>
    <message>
        <source>The original subtitles will be selected if this option is unavailable.</source>
        <translation>Se esta opção não estiver disponível, serão usadas as legendas originais.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SmartModeWithoutFormatDialog</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Smart Mode allows you to download videos with one click.</source>
        <translation>O modo inteligente permite baixar vídeos com um clique.</translation>
    </message>
    <message>
        <source>Enable Smart Mode</source>
        <translation>Ativar o modo inteligente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>