<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>DownloadGuideWd</name>
    <message>
        <source>Remove TikTok Logo</source>
        <translation>TikTokロゴを削除</translation>
    </message>
    <message>
        <source>Step 1: Copy the link from TikTok</source>
        <translation>ステップ1：TikTokからリンクをコピー</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step 2: Click &lt;span style=" font-weight:600;"&gt;+ Paste Link &lt;/span&gt;to download TikTok video without watermark&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ステップ2：&lt;span style=" font-weight:600;"&gt;+ リンクを貼り付け &lt;/span&gt;をクリックして、透かしなしでTikTok動画をダウンロード&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style="width:420px"&gt;&lt;p style="margin:0px;"&gt;Step 1: Copy the link from TikTok&lt;/p&gt;&lt;p style="margin-top:20px;"&gt;Step 2: Click &lt;span style=" font-weight:600;"&gt;+ Paste Link &lt;/span&gt;to download TikTok video without watermark&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style="width:420px"&gt;&lt;p style="margin:0px;"&gt;ステップ1：TikTokからリンクをコピー&lt;/p&gt;&lt;p style="margin-top:20px;"&gt;ステップ2：&lt;span style=" font-weight:600;"&gt;+ リンクを貼り付け &lt;/span&gt;をクリックして、透かしなしでTikTok動画をダウンロード&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Download mp4/mp3</source>
        <translation>MP4/MP3をダウンロード</translation>
    </message>
    <message>
        <source>Step 1: Copy the link from the audio or video.</source>
        <translation>ステップ1：音声または動画のリンクをコピーします。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step 2: Click &lt;b&gt;+ Paste Link &lt;/b&gt; to download from website.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ステップ2：&lt;b&gt;+ リンクを貼り付け &lt;/b&gt; をクリックしてウェブサイトからダウンロードします。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Step 2: Click &lt;b&gt;+ Paste Link &lt;/b&gt; to download from website.</source>
        <translation>ステップ2：&lt;b&gt;+ リンクを貼り付け &lt;/b&gt; をクリックしてウェブサイトからダウンロードします。</translation>
    </message>
</context>
<context>
    <name>DownloadTip</name>
    <message>
        <source>Download Complete Tips</source>
        <translation>ダウンロード完了のお知らせ</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>ファイルのダウンロードが完了しました。</translation>
    </message>
</context>
<context>
    <name>DownloadTipWithCheck</name>
    <message>
        <source>Download Complete Tips</source>
        <translation>ダウンロード完了のお知らせ</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>ファイルのダウンロードが完了しました。</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>確認する &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>ファイルの場所を開く</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>ブラウザでリンクを開く</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>DownloadedOperateWd</name>
    <message>
        <source>Open File Location</source>
        <translation>ファイルの場所を開く</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>Items:</source>
        <translation>項目数：</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>ローカルファイルを検索</translation>
    </message>
    <message>
        <source>We couldn't find a match for "</source>
        <translation>一致する項目が見つかりません："</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>ファイルは削除されています！</translation>
    </message>
</context>
<context>
    <name>DownloaderWd</name>
    <message>
        <source>DownloaderWd</source>
        <translation>ダウンローダー</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>+ Paste Link</source>
        <translation>+ リンクを貼り付け</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>ダウンロード済み</translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation>スマートモード</translation>
    </message>
    <message>
        <source>The video download from this link is in process. Please paste a new one.</source>
        <translation>このリンクの動画はすでにダウンロード中です。別のリンクを貼り付けてください。</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>ファイルのダウンロードが完了しました。</translation>
    </message>
    <message>
        <source>Task added to download queue.</source>
        <translation>ダウンロードキューにタスクを追加しました。</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation>ダウンロードメニュー</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>ダウンロードを終了</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>ブラウザでリンクを開く</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>すべてのタスクを削除</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>LIVE</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>Report &gt;</source>
        <translation>報告する &gt;</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止中</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>ダウンロードを終了</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>キューで待機中</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>音楽を変換中</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>動画を結合中</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>The connection broke off. Start again to resume.</source>
        <translation>接続が切れました。もう一度開始すると続きから再開します。</translation>
    </message>
    <message>
        <source>The server stopped sending. Start again to resume.</source>
        <translation>サーバーからのデータ送信が止まりました。もう一度開始すると続きから再開します。</translation>
    </message>
    <message>
        <source>The file could not be saved. Is the disk full?</source>
        <translation>ファイルを保存できませんでした。ディスクの空き容量は十分ですか？</translation>
    </message>
    <message>
        <source>The download folder cannot be written to.</source>
        <translation>ダウンロードフォルダーに書き込めません。</translation>
    </message>
    <message>
        <source>The download broke off. Start again to retry.</source>
        <translation>ダウンロードが中断されました。もう一度開始してやり直してください。</translation>
    </message>
    <message>
        <source>No video found at this address.</source>
        <translation>このアドレスに動画が見つかりません。</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>保存先：</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>すべて開始</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>すべて一時停止</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>キューで待機中</translation>
    </message>
    <message>
        <source>Change folder</source>
        <translation>フォルダーを変更</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>リストを削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>音楽を変換中 ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>動画を結合中 ...</translation>
    </message>
    <message>
        <source>The download folder no longer exists and cannot be made again.</source>
        <translation>ダウンロードフォルダーは存在しなくなり、作成し直すこともできません。</translation>
    </message>
</context>
<context>
    <name>ParseUrlDialog</name>
    <message>
        <source>Download in Batches</source>
        <translation>一括ダウンロード</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>動画のURLをここに貼り付けてください（1行に1つ）。</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>無効なURLです。次のようなURLをコピーしてください：</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Download Subtitles if available</source>
        <translation>字幕がある場合はダウンロード</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
</context>
<context>
    <name>ParseUrlWithoutFormatDialog</name>
    <message>
        <source>Remove Tiktok Logos in Batches</source>
        <translation>TikTokロゴを一括削除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>動画のURLをここに貼り付けてください（1行に1つ）。</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>無効なURL</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>Paste Tips</source>
        <translation>貼り付けのヒント</translation>
    </message>
    <message>
        <source>No valid URL detected. </source>
        <translation>有効なURLが見つかりません。</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click "Paste Link" to paste.</source>
        <translation>音楽または動画のリンクをコピーし、「リンクを貼り付け」をクリックして貼り付けます。</translation>
    </message>
    <message>
        <source>Copy a TikTok link, and then click "Paste Link" to download.</source>
        <translation>TikTokのリンクをコピーし、「リンクを貼り付け」をクリックしてダウンロードします。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The video download from this link is in process. Please paste a new one.</source>
        <translation>このリンクの動画はすでにダウンロード中です。別のリンクを貼り付けてください。</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>問題を報告</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>ダウンロードに失敗した場合は、問題をご報告ください。</translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>報告はサポートチームに送信されます</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>問題を詳しくご記入ください（最大1,000文字）</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>ご質問をご記入ください（任意）</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>連絡先のメールアドレスをご入力ください</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>メールアドレスを入力（必須）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Email can't be empty.</source>
        <translation>メールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>ネットワークエラーです。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>送信しました</translation>
    </message>
</context>
<context>
    <name>SmartModeDialog</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Smart Mode allows you to download videos with one click. You just need to choose format, quality only one time and the app will apply your settings to all downdloads.</source>
        <translation>スマートモードでは、ワンクリックで動画をダウンロードできます。形式と画質を一度選ぶだけで、すべてのダウンロードにその設定が適用されます。</translation>
    </message>
    <message>
        <source>Enable Smart Mode</source>
        <translation>スマートモードを有効にする</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Some videos may not be available in the selected quality. In such cases, the closest  quality will be selected if the selected quality is unavailable.</source>
        <translation>選択した画質で提供されていない動画もあります。その場合は、最も近い画質が選択されます。</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>The original subtitles will be selected if this option is unavailable.</source>
        <translation>このオプションを利用できない場合は、元の字幕が選択されます。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Smart Mode allows you to download videos with one click.</source>
        <translation>スマートモードでは、ワンクリックで動画をダウンロードできます。</translation>
    </message>
    <message>
        <source>Enable Smart Mode</source>
        <translation>スマートモードを有効にする</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>