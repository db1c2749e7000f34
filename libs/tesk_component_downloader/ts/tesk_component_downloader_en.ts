<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DownloadGuideWd</name>
    <message>
        <source>Remove TikTok Logo</source>
        <translation>Remove TikTok Logo</translation>
    </message>
    <message>
        <source>Step 1: Copy the link from TikTok</source>
        <translation>Step 1: Copy the link from TikTok</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step 2: Click &lt;span style=" font-weight:600;"&gt;+ Paste Link &lt;/span&gt;to download TikTok video without watermark&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step 2: Click &lt;span style=" font-weight:600;"&gt;+ Paste Link &lt;/span&gt;to download TikTok video without watermark&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style="width:420px"&gt;&lt;p style="margin:0px;"&gt;Step 1: Copy the link from TikTok&lt;/p&gt;&lt;p style="margin-top:20px;"&gt;Step 2: Click &lt;span style=" font-weight:600;"&gt;+ Paste Link &lt;/span&gt;to download TikTok video without watermark&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style="width:420px"&gt;&lt;p style="margin:0px;"&gt;Step 1: Copy the link from TikTok&lt;/p&gt;&lt;p style="margin-top:20px;"&gt;Step 2: Click &lt;span style=" font-weight:600;"&gt;+ Paste Link &lt;/span&gt;to download TikTok video without watermark&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Download mp4/mp3</source>
        <translation>Download mp4/mp3</translation>
    </message>
    <message>
        <source>Step 1: Copy the link from the audio or video.</source>
        <translation>Step 1: Copy the link from the audio or video.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step 2: Click &lt;b&gt;+ Paste Link &lt;/b&gt; to download from website.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step 2: Click &lt;b&gt;+ Paste Link &lt;/b&gt; to download from website.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Step 2: Click &lt;b&gt;+ Paste Link &lt;/b&gt; to download from website.</source>
        <translation>Step 2: Click &lt;b&gt;+ Paste Link &lt;/b&gt; to download from website.</translation>
    </message>
</context>
<context>
    <name>DownloadTip</name>
    <message>
        <source>Download Complete Tips</source>
        <translation>Download Complete Tips</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>File download completed.</translation>
    </message>
</context>
<context>
    <name>DownloadTipWithCheck</name>
    <message>
        <source>Download Complete Tips</source>
        <translation>Download Complete Tips</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>File download completed.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Click to check &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Open File Location</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copy Link</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Open Link in Browse</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>DownloadedOperateWd</name>
    <message>
        <source>Open File Location</source>
        <translation>Open File Location</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>Items:</source>
        <translation>Items:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Find local files</translation>
    </message>
    <message>
        <source>We couldn't find a match for "</source>
        <translation>We couldn't find a match for "</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>The file has been deleted!</translation>
    </message>
</context>
<context>
    <name>DownloaderWd</name>
    <message>
        <source>DownloaderWd</source>
        <translation>DownloaderWd</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>+ Paste Link</source>
        <translation>+ Paste Link</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Downloaded</translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation>Smart Mode</translation>
    </message>
    <message>
        <source>The video download from this link is in process. Please paste a new one.</source>
        <translation>The video download from this link is in process. Please paste a new one.</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>File download completed.</translation>
    </message>
    <message>
        <source>Task added to download queue.</source>
        <translation>Task added to download queue.</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation>Downloading Menu</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>End Download</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>Open Link in Browser</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copy Link</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>Clear All Tasks</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>Report &gt;</source>
        <translation>Report &gt;</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>End Download</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>Waiting in queue</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Converting music</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Mergeing video</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>The connection broke off. Start again to resume.</source>
        <translation>The connection broke off. Start again to resume.</translation>
    </message>
    <message>
        <source>The server stopped sending. Start again to resume.</source>
        <translation>The server stopped sending. Start again to resume.</translation>
    </message>
    <message>
        <source>The file could not be saved. Is the disk full?</source>
        <translation>The file could not be saved. Is the disk full?</translation>
    </message>
    <message>
        <source>The download folder cannot be written to.</source>
        <translation>The download folder cannot be written to.</translation>
    </message>
    <message>
        <source>The download broke off. Start again to retry.</source>
        <translation>The download broke off. Start again to retry.</translation>
    </message>
    <message>
        <source>No video found at this address.</source>
        <translation>No video found at this address.</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>File Location:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Start All</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pause All</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>Waiting in queue</translation>
    </message>
    <message>
        <source>Change folder</source>
        <translation>Change folder</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Do you really want to delete the list?</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Converting music ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Merging video ...</translation>
    </message>
    <message>
        <source>The download folder no longer exists and cannot be made again.</source>
        <translation>The download folder no longer exists and cannot be made again.</translation>
    </message>
</context>
<context>
    <name>ParseUrlDialog</name>
    <message>
        <source>Download in Batches</source>
        <translation>Download in Batches</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>Paste video URLs here (one per line).</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>Invalid URL, you need to copy URL like:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Download Subtitles if available</source>
        <translation>Download Subtitles if available</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
</context>
<context>
    <name>ParseUrlWithoutFormatDialog</name>
    <message>
        <source>Remove Tiktok Logos in Batches</source>
        <translation>Remove Tiktok Logos in Batches</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>Paste video URLs here (one per line).</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Invalid URL</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>Paste Tips</source>
        <translation>Paste Tips</translation>
    </message>
    <message>
        <source>No valid URL detected. </source>
        <translation>No valid URL detected.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click "Paste Link" to paste.</source>
        <translation>Copy a music or video link, and click "Paste Link" to paste.</translation>
    </message>
    <message>
        <source>Copy a TikTok link, and then click "Paste Link" to download.</source>
        <translation>Copy a TikTok link, and then click "Paste Link" to download.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The video download from this link is in process. Please paste a new one.</source>
        <translation>The video download from this link is in process. Please paste a new one.</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Report an issue</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>If the download fails, please report the issue to us.</translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>The report will be sent to the support team</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Describe the issue in detail (max. 1,000 characters)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Write down your question (Not required)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Please leave your contact email address</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Enter your Email (Required)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Email can't be empty.</source>
        <translation>Email can't be empty.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Network error. Please try again.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
</context>
<context>
    <name>SmartModeDialog</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Smart Mode allows you to download videos with one click. You just need to choose format, quality only one time and the app will apply your settings to all downdloads.</source>
        <translation>Smart Mode allows you to download videos with one click. You just need to choose format, quality only one time and the app will apply your settings to all downdloads.</translation>
    </message>
    <message>
        <source>Enable Smart Mode</source>
        <translation>Enable Smart Mode</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Some videos may not be available in the selected quality. In such cases, the closest  quality will be selected if the selected quality is unavailable.</source>
        <translation>Some videos may not be available in the selected quality. In such cases, the closest  quality will be selected if the selected quality is unavailable.</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Subtitles</translation>
    </message>
    <message>
        <source>The original subtitles will be selected if this option is unavailable.</source>
        <translation>The original subtitles will be selected if this option is unavailable.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Close</translation>
    </message>
    <message>
        <source>Smart Mode allows you to download videos with one click.</source>
        <translation>Smart Mode allows you to download videos with one click.</translation>
    </message>
    <message>
        <source>Enable Smart Mode</source>
        <translation>Enable Smart Mode</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>