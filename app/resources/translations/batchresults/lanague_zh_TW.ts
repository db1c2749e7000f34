<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Batch_result_preview</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>磁碟空間不足，處理失敗。</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>恭喜！檔案已成功匯出。</translation>
    </message>
    <message>
        <source>%1 of %2 images could not be exported.</source>
        <translation>%2 張圖片中有 %1 張無法匯出。</translation>
    </message>
    <message numerus="yes">
        <source>%n files were exported.</source>
        <translation>
            <numerusform>已匯出 %n 個檔案。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not written because they have no cut-out.</source>
        <translation>
            <numerusform>%n 個檔案沒有去背結果，未寫入。</numerusform>
        </translation>
    </message>
    <message>
        <source>You can process up to %1 files simultaneously.If you have additional files to upload, please &lt;u&gt;contact us&lt;/u&gt; for assistance.</source>
        <translation>最多可同時處理 %1 個檔案。如需上傳更多檔案，請&lt;u&gt;聯絡我們&lt;/u&gt;取得協助。</translation>
    </message>
</context>
<context>
    <name>Thumbnailinfo_for_graphics_wd</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation>失敗。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#FFFFFF&apos; style=&apos;line-height:1.5;&apos;&gt;Failed.&lt;/font&gt;&lt;br/&gt;&lt;font color=&apos;#FF5555&apos;&gt;[Error %1]&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#FFFFFF&apos; style=&apos;line-height:1.5;&apos;&gt;失敗。&lt;/font&gt;&lt;br/&gt;&lt;font color=&apos;#FF5555&apos;&gt;[錯誤 %1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>回報</translation>
    </message>
    <message>
        <source>Portrait not detected.</source>
        <translation>未偵測到人像。</translation>
    </message>
    <message>
        <source>Re-upload</source>
        <translation>重新上傳</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#FFFFFF&apos; style=&apos;line-height:1.5; font-size:14px&apos;&gt;&lt;/font&gt;&lt;br/&gt;&lt;font color=&apos;#FFFFFF&apos;&gt;%1%&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#FFFFFF&apos; style=&apos;line-height:1.5; font-size:14px&apos;&gt;&lt;/font&gt;&lt;br/&gt;&lt;font color=&apos;#FFFFFF&apos;&gt;%1%&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>Thumbnail_tools_wd</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Reset image size &amp; position</source>
        <translation>重設圖片大小和位置</translation>
    </message>
</context>
<context>
    <name>Thumbnail_for_graphics_wd</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
</TS>
