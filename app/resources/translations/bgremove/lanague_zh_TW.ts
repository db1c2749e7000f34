<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Batch_add_images_dlg</name>
    <message>
        <source>Selected</source>
        <translation>已選擇</translation>
    </message>
    <message>
        <source>images</source>
        <translation>張圖片</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <source>Batch Background Changer</source>
        <translation>批次換背景</translation>
    </message>
    <message>
        <source>Batch Background Remover</source>
        <translation>批次去背</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>圖片檔案</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>無效檔案。</translation>
    </message>
    <message>
        <source>The file size exceeds 40MB.</source>
        <translation>檔案大小超過40MB。</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2 px.</source>
        <translation>圖片解析度最高為 %1 x %2 px。</translation>
    </message>
</context>
<context>
    <name>ImageBgRemoveHomePage</name>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Batch Background Remover</source>
        <translation>批次去背</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>圖片檔案</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>You can process up to %1 files simultaneously.If you have additional files to upload, please &lt;u&gt;contact us&lt;/u&gt; for assistance.</source>
        <translation>最多可同時處理 %1 個檔案。如需上傳更多檔案，請&lt;u&gt;聯絡我們&lt;/u&gt;取得協助。</translation>
    </message>
</context>
<context>
    <name>Single_remove_bg_home_page</name>
    <message>
        <source>+ Add File</source>
        <translation>+ 新增檔案</translation>
    </message>
    <message>
        <source>drop a file or paste &lt;a style=&apos;color: #128CF1&apos; href=&quot;#&quot;&gt;URL&lt;/a&gt; (Ctrl+V)</source>
        <translation>拖入檔案或貼上 &lt;a style=&apos;color: #128CF1&apos; href=&quot;#&quot;&gt;URL&lt;/a&gt; (Ctrl+V)</translation>
    </message>
    <message>
        <source>Recommendations for better cutout:</source>
        <translation>獲得更好去背效果的建議：</translation>
    </message>
    <message>
        <source>Image with a subject in focus (Try Selective Cutout function)</source>
        <translation>主體清晰對焦的圖片（可試試「選擇性去背」功能）</translation>
    </message>
    <message>
        <source>Image with a sharp foreground and good lighting (&lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Learn more&gt;&lt;/a&gt;)</source>
        <translation>前景清晰、光線充足的圖片（&lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;了解更多&gt;&lt;/a&gt;）</translation>
    </message>
    <message>
        <source>Recommendation for better cutout: Image with a subject in focus</source>
        <translation>獲得更好去背效果的建議：主體清晰對焦的圖片</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: #FFFFFF;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Learn more&gt;&lt;/a&gt;</source>
        <translation>&lt;a style=&apos;color: #FFFFFF;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;了解更多&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Remove Background from People</source>
        <translation>人像去背</translation>
    </message>
    <message>
        <source>Remove Background from Product</source>
        <translation>商品去背</translation>
    </message>
    <message>
        <source>Remove Background from Logo/Stamp</source>
        <translation>Logo/印章去背</translation>
    </message>
    <message>
        <source>Remove Background from Signature</source>
        <translation>簽名去背</translation>
    </message>
    <message>
        <source>Remove Background from Passport/ID Photo</source>
        <translation>證件照去背</translation>
    </message>
    <message>
        <source>Change Image Background</source>
        <translation>更換圖片背景</translation>
    </message>
    <message>
        <source>Generate Image Background</source>
        <translation>生成圖片背景</translation>
    </message>
    <message>
        <source>Remove Background from Image</source>
        <translation>圖片去背</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>圖片檔案</translation>
    </message>
    <message>
        <source>Invalid image URL, please use a valid URL.</source>
        <translation>圖片連結無效，請使用有效的連結。</translation>
    </message>
    <message>
        <source>Failed to download image from URL, please retry or use another one.</source>
        <translation>從連結下載圖片失敗，請重試或更換連結。</translation>
    </message>
</context>
</TS>
