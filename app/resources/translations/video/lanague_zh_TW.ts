<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AddHomePage</name>
    <message>
        <source>Video/Image Files</source>
        <translation>影片/圖片檔案</translation>
    </message>
    <message>
        <source>Add Watermark to Image or Video</source>
        <translation>為圖片或影片加入浮水印</translation>
    </message>
    <message>
        <source>PNG, JPEG, JPG, WebP, TIFF, BMP, MP4, MOV, AVI, MKV</source>
        <translation>PNG, JPEG, JPG, WebP, TIFF, BMP, MP4, MOV, AVI, MKV</translation>
    </message>
</context>
<context>
    <name>ContainerWd</name>
    <message>
        <source>Invalid file.</source>
        <translation>無效的檔案。</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>最多只能選擇 10 個區域。</translation>
    </message>
</context>
<context>
    <name>EditPropertyPage</name>
    <message>
        <source>Add text</source>
        <translation>新增文字</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>新增圖片</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>圖片檔案</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>無效的檔案。</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>不支援此格式。</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>檔案已被刪除！</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>磁碟空間不足，處理失敗。</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>恭喜！檔案已成功匯出。</translation>
    </message>
</context>
<context>
    <name>ImagePropertyPage</name>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
</context>
<context>
    <name>MPVPlayer</name>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
</context>
<context>
    <name>PlayerWd</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>播放 / 暫停</translation>
    </message>
    <message>
        <source>Backward 5s</source>
        <translation>倒退 5 秒</translation>
    </message>
    <message>
        <source>Forward 5s</source>
        <translation>快轉 5 秒</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>不支援此格式。</translation>
    </message>
    <message>
        <source>This video could not be read completely. It can still be played, but no watermark can be placed on it or exported.</source>
        <translation>無法完整讀取此影片。影片仍可播放，但無法在其上加入浮水印或匯出。</translation>
    </message>
</context>
<context>
    <name>RemoveHomePage</name>
    <message>
        <source>Video Files (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</source>
        <translation>影片檔案 (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>不支援此格式。</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>無效的檔案。</translation>
    </message>
    <message>
        <source>Erase Watermark from 
Video in 1 Click</source>
        <translation>一鍵去除
影片浮水印</translation>
    </message>
    <message>
        <source>MP4, MOV, AVI, MKV</source>
        <translation>MP4, MOV, AVI, MKV</translation>
    </message>
</context>
<context>
    <name>RemoveVideoMarkPage</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ 新增檔案</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>工具：</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>您有尚未儲存的變更，確定要離開嗎？</translation>
    </message>
    <message>
        <source>You have unsaved changes that will be lost if you decide to continue.</source>
        <translation>您有尚未儲存的變更，繼續操作將會遺失這些變更。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Video Files (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</source>
        <translation>影片檔案 (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>磁碟空間不足，處理失敗。</translation>
    </message>
    <message>
        <source>The video has been deleted!</source>
        <translation>影片已被刪除！</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>恭喜！檔案已成功匯出。</translation>
    </message>
</context>
<context>
    <name>TextPropertyPage</name>
    <message>
        <source>Font:</source>
        <translation>字型：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>顏色：</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>對齊：</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>透明度：</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>選擇顏色</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>靠左對齊</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>置中</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>靠右對齊</translation>
    </message>
</context>
<context>
    <name>VideoHomePage</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>+ Add file</source>
        <translation>+ 新增檔案</translation>
    </message>
    <message>
        <source>or drop a file</source>
        <translation>或將檔案拖放到此處</translation>
    </message>
    <message>
        <source>Supported formats:</source>
        <translation>支援的格式：</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>開啟檔案</translation>
    </message>
</context>
<context>
    <name>VideoRemovePage</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>無效的檔案。</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>不支援此格式。</translation>
    </message>
</context>
<context>
    <name>AddVideoMarkPage</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ 新增檔案</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>無效的檔案。</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>不支援此格式。</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>最多只能選擇 10 個區域。</translation>
    </message>
    <message>
        <source>You have unsaved changes that will be lost if you decide to continue.</source>
        <translation>您有尚未儲存的變更，繼續操作將會遺失這些變更。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Video/Image Files</source>
        <translation>影片/圖片檔案</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>您有尚未儲存的變更，確定要離開嗎？</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2px.</source>
        <translation>圖片解析度上限為 %1 x %2px。</translation>
    </message>
</context>
<context>
    <name>VideoAddPage</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>ExportLengthCheck</name>
    <message>
        <source>The file has been exported, but it is shorter than the source video (%1 of %2). The source file may be incomplete or damaged.</source>
        <translation>檔案已匯出，但比來源影片短（%1 / %2）。來源檔案可能不完整或已損毀。</translation>
    </message>
</context>
<context>
    <name>VideoExportFailure</name>
    <message>
        <source>The video cannot be saved: the output folder &quot;%1&quot; cannot be written to.</source>
        <translation>無法儲存影片：無法寫入輸出資料夾「%1」。</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; was moved or removed, so the export was stopped.</source>
        <translation>輸出資料夾「%1」已被移動或刪除，因此匯出已停止。</translation>
    </message>
</context>
<context>
    <name>VideoExportLeave</name>
    <message>
        <source>An export is running. Leaving stops the export, and your unsaved changes will be lost. Are you sure you want to leave?</source>
        <translation>正在匯出。離開將停止匯出，未儲存的變更將會遺失。確定要離開嗎？</translation>
    </message>
</context>
</TS>
