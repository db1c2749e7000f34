<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>DetailWindow</name>
    <message>
        <source>Are you sure you want to leave the current page to view the download task?</source>
        <translation>確定要離開目前頁面查看下載任務嗎？</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>說明中心</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>聯絡我們</translation>
    </message>
    <message>
        <source>Your password is not remembered: no secret store (keyring) runs on this desktop.</source>
        <translation>未記住您的密碼：此桌面上沒有執行密鑰儲存（鑰匙圈）。</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>說明與支援</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>選單</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>說明中心</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Manual Service</source>
        <translation>人工服務</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>關於我們</translation>
    </message>
    <message>
        <source>The manual service offers a considerate solution for your needs. Do you want to try it?</source>
        <translation>人工服務為您的需求提供貼心的解決方案。是否要試一試？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>The program is still running. Do you want to close it?</source>
        <translation>程式仍在執行。是否要關閉？</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>您有尚未儲存的變更。確定要離開嗎？</translation>
    </message>
    <message>
        <source>No web browser could be started. Please open %1 in a browser.</source>
        <translation>無法啟動網頁瀏覽器。請在瀏覽器中開啟 %1。</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>載入中</translation>
    </message>
</context>
<context>
    <name>NewLoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>載入中</translation>
    </message>
    <message>
        <source> Boost Speed</source>
        <translation> 加速處理</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>上傳中</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>處理中</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>處理中...</translation>
    </message>
    <message>
        <source>File uploading, please wait.</source>
        <translation>檔案上傳中,請稍候。</translation>
    </message>
    <message>
        <source>If the file is too big, the process will take several minutes. </source>
        <translation>檔案過大時,處理需要幾分鐘。</translation>
    </message>
    <message>
        <source> Speeding up... </source>
        <translation> 加速中... </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Note: Low GPU memory may cause the thumbnail to appear black, but don't worry - the final export will be perfect.</source>
        <translation>注意:GPU 記憶體不足可能導致縮圖顯示為黑色,但最終匯出的結果不受影響。</translation>
    </message>
    <message>
        <source>Note: High memory usage is slowing down the export process. Close other programs to speed it up.</source>
        <translation>注意:記憶體使用量過高,匯出速度變慢。關閉其他程式可加快速度。</translation>
    </message>
</context>
<context>
    <name>ImageSettingDialog</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打開</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>PNG (Bigger file size, transparency is saved)</source>
        <translation>PNG(檔案較大,保留透明度)</translation>
    </message>
    <message>
        <source>JPG (Smaller file size, transparency is not saved)</source>
        <translation>JPG(檔案較小,不保留透明度)</translation>
    </message>
    <message>
        <source>SVG (No loss of quality, transparency is saved)</source>
        <translation>SVG(無損畫質,保留透明度)</translation>
    </message>
    <message>
        <source>BMP (Transparency is not saved)</source>
        <translation>BMP(不保留透明度)</translation>
    </message>
    <message>
        <source>TIFF (Suitable for HD pictures, transparency is saved)</source>
        <translation>TIFF(適合高畫質圖片,保留透明度)</translation>
    </message>
    <message>
        <source>Source File</source>
        <translation>來源檔案</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>變更檔案位置</translation>
    </message>
    <message>
        <source>The specified path does not exist.</source>
        <translation>指定的路徑不存在。</translation>
    </message>
</context>
<context>
    <name>video_setting_dialog</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打開</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>Source File</source>
        <translation>來源檔案</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>MP4 (High-definition video)</source>
        <translation>MP4(高畫質影片)</translation>
    </message>
    <message>
        <source>MOV (Best for Apple devices)</source>
        <translation>MOV(最適合 Apple 裝置)</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>變更檔案位置</translation>
    </message>
    <message>
        <source>The specified path does not exist.</source>
        <translation>指定的路徑不存在。</translation>
    </message>
</context>
<context>
    <name>OpenImageUrlWd</name>
    <message>
        <source>Please paste the image URL</source>
        <translation>請貼上圖片網址</translation>
    </message>
    <message>
        <source>Paste only one image URL</source>
        <translation>僅貼上一個圖片網址</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Please paste a web address starting with http:// or https://.</source>
        <translation>請貼上以 http:// 或 https:// 開頭的網址。</translation>
    </message>
</context>
</TS>
