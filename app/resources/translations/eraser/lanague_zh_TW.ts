<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>ImageBoard</name>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>最多可選擇 10 個區域。</translation>
    </message>
</context>
<context>
    <name>ImageBoardClass</name>
    <message>
        <source>ImageBoard</source>
        <translation>ImageBoard</translation>
    </message>
</context>
<context>
    <name>ImagePainterClass</name>
    <message>
        <source>ImagePainter</source>
        <translation>ImagePainter</translation>
    </message>
</context>
<context>
    <name>ImageRemovePage</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>RemoveImageHomePage</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Erase Watermark from 
Image in Seconds</source>
        <translation>幾秒內擦除
圖片浮水印</translation>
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
        <source>PNG, JPEG, JPG, WebP, TIFF, BMP</source>
        <translation>PNG、JPEG、JPG、WebP、TIFF、BMP</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>圖片檔案</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>開啟檔案</translation>
    </message>
</context>
<context>
    <name>RemoveImageMarkPage</name>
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
        <source>AI module</source>
        <translation>AI 模組</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>文字辨識</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Brush Size</source>
        <translation>畫筆大小</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>擦除</translation>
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
        <source>Brush</source>
        <translation>畫筆</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>① • Use "Brush" to precisely smudge irregular parts.</source>
        <translation>① • 使用「畫筆」精確塗抹不規則區域。</translation>
    </message>
    <message>
        <source>     • Use "Rectangle" to quickly cover unwanted areas.</source>
        <translation>     • 使用「矩形」快速框選不需要的區域。</translation>
    </message>
    <message>
        <source>② • Click "Erase" to remove the selected areas.</source>
        <translation>② • 點擊「擦除」移除所選區域。</translation>
    </message>
    <message>
        <source>The AI module recognises what you mark and fills it in from its surroundings automatically.</source>
        <translation>AI 模組會辨識您標記的內容，並依周圍畫面自動填補。</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>對比</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>符合視窗</translation>
    </message>
    <message>
        <source>Move Image</source>
        <translation>移動圖片</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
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
        <source>The file size is up to %1MB.</source>
        <translation>檔案大小上限為 %1MB。</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2px.</source>
        <translation>圖片解析度上限為 %1 x %2px。</translation>
    </message>
    <message>
        <source>The file size exceeds %1MB.</source>
        <translation>檔案大小超過 %1MB。</translation>
    </message>
    <message>
        <source>The file resolution exceeds %1 x %2px.</source>
        <translation>解析度超過 %1 x %2px。</translation>
    </message>
    <message>
        <source>Network error, please try again.</source>
        <translation>網路錯誤，請再試一次。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試一次</translation>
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
        <source>The file could not be written to %1.</source>
        <translation>無法將檔案寫入 %1。</translation>
    </message>
    <message>
        <source>You have unsaved changes that will be lost if you decide to continue.</source>
        <translation>有未儲存的變更，繼續操作將會遺失。</translation>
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
        <source>Image Files</source>
        <translation>圖片檔案</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>有未儲存的變更，確定要離開嗎？</translation>
    </message>
    <message>
        <source>This feature is currently under maintenance.</source>
        <translation>此功能正在維護中。</translation>
    </message>
</context>
</TS>