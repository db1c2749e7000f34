<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Sorry, no person or gesture was detected. Please choose another photo.</source>
        <translation>抱歉，未偵測到人物或手勢，請選擇其他照片。</translation>
    </message>
    <message>
        <source>Sorry, no vehicle was detected. Please choose another photo.</source>
        <translation>抱歉，未偵測到車輛，請選擇其他照片。</translation>
    </message>
    <message>
        <source>Sorry, no product was detected. Please choose another photo.</source>
        <translation>抱歉，未偵測到商品，請選擇其他照片。</translation>
    </message>
    <message>
        <source>Sorry, no text, logo, or graphics was detected. Please choose another photo.</source>
        <translation>抱歉，未偵測到文字、標誌或圖形，請選擇其他照片。</translation>
    </message>
    <message>
        <source>Sorry, no furniture was detected. Please choose another photo.</source>
        <translation>抱歉，未偵測到家具，請選擇其他照片。</translation>
    </message>
    <message>
        <source>Sorry, no garment was detected. Please choose another photo.</source>
        <translation>抱歉，未偵測到服裝，請選擇其他照片。</translation>
    </message>
    <message>
        <source>Sorry, no food was detected. Please choose another photo.</source>
        <translation>抱歉，未偵測到食物，請選擇其他照片。</translation>
    </message>
    <message>
        <source>Sorry, no animal was detected. Please choose another photo.</source>
        <translation>抱歉，未偵測到動物，請選擇其他照片。</translation>
    </message>
    <message>
        <source>Sorry, no valid content was detected. Please choose another photo.</source>
        <translation>抱歉，未偵測到有效內容，請選擇其他照片。</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>回報</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Submission successful. We have received your feedback.</source>
        <translation>提交成功，我們已收到您的意見。</translation>
    </message>
    <message>
        <source>Submission failed. Please check your network and try again.</source>
        <translation>提交失敗，請檢查網路後再試一次。</translation>
    </message>
    <message>
        <source>You have successfully logged in, please click the report button again.</source>
        <translation>登入成功，請再次點擊回報按鈕。</translation>
    </message>
    <message>
        <source>The service failed (error %1)</source>
        <translation>服務處理失敗（錯誤 %1）</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Network Error</source>
        <translation>網路錯誤</translation>
    </message>
</context>
</TS>
