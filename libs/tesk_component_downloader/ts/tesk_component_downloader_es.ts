<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>DownloadGuideWd</name>
    <message>
        <source>Remove TikTok Logo</source>
        <translation>Quitar el logotipo de TikTok</translation>
    </message>
    <message>
        <source>Step 1: Copy the link from TikTok</source>
        <translation>Paso 1: Copia el enlace de TikTok</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step 2: Click &lt;span style=" font-weight:600;"&gt;+ Paste Link &lt;/span&gt;to download TikTok video without watermark&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Paso 2: Haz clic en &lt;span style=" font-weight:600;"&gt;+ Pegar enlace &lt;/span&gt;para descargar el vídeo de TikTok sin marca de agua&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style="width:420px"&gt;&lt;p style="margin:0px;"&gt;Step 1: Copy the link from TikTok&lt;/p&gt;&lt;p style="margin-top:20px;"&gt;Step 2: Click &lt;span style=" font-weight:600;"&gt;+ Paste Link &lt;/span&gt;to download TikTok video without watermark&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style="width:420px"&gt;&lt;p style="margin:0px;"&gt;Paso 1: Copia el enlace de TikTok&lt;/p&gt;&lt;p style="margin-top:20px;"&gt;Paso 2: Haz clic en &lt;span style=" font-weight:600;"&gt;+ Pegar enlace &lt;/span&gt;para descargar el vídeo de TikTok sin marca de agua&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Download mp4/mp3</source>
        <translation>Descargar mp4/mp3</translation>
    </message>
    <message>
        <source>Step 1: Copy the link from the audio or video.</source>
        <translation>Paso 1: Copia el enlace del audio o vídeo.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step 2: Click &lt;b&gt;+ Paste Link &lt;/b&gt; to download from website.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Paso 2: Haz clic en &lt;b&gt;+ Pegar enlace &lt;/b&gt; para descargar desde el sitio web.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Step 2: Click &lt;b&gt;+ Paste Link &lt;/b&gt; to download from website.</source>
        <translation>Paso 2: Haz clic en &lt;b&gt;+ Pegar enlace &lt;/b&gt; para descargar desde el sitio web.</translation>
    </message>
</context>
<context>
    <name>DownloadTip</name>
    <message>
        <source>Download Complete Tips</source>
        <translation>Aviso de descarga completada</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Descarga del archivo completada.</translation>
    </message>
</context>
<context>
    <name>DownloadTipWithCheck</name>
    <message>
        <source>Download Complete Tips</source>
        <translation>Aviso de descarga completada</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Descarga del archivo completada.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Ver &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir ubicación del archivo</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Abrir enlace en el navegador</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>DownloadedOperateWd</name>
    <message>
        <source>Open File Location</source>
        <translation>Abrir ubicación del archivo</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>Items:</source>
        <translation>Elementos:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Buscar archivos locales</translation>
    </message>
    <message>
        <source>We couldn't find a match for "</source>
        <translation>No encontramos coincidencias para "</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>¡El archivo se ha eliminado!</translation>
    </message>
</context>
<context>
    <name>DownloaderWd</name>
    <message>
        <source>DownloaderWd</source>
        <translation>Descargador</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>+ Paste Link</source>
        <translation>+ Pegar enlace</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Descargados</translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation>Modo inteligente</translation>
    </message>
    <message>
        <source>The video download from this link is in process. Please paste a new one.</source>
        <translation>El vídeo de este enlace ya se está descargando. Pega otro enlace.</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Descarga del archivo completada.</translation>
    </message>
    <message>
        <source>Task added to download queue.</source>
        <translation>Tarea añadida a la cola de descargas.</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation>Menú de descargas</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Finalizar descarga</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>Abrir enlace en el navegador</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>Borrar todas las tareas</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>LIVE</source>
        <translation>EN VIVO</translation>
    </message>
    <message>
        <source>Report &gt;</source>
        <translation>Informar &gt;</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Finalizar descarga</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Convirtiendo música</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Uniendo vídeo</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>The connection broke off. Start again to resume.</source>
        <translation>La conexión se interrumpió. Vuelva a iniciar para continuar.</translation>
    </message>
    <message>
        <source>The server stopped sending. Start again to resume.</source>
        <translation>El servidor dejó de enviar datos. Vuelva a iniciar para continuar.</translation>
    </message>
    <message>
        <source>The file could not be saved. Is the disk full?</source>
        <translation>No se pudo guardar el archivo. ¿Está lleno el disco?</translation>
    </message>
    <message>
        <source>The download folder cannot be written to.</source>
        <translation>No se puede escribir en la carpeta de descargas.</translation>
    </message>
    <message>
        <source>The download broke off. Start again to retry.</source>
        <translation>La descarga se interrumpió. Vuelva a iniciarla para reintentar.</translation>
    </message>
    <message>
        <source>No video found at this address.</source>
        <translation>No se encontró ningún vídeo en esta dirección.</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Ubicación del archivo:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Iniciar todo</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pausar todo</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source>Change folder</source>
        <translation>Cambiar carpeta</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>¿Seguro que quieres eliminar la lista?</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Convirtiendo música ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Uniendo vídeo ...</translation>
    </message>
    <message>
        <source>The download folder no longer exists and cannot be made again.</source>
        <translation>La carpeta de descargas ya no existe y no se puede volver a crear.</translation>
    </message>
</context>
<context>
    <name>ParseUrlDialog</name>
    <message>
        <source>Download in Batches</source>
        <translation>Descarga por lotes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>Pega aquí las URL de los vídeos (una por línea).</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>URL no válida. Copia una URL como:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Download Subtitles if available</source>
        <translation>Descargar subtítulos si están disponibles</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
</context>
<context>
    <name>ParseUrlWithoutFormatDialog</name>
    <message>
        <source>Remove Tiktok Logos in Batches</source>
        <translation>Quitar logotipos de TikTok por lotes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>Pega aquí las URL de los vídeos (una por línea).</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL no válida</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>Paste Tips</source>
        <translation>Sugerencia de pegado</translation>
    </message>
    <message>
        <source>No valid URL detected. </source>
        <translation>No se detectó ninguna URL válida.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click "Paste Link" to paste.</source>
        <translation>Copia un enlace de música o vídeo y haz clic en "Pegar enlace" para pegarlo.</translation>
    </message>
    <message>
        <source>Copy a TikTok link, and then click "Paste Link" to download.</source>
        <translation>Copia un enlace de TikTok y luego haz clic en "Pegar enlace" para descargarlo.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The video download from this link is in process. Please paste a new one.</source>
        <translation>El vídeo de este enlace ya se está descargando. Pega otro enlace.</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Informar de un problema</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Si la descarga falla, infórmanos del problema.</translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>El informe se enviará al equipo de soporte</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Describe el problema en detalle (máx. 1.000 caracteres)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Escribe tu pregunta (opcional)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Deja tu dirección de correo electrónico de contacto</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Introduce tu correo electrónico (obligatorio)</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Email can't be empty.</source>
        <translation>El correo electrónico no puede estar vacío.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Error de red. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Enviado correctamente</translation>
    </message>
</context>
<context>
    <name>SmartModeDialog</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Smart Mode allows you to download videos with one click. You just need to choose format, quality only one time and the app will apply your settings to all downdloads.</source>
        <translation>El modo inteligente te permite descargar vídeos con un solo clic. Elige el formato y la calidad una sola vez y la aplicación usará esa configuración en todas las descargas.</translation>
    </message>
    <message>
        <source>Enable Smart Mode</source>
        <translation>Activar el modo inteligente</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Some videos may not be available in the selected quality. In such cases, the closest  quality will be selected if the selected quality is unavailable.</source>
        <translation>Algunos vídeos pueden no estar disponibles en la calidad seleccionada. En ese caso, se elegirá la calidad más cercana.</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>The original subtitles will be selected if this option is unavailable.</source>
        <translation>Si esta opción no está disponible, se elegirán los subtítulos originales.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>SmartModeWithoutFormatDialog</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Smart Mode allows you to download videos with one click.</source>
        <translation>El modo inteligente te permite descargar vídeos con un solo clic.</translation>
    </message>
    <message>
        <source>Enable Smart Mode</source>
        <translation>Activar el modo inteligente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>