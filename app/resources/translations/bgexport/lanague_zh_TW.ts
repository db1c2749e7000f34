<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Select color</source>
        <translation>選擇顏色</translation>
    </message>
    <message>
        <source>Is the current process working as well as you expected?</source>
        <translation>目前處理效果是否符合您的預期？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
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
    <name>CutoutExport</name>
    <message>
        <source>The picture could not be saved: the folder %1 cannot be written. Choose another output folder in Settings.</source>
        <translation>無法儲存圖片：無法寫入資料夾 %1。請在設定中選擇其他輸出資料夾。</translation>
    </message>
</context>
</TS>
