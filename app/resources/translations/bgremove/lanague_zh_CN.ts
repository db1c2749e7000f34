<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Batch_add_images_dlg</name>
    <message>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>images</source>
        <translation>张图片</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Batch Background Changer</source>
        <translation>批量换背景</translation>
    </message>
    <message>
        <source>Batch Background Remover</source>
        <translation>批量抠图</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>图片文件</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>无效文件。</translation>
    </message>
    <message>
        <source>The file size exceeds 40MB.</source>
        <translation>文件大小超过40MB。</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2 px.</source>
        <translation>图片分辨率最高为 %1 x %2 px。</translation>
    </message>
</context>
<context>
    <name>ImageBgRemoveHomePage</name>
    <message>
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>Batch Background Remover</source>
        <translation>批量抠图</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>图片文件</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>You can process up to %1 files simultaneously.If you have additional files to upload, please &lt;u&gt;contact us&lt;/u&gt; for assistance.</source>
        <translation>最多可同时处理 %1 个文件。如需上传更多文件，请&lt;u&gt;联系我们&lt;/u&gt;获取帮助。</translation>
    </message>
</context>
<context>
    <name>Single_remove_bg_home_page</name>
    <message>
        <source>+ Add File</source>
        <translation>+ 添加文件</translation>
    </message>
    <message>
        <source>drop a file or paste &lt;a style=&apos;color: #128CF1&apos; href=&quot;#&quot;&gt;URL&lt;/a&gt; (Ctrl+V)</source>
        <translation>拖入文件或粘贴 &lt;a style=&apos;color: #128CF1&apos; href=&quot;#&quot;&gt;URL&lt;/a&gt; (Ctrl+V)</translation>
    </message>
    <message>
        <source>Recommendations for better cutout:</source>
        <translation>获得更好抠图效果的建议：</translation>
    </message>
    <message>
        <source>Image with a subject in focus (Try Selective Cutout function)</source>
        <translation>主体清晰对焦的图片（可试试“选择性抠图”功能）</translation>
    </message>
    <message>
        <source>Image with a sharp foreground and good lighting (&lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Learn more&gt;&lt;/a&gt;)</source>
        <translation>前景清晰、光线充足的图片（&lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;了解更多&gt;&lt;/a&gt;）</translation>
    </message>
    <message>
        <source>Recommendation for better cutout: Image with a subject in focus</source>
        <translation>获得更好抠图效果的建议：主体清晰对焦的图片</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: #FFFFFF;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Learn more&gt;&lt;/a&gt;</source>
        <translation>&lt;a style=&apos;color: #FFFFFF;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;了解更多&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Remove Background from People</source>
        <translation>人像抠图</translation>
    </message>
    <message>
        <source>Remove Background from Product</source>
        <translation>商品抠图</translation>
    </message>
    <message>
        <source>Remove Background from Logo/Stamp</source>
        <translation>Logo/印章抠图</translation>
    </message>
    <message>
        <source>Remove Background from Signature</source>
        <translation>签名抠图</translation>
    </message>
    <message>
        <source>Remove Background from Passport/ID Photo</source>
        <translation>证件照抠图</translation>
    </message>
    <message>
        <source>Change Image Background</source>
        <translation>更换图片背景</translation>
    </message>
    <message>
        <source>Generate Image Background</source>
        <translation>生成图片背景</translation>
    </message>
    <message>
        <source>Remove Background from Image</source>
        <translation>图片抠图</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>图片文件</translation>
    </message>
    <message>
        <source>Invalid image URL, please use a valid URL.</source>
        <translation>图片链接无效，请使用有效的链接。</translation>
    </message>
    <message>
        <source>Failed to download image from URL, please retry or use another one.</source>
        <translation>从链接下载图片失败，请重试或更换链接。</translation>
    </message>
</context>
</TS>
