<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DownloadGuideWd</name>
    <message>
        <source>Remove TikTok Logo</source>
        <translation>去除 TikTok 水印</translation>
    </message>
    <message>
        <source>Step 1: Copy the link from TikTok</source>
        <translation>第 1 步：从 TikTok 复制链接</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step 2: Click &lt;span style=" font-weight:600;"&gt;+ Paste Link &lt;/span&gt;to download TikTok video without watermark&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;第 2 步：点击 &lt;span style=" font-weight:600;"&gt;+ 粘贴链接 &lt;/span&gt;即可下载无水印的 TikTok 视频&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style="width:420px"&gt;&lt;p style="margin:0px;"&gt;Step 1: Copy the link from TikTok&lt;/p&gt;&lt;p style="margin-top:20px;"&gt;Step 2: Click &lt;span style=" font-weight:600;"&gt;+ Paste Link &lt;/span&gt;to download TikTok video without watermark&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style="width:420px"&gt;&lt;p style="margin:0px;"&gt;第 1 步：从 TikTok 复制链接&lt;/p&gt;&lt;p style="margin-top:20px;"&gt;第 2 步：点击 &lt;span style=" font-weight:600;"&gt;+ 粘贴链接 &lt;/span&gt;即可下载无水印的 TikTok 视频&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Download mp4/mp3</source>
        <translation>下载 mp4/mp3</translation>
    </message>
    <message>
        <source>Step 1: Copy the link from the audio or video.</source>
        <translation>第 1 步：复制音频或视频的链接。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step 2: Click &lt;b&gt;+ Paste Link &lt;/b&gt; to download from website.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;第 2 步：点击 &lt;b&gt;+ 粘贴链接 &lt;/b&gt; 即可从网站下载。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Step 2: Click &lt;b&gt;+ Paste Link &lt;/b&gt; to download from website.</source>
        <translation>第 2 步：点击 &lt;b&gt;+ 粘贴链接 &lt;/b&gt; 即可从网站下载。</translation>
    </message>
</context>
<context>
    <name>DownloadTip</name>
    <message>
        <source>Download Complete Tips</source>
        <translation>下载完成提示</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>文件下载完成。</translation>
    </message>
</context>
<context>
    <name>DownloadTipWithCheck</name>
    <message>
        <source>Download Complete Tips</source>
        <translation>下载完成提示</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>文件下载完成。</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>点击查看 &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>打开文件位置</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>在浏览器中打开链接</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>DownloadedOperateWd</name>
    <message>
        <source>Open File Location</source>
        <translation>打开文件位置</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>Items:</source>
        <translation>项目：</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>查找本地文件</translation>
    </message>
    <message>
        <source>We couldn't find a match for "</source>
        <translation>未找到与以下内容匹配的结果："</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>文件已被删除！</translation>
    </message>
</context>
<context>
    <name>DownloaderWd</name>
    <message>
        <source>DownloaderWd</source>
        <translation>下载器</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>+ Paste Link</source>
        <translation>+ 粘贴链接</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>下载中</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下载</translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation>智能模式</translation>
    </message>
    <message>
        <source>The video download from this link is in process. Please paste a new one.</source>
        <translation>此链接的视频正在下载中，请粘贴新的链接。</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>文件下载完成。</translation>
    </message>
    <message>
        <source>Task added to download queue.</source>
        <translation>任务已加入下载队列。</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation>下载菜单</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>结束下载</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>在浏览器中打开链接</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>清空所有任务</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>LIVE</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Report &gt;</source>
        <translation>反馈 &gt;</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>结束下载</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>排队等待中</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>正在转换音乐</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>正在合并视频</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>The connection broke off. Start again to resume.</source>
        <translation>连接已中断。重新开始即可继续下载。</translation>
    </message>
    <message>
        <source>The server stopped sending. Start again to resume.</source>
        <translation>服务器已停止发送数据。重新开始即可继续下载。</translation>
    </message>
    <message>
        <source>The file could not be saved. Is the disk full?</source>
        <translation>无法保存文件。磁盘是否已满？</translation>
    </message>
    <message>
        <source>The download folder cannot be written to.</source>
        <translation>无法写入下载文件夹。</translation>
    </message>
    <message>
        <source>The download broke off. Start again to retry.</source>
        <translation>下载已中断。请重新开始以重试。</translation>
    </message>
    <message>
        <source>No video found at this address.</source>
        <translation>此地址中未找到视频。</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>文件位置：</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>全部开始</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>全部暂停</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>排队等待中</translation>
    </message>
    <message>
        <source>Change folder</source>
        <translation>更改文件夹</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>确定要删除列表吗？</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>正在转换音乐 ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>正在合并视频 ...</translation>
    </message>
    <message>
        <source>The download folder no longer exists and cannot be made again.</source>
        <translation>下载文件夹已不存在，且无法重新创建。</translation>
    </message>
</context>
<context>
    <name>ParseUrlDialog</name>
    <message>
        <source>Download in Batches</source>
        <translation>批量下载</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>在此粘贴视频 URL（每行一个）。</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>URL 无效，请复制如下格式的 URL：</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画质</translation>
    </message>
    <message>
        <source>Download Subtitles if available</source>
        <translation>如有字幕则一并下载</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
</context>
<context>
    <name>ParseUrlWithoutFormatDialog</name>
    <message>
        <source>Remove Tiktok Logos in Batches</source>
        <translation>批量去除 TikTok 水印</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>在此粘贴视频 URL（每行一个）。</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>无效的 URL</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>Paste Tips</source>
        <translation>粘贴提示</translation>
    </message>
    <message>
        <source>No valid URL detected. </source>
        <translation>未检测到有效的 URL。</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click "Paste Link" to paste.</source>
        <translation>复制音乐或视频链接，然后点击“粘贴链接”粘贴。</translation>
    </message>
    <message>
        <source>Copy a TikTok link, and then click "Paste Link" to download.</source>
        <translation>复制 TikTok 链接，然后点击“粘贴链接”下载。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The video download from this link is in process. Please paste a new one.</source>
        <translation>此链接的视频正在下载中，请粘贴新的链接。</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>反馈问题</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>如果下载失败，请向我们反馈问题。</translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>反馈将发送给支持团队</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>请详细描述问题（最多 1,000 个字符）</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>请写下您的问题（选填）</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>请留下您的联系邮箱</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>输入您的邮箱（必填）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Email can't be empty.</source>
        <translation>邮箱不能为空。</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>网络错误，请重试。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>提交成功</translation>
    </message>
</context>
<context>
    <name>SmartModeDialog</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Smart Mode allows you to download videos with one click. You just need to choose format, quality only one time and the app will apply your settings to all downdloads.</source>
        <translation>智能模式让您一键下载视频。只需选择一次格式和画质，应用就会将设置用于所有下载。</translation>
    </message>
    <message>
        <source>Enable Smart Mode</source>
        <translation>启用智能模式</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画质</translation>
    </message>
    <message>
        <source>Some videos may not be available in the selected quality. In such cases, the closest  quality will be selected if the selected quality is unavailable.</source>
        <translation>部分视频可能没有所选画质。此时将自动选择最接近的画质。</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>The original subtitles will be selected if this option is unavailable.</source>
        <translation>如果此选项不可用，将选择原始字幕。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>SmartModeWithoutFormatDialog</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Smart Mode allows you to download videos with one click.</source>
        <translation>智能模式让您一键下载视频。</translation>
    </message>
    <message>
        <source>Enable Smart Mode</source>
        <translation>启用智能模式</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
</TS>