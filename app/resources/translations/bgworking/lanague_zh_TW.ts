<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ 新增檔案</translation>
    </message>
    <message>
        <source>images</source>
        <translation>張圖片</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cutout</source>
        <translation>去背</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>調整尺寸</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>全部匯出</translation>
    </message>
    <message>
        <source>Click on objects on the left to erase or restore them.</source>
        <translation>點選左側的物件即可擦除或還原。</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>您有尚未儲存的變更。確定要離開嗎？</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>圖片檔案</translation>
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
        <source>Choose</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>開啟檔案</translation>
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
        <source>The image file is up to %1 MB.</source>
        <translation>圖片檔案最大為 %1 MB。</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2 px.</source>
        <translation>圖片解析度最大為 %1 x %2 像素。</translation>
    </message>
    <message>
        <source>Activating the Select function... Please wait.</source>
        <translation>正在啟用選取功能…請稍候。</translation>
    </message>
    <message>
        <source>Enabling the Auto recognition function... Please wait.</source>
        <translation>正在啟用自動辨識功能…請稍候。</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>對比</translation>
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
        <source>Zoom to Fit</source>
        <translation>符合視窗</translation>
    </message>
    <message>
        <source>Press the Spacebar and click to move canvas</source>
        <translation>按住空白鍵並點擊以移動畫布</translation>
    </message>
    <message>
        <source>Click here for quick operation instructions.</source>
        <translation>點擊此處查看快捷操作說明。</translation>
    </message>
    <message>
        <source>Operational Tips</source>
        <translation>操作提示</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
</context>
</TS>
