<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>PhotoListItem</name>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
</context>
<context>
    <name>StdPlainTxtSearchWd</name>
    <message>
        <source>Custom Background</source>
        <translation>自訂背景</translation>
    </message>
    <message>
        <source>Describe your background</source>
        <translation>描述你想要的背景</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>產生</translation>
    </message>
    <message>
        <source>Generate More</source>
        <translation>產生更多</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試一次</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>網路錯誤</translation>
    </message>
    <message>
        <source>Describe the scene you want in a few words, and AI will paint two new backgrounds for your image with each press.</source>
        <translation>用幾個字描述你想要的場景，每次點擊 AI 都會為你的圖片繪製兩張新背景。</translation>
    </message>
</context>
<context>
    <name>image_bg_change_wd</name>
    <message>
        <source>Search Backgrounds</source>
        <translation>搜尋背景</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>相片</translation>
    </message>
    <message>
        <source>No related backgrounds yet</source>
        <translation>尚無相關背景</translation>
    </message>
    <message>
        <source>Rate this result:</source>
        <translation>為此結果評分：</translation>
    </message>
    <message>
        <source>Currently no results found</source>
        <translation>目前找不到結果</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>The search failed. Please search again.</source>
        <translation>搜尋失敗，請重新搜尋。</translation>
    </message>
</context>
</TS>
