<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AiGenBg</name>
    <message>
        <source>AiGenBg from Image in Seconds</source>
        <translation>幾秒鐘內從圖片生成 AI 背景</translation>
    </message>
</context>
<context>
    <name>CBriaApi</name>
    <message>
        <source>File does not exist</source>
        <translation>檔案不存在</translation>
    </message>
</context>
<context>
    <name>CDeepApi</name>
    <message>
        <source>File does not exist</source>
        <translation>檔案不存在</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>SOON</source>
        <translation>即將推出</translation>
    </message>
    <message>
        <source>AI Image Enhancer</source>
        <translation>AI 圖片增強</translation>
    </message>
    <message>
        <source>AI Photo Colorizer</source>
        <translation>AI 照片上色</translation>
    </message>
    <message>
        <source>Add Watermark to Image</source>
        <translation>為圖片加入浮水印</translation>
    </message>
    <message>
        <source>Add Watermark to Video</source>
        <translation>為影片加入浮水印</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>立即擦除</translation>
    </message>
    <message>
        <source>Erase Unwanted Items</source>
        <translation>擦除多餘內容</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>更多工具</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>物體</translation>
    </message>
    <message>
        <source>People</source>
        <translation>人物</translation>
    </message>
    <message>
        <source>Replace Unwanted Items</source>
        <translation>替換多餘內容</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Tiktok Logo Remover</source>
        <translation>TikTok 標誌去除</translation>
    </message>
    <message>
        <source>Video Watermark Remover</source>
        <translation>影片去浮水印</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>浮水印</translation>
    </message>
</context>
<context>
    <name>HomePageItemBtn</name>
    <message>
        <source>Start Now</source>
        <translation>立即開始</translation>
    </message>
</context>
<context>
    <name>HomePageMainBtn</name>
    <message>
        <source>Remove Image Background</source>
        <translation>移除圖片背景</translation>
    </message>
    <message>
        <source>Single Mode</source>
        <translation>單張模式</translation>
    </message>
</context>
<context>
    <name>HomePageSecondBtn</name>
    <message>
        <source>Change Background</source>
        <translation>更換背景</translation>
    </message>
</context>
<context>
    <name>ImageNewFunctionDialog</name>
    <message>
        <source>AI Image Enhancer</source>
        <translation>AI 圖片增強</translation>
    </message>
    <message>
        <source>AI Image Extender</source>
        <translation>AI 圖片擴展</translation>
    </message>
    <message>
        <source>AI Photo Colorizer</source>
        <translation>AI 照片上色</translation>
    </message>
    <message>
        <source>Blur Background</source>
        <translation>背景模糊</translation>
    </message>
    <message>
        <source>Bulk Watermark Eraser</source>
        <translation>批次去浮水印</translation>
    </message>
    <message>
        <source>Exciting new features coming soon!</source>
        <translation>精彩新功能即將推出！</translation>
    </message>
    <message>
        <source>Image Compressor</source>
        <translation>圖片壓縮</translation>
    </message>
    <message>
        <source>Network error, please check your network connection</source>
        <translation>網路錯誤，請檢查您的網路連線</translation>
    </message>
    <message>
        <source>Share your email for quick contact (optional).</source>
        <translation>留下您的電子郵件以便快速聯繫（選填）。</translation>
    </message>
    <message>
        <source>Share your experience or feedback on desired features (optional).</source>
        <translation>分享您的使用體驗或期望的功能（選填）。</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>感謝您的回饋。</translation>
    </message>
    <message>
        <source>What are your most desired features?</source>
        <translation>您最想要哪些功能？</translation>
    </message>
</context>
<context>
    <name>ImageOneFeedbackDialog</name>
    <message>
        <source>Cumbersome</source>
        <translation>繁瑣</translation>
    </message>
    <message>
        <source>Damaged cutout</source>
        <translation>去背有缺損</translation>
    </message>
    <message>
        <source>Exact as you wish</source>
        <translation>完全符合預期</translation>
    </message>
    <message>
        <source>FeedBack</source>
        <translation>回饋</translation>
    </message>
    <message>
        <source>How satisfied are you with the final cutout?</source>
        <translation>您對最終的去背效果滿意嗎？</translation>
    </message>
    <message>
        <source>How would you describe the operation in Vantorix?</source>
        <translation>您覺得 Vantorix 的操作體驗如何？</translation>
    </message>
    <message>
        <source>Need helpful instructions</source>
        <translation>需要更好的使用說明</translation>
    </message>
    <message>
        <source>Network error, please check your network connection</source>
        <translation>網路錯誤，請檢查您的網路連線</translation>
    </message>
    <message>
        <source>Share any specific issues and suggestions for improvement.</source>
        <translation>請分享具體問題與改進建議。</translation>
    </message>
    <message>
        <source>Share your email for quick contact (optional).</source>
        <translation>留下您的電子郵件以便快速聯繫（選填）。</translation>
    </message>
    <message>
        <source>Smooth and efficient</source>
        <translation>流暢高效</translation>
    </message>
    <message>
        <source>Specify your problem: (optional)</source>
        <translation>請描述您的問題：（選填）</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>感謝您的回饋。</translation>
    </message>
    <message>
        <source>Unwanted background remained</source>
        <translation>殘留了多餘背景</translation>
    </message>
    <message>
        <source>Your valuable feedback helps us improve the app and enhance your experience.</source>
        <translation>您寶貴的回饋能幫助我們改進應用程式，提升您的使用體驗。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Processing failed, please send the error information to technical support. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</source>
        <translation>處理失敗，請將錯誤資訊傳送給技術支援。&lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Processing failed, please try again or contact &lt;u&gt;technical support&lt;/u&gt;. &lt;font color=&apos;#FF5555&apos;&gt;[Error %1]&lt;/font&gt;</source>
        <translation>處理失敗，請重試或聯絡&lt;u&gt;技術支援&lt;/u&gt;。&lt;font color=&apos;#FF5555&apos;&gt;[錯誤 %1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Processing failed, please try again or send the error information to technical support. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</source>
        <translation>處理失敗，請重試或將錯誤資訊傳送給技術支援。&lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>RemoveBg</name>
    <message>
        <source>Delete Background for Clothes Image</source>
        <translation>刪除服裝圖片背景</translation>
    </message>
    <message>
        <source>Delete Background from Animal Picture Accurately</source>
        <translation>精準刪除動物圖片背景</translation>
    </message>
    <message>
        <source>Delete Complex Background from Car Image</source>
        <translation>刪除汽車圖片的複雜背景</translation>
    </message>
    <message>
        <source>Generate image background</source>
        <translation>生成圖片背景</translation>
    </message>
    <message>
        <source>Remove Background from Food Photo</source>
        <translation>移除美食照片背景</translation>
    </message>
    <message>
        <source>Remove Background from Person Image</source>
        <translation>移除人像圖片背景</translation>
    </message>
    <message>
        <source>Remove Background from Text and Logos</source>
        <translation>移除文字與標誌背景</translation>
    </message>
    <message>
        <source>Remove Product Background in 1 Click</source>
        <translation>一鍵移除商品背景</translation>
    </message>
    <message>
        <source>Remove image background</source>
        <translation>移除圖片背景</translation>
    </message>
    <message>
        <source>Take Background out of Furniture Picture</source>
        <translation>去除家具圖片背景</translation>
    </message>
</context>
<context>
    <name>RemoveMark</name>
    <message>
        <source>Erase Object from Image in Seconds</source>
        <translation>幾秒鐘擦除圖片中的物體</translation>
    </message>
    <message>
        <source>Erase People from Image in Seconds</source>
        <translation>幾秒鐘擦除圖片中的人物</translation>
    </message>
    <message>
        <source>Erase Text from Image in Seconds</source>
        <translation>幾秒鐘擦除圖片中的文字</translation>
    </message>
    <message>
        <source>Erase Watermark from Image in Seconds</source>
        <translation>幾秒鐘擦除圖片中的浮水印</translation>
    </message>
</context>
<context>
    <name>SettingsWarning</name>
    <message>
        <source>Vantorix cannot write to the folder %1. You can go on working, but your settings will not be kept when the program closes.</source>
        <translation>Vantorix 無法寫入資料夾 %1。您可以繼續工作，但關閉程式後設定將不會保留。</translation>
    </message>
</context>
<context>
    <name>std_icon_button</name>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
</context>
<context>
    <name>CrashNotice</name>
    <message>
        <source>I&apos;m so sorry, but the program crashed.</source>
        <translation>非常抱歉，程式當機了。</translation>
    </message>
    <message>
        <source>dump file path: %1</source>
        <translation>傾印檔案路徑：%1</translation>
    </message>
    <message>
        <source>You can Email it to us.</source>
        <translation>您可以透過電子郵件寄給我們。</translation>
    </message>
</context>
<context>
    <name>LostOutputFolder</name>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The picture is saved in &quot;%2&quot; instead.</source>
        <translation>輸出資料夾「%1」已不存在。圖片將改為儲存到「%2」。</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The pictures are saved in &quot;%2&quot; instead.</source>
        <translation>輸出資料夾「%1」已不存在。圖片將改為儲存到「%2」。</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The video is saved in &quot;%2&quot; instead.</source>
        <translation>輸出資料夾「%1」已不存在。影片將改為儲存到「%2」。</translation>
    </message>
</context>
</TS>
