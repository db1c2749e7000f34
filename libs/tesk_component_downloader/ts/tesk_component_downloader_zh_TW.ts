<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>DownloadGuideWd</name>
    <message>
        <source>Remove TikTok Logo</source>
        <translation>去除 TikTok 浮水印</translation>
    </message>
    <message>
        <source>Step 1: Copy the link from TikTok</source>
        <translation>第 1 步：從 TikTok 複製連結</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step 2: Click &lt;span style=" font-weight:600;"&gt;+ Paste Link &lt;/span&gt;to download TikTok video without watermark&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;第 2 步：點擊 &lt;span style=" font-weight:600;"&gt;+ 貼上連結 &lt;/span&gt;即可下載無浮水印的 TikTok 影片&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style="width:420px"&gt;&lt;p style="margin:0px;"&gt;Step 1: Copy the link from TikTok&lt;/p&gt;&lt;p style="margin-top:20px;"&gt;Step 2: Click &lt;span style=" font-weight:600;"&gt;+ Paste Link &lt;/span&gt;to download TikTok video without watermark&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style="width:420px"&gt;&lt;p style="margin:0px;"&gt;第 1 步：從 TikTok 複製連結&lt;/p&gt;&lt;p style="margin-top:20px;"&gt;第 2 步：點擊 &lt;span style=" font-weight:600;"&gt;+ 貼上連結 &lt;/span&gt;即可下載無浮水印的 TikTok 影片&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Download mp4/mp3</source>
        <translation>下載 mp4/mp3</translation>
    </message>
    <message>
        <source>Step 1: Copy the link from the audio or video.</source>
        <translation>第 1 步：複製音訊或影片的連結。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step 2: Click &lt;b&gt;+ Paste Link &lt;/b&gt; to download from website.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;第 2 步：點擊 &lt;b&gt;+ 貼上連結 &lt;/b&gt; 即可從網站下載。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Step 2: Click &lt;b&gt;+ Paste Link &lt;/b&gt; to download from website.</source>
        <translation>第 2 步：點擊 &lt;b&gt;+ 貼上連結 &lt;/b&gt; 即可從網站下載。</translation>
    </message>
</context>
<context>
    <name>DownloadTip</name>
    <message>
        <source>Download Complete Tips</source>
        <translation>下載完成提示</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>檔案下載完成。</translation>
    </message>
</context>
<context>
    <name>DownloadTipWithCheck</name>
    <message>
        <source>Download Complete Tips</source>
        <translation>下載完成提示</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>檔案下載完成。</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>點擊查看 &gt;</translation>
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
        <translation>開啟檔案位置</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>複製連結</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>在瀏覽器中開啟連結</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>DownloadedOperateWd</name>
    <message>
        <source>Open File Location</source>
        <translation>開啟檔案位置</translation>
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
        <translation>項目：</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>搜尋本機檔案</translation>
    </message>
    <message>
        <source>We couldn't find a match for "</source>
        <translation>找不到符合以下內容的結果："</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>檔案已被刪除！</translation>
    </message>
</context>
<context>
    <name>DownloaderWd</name>
    <message>
        <source>DownloaderWd</source>
        <translation>下載器</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>+ Paste Link</source>
        <translation>+ 貼上連結</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>下載中</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下載</translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation>智慧模式</translation>
    </message>
    <message>
        <source>The video download from this link is in process. Please paste a new one.</source>
        <translation>此連結的影片正在下載中，請貼上新的連結。</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>檔案下載完成。</translation>
    </message>
    <message>
        <source>Task added to download queue.</source>
        <translation>任務已加入下載佇列。</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation>下載選單</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>結束下載</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>在瀏覽器中開啟連結</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>複製連結</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>清除所有任務</translation>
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
        <translation>回報 &gt;</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>結束下載</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>佇列等候中</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>正在轉換音樂</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>正在合併影片</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>The connection broke off. Start again to resume.</source>
        <translation>連線已中斷。重新開始即可繼續下載。</translation>
    </message>
    <message>
        <source>The server stopped sending. Start again to resume.</source>
        <translation>伺服器已停止傳送資料。重新開始即可繼續下載。</translation>
    </message>
    <message>
        <source>The file could not be saved. Is the disk full?</source>
        <translation>無法儲存檔案。磁碟是否已滿？</translation>
    </message>
    <message>
        <source>The download folder cannot be written to.</source>
        <translation>無法寫入下載資料夾。</translation>
    </message>
    <message>
        <source>The download broke off. Start again to retry.</source>
        <translation>下載已中斷。請重新開始以重試。</translation>
    </message>
    <message>
        <source>No video found at this address.</source>
        <translation>此網址中找不到影片。</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>檔案位置：</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>全部開始</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>全部暫停</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>佇列等候中</translation>
    </message>
    <message>
        <source>Change folder</source>
        <translation>變更資料夾</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>確定要刪除清單嗎？</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>正在轉換音樂 ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>正在合併影片 ...</translation>
    </message>
    <message>
        <source>The download folder no longer exists and cannot be made again.</source>
        <translation>下載資料夾已不存在，且無法重新建立。</translation>
    </message>
</context>
<context>
    <name>ParseUrlDialog</name>
    <message>
        <source>Download in Batches</source>
        <translation>批次下載</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>在此貼上影片 URL（每行一個）。</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>URL 無效，請複製如下格式的 URL：</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>畫質</translation>
    </message>
    <message>
        <source>Download Subtitles if available</source>
        <translation>如有字幕則一併下載</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
</context>
<context>
    <name>ParseUrlWithoutFormatDialog</name>
    <message>
        <source>Remove Tiktok Logos in Batches</source>
        <translation>批次去除 TikTok 浮水印</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>在此貼上影片 URL（每行一個）。</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>無效的 URL</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>Paste Tips</source>
        <translation>貼上提示</translation>
    </message>
    <message>
        <source>No valid URL detected. </source>
        <translation>未偵測到有效的 URL。</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click "Paste Link" to paste.</source>
        <translation>複製音樂或影片連結，然後點擊「貼上連結」貼上。</translation>
    </message>
    <message>
        <source>Copy a TikTok link, and then click "Paste Link" to download.</source>
        <translation>複製 TikTok 連結，然後點擊「貼上連結」下載。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The video download from this link is in process. Please paste a new one.</source>
        <translation>此連結的影片正在下載中，請貼上新的連結。</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>回報問題</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>如果下載失敗，請向我們回報問題。</translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>回報將傳送給支援團隊</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>請詳細描述問題（最多 1,000 個字元）</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>請寫下您的問題（選填）</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>請留下您的聯絡電子郵件</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>輸入您的電子郵件（必填）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送出</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Email can't be empty.</source>
        <translation>電子郵件不能為空。</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>網路錯誤，請再試一次。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>送出成功</translation>
    </message>
</context>
<context>
    <name>SmartModeDialog</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Smart Mode allows you to download videos with one click. You just need to choose format, quality only one time and the app will apply your settings to all downdloads.</source>
        <translation>智慧模式讓您一鍵下載影片。只需選擇一次格式和畫質，應用程式就會將設定套用到所有下載。</translation>
    </message>
    <message>
        <source>Enable Smart Mode</source>
        <translation>啟用智慧模式</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>畫質</translation>
    </message>
    <message>
        <source>Some videos may not be available in the selected quality. In such cases, the closest  quality will be selected if the selected quality is unavailable.</source>
        <translation>部分影片可能沒有所選畫質。此時將自動選擇最接近的畫質。</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>The original subtitles will be selected if this option is unavailable.</source>
        <translation>如果此選項無法使用，將選擇原始字幕。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>SmartModeWithoutFormatDialog</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Smart Mode allows you to download videos with one click.</source>
        <translation>智慧模式讓您一鍵下載影片。</translation>
    </message>
    <message>
        <source>Enable Smart Mode</source>
        <translation>啟用智慧模式</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
</TS>