<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AiGenBg</name>
    <message>
        <source>AiGenBg from Image in Seconds</source>
        <translation>几秒钟内从图片生成 AI 背景</translation>
    </message>
</context>
<context>
    <name>CBriaApi</name>
    <message>
        <source>File does not exist</source>
        <translation>文件不存在</translation>
    </message>
</context>
<context>
    <name>CDeepApi</name>
    <message>
        <source>File does not exist</source>
        <translation>文件不存在</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>SOON</source>
        <translation>即将推出</translation>
    </message>
    <message>
        <source>AI Image Enhancer</source>
        <translation>AI 图片增强</translation>
    </message>
    <message>
        <source>AI Photo Colorizer</source>
        <translation>AI 照片上色</translation>
    </message>
    <message>
        <source>Add Watermark to Image</source>
        <translation>为图片添加水印</translation>
    </message>
    <message>
        <source>Add Watermark to Video</source>
        <translation>为视频添加水印</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>立即擦除</translation>
    </message>
    <message>
        <source>Erase Unwanted Items</source>
        <translation>擦除多余内容</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>更多工具</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>物体</translation>
    </message>
    <message>
        <source>People</source>
        <translation>人物</translation>
    </message>
    <message>
        <source>Replace Unwanted Items</source>
        <translation>替换多余内容</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Tiktok Logo Remover</source>
        <translation>TikTok 标志去除</translation>
    </message>
    <message>
        <source>Video Watermark Remover</source>
        <translation>视频去水印</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>水印</translation>
    </message>
</context>
<context>
    <name>HomePageItemBtn</name>
    <message>
        <source>Start Now</source>
        <translation>立即开始</translation>
    </message>
</context>
<context>
    <name>HomePageMainBtn</name>
    <message>
        <source>Remove Image Background</source>
        <translation>移除图片背景</translation>
    </message>
    <message>
        <source>Single Mode</source>
        <translation>单张模式</translation>
    </message>
</context>
<context>
    <name>HomePageSecondBtn</name>
    <message>
        <source>Change Background</source>
        <translation>更换背景</translation>
    </message>
</context>
<context>
    <name>ImageNewFunctionDialog</name>
    <message>
        <source>AI Image Enhancer</source>
        <translation>AI 图片增强</translation>
    </message>
    <message>
        <source>AI Image Extender</source>
        <translation>AI 图片扩展</translation>
    </message>
    <message>
        <source>AI Photo Colorizer</source>
        <translation>AI 照片上色</translation>
    </message>
    <message>
        <source>Blur Background</source>
        <translation>背景虚化</translation>
    </message>
    <message>
        <source>Bulk Watermark Eraser</source>
        <translation>批量去水印</translation>
    </message>
    <message>
        <source>Exciting new features coming soon!</source>
        <translation>精彩新功能即将上线！</translation>
    </message>
    <message>
        <source>Image Compressor</source>
        <translation>图片压缩</translation>
    </message>
    <message>
        <source>Network error, please check your network connection</source>
        <translation>网络错误，请检查您的网络连接</translation>
    </message>
    <message>
        <source>Share your email for quick contact (optional).</source>
        <translation>留下您的邮箱以便快速联系（可选）。</translation>
    </message>
    <message>
        <source>Share your experience or feedback on desired features (optional).</source>
        <translation>分享您的使用体验或期望的功能（可选）。</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>感谢您的反馈。</translation>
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
        <translation>繁琐</translation>
    </message>
    <message>
        <source>Damaged cutout</source>
        <translation>抠图有缺损</translation>
    </message>
    <message>
        <source>Exact as you wish</source>
        <translation>完全符合预期</translation>
    </message>
    <message>
        <source>FeedBack</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>How satisfied are you with the final cutout?</source>
        <translation>您对最终的抠图效果满意吗？</translation>
    </message>
    <message>
        <source>How would you describe the operation in Vantorix?</source>
        <translation>您觉得 Vantorix 的操作体验如何？</translation>
    </message>
    <message>
        <source>Need helpful instructions</source>
        <translation>需要更好的使用说明</translation>
    </message>
    <message>
        <source>Network error, please check your network connection</source>
        <translation>网络错误，请检查您的网络连接</translation>
    </message>
    <message>
        <source>Share any specific issues and suggestions for improvement.</source>
        <translation>请分享具体问题和改进建议。</translation>
    </message>
    <message>
        <source>Share your email for quick contact (optional).</source>
        <translation>留下您的邮箱以便快速联系（可选）。</translation>
    </message>
    <message>
        <source>Smooth and efficient</source>
        <translation>流畅高效</translation>
    </message>
    <message>
        <source>Specify your problem: (optional)</source>
        <translation>请描述您的问题：（可选）</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>感谢您的反馈。</translation>
    </message>
    <message>
        <source>Unwanted background remained</source>
        <translation>残留了多余背景</translation>
    </message>
    <message>
        <source>Your valuable feedback helps us improve the app and enhance your experience.</source>
        <translation>您宝贵的反馈能帮助我们改进应用，提升您的使用体验。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Processing failed, please send the error information to technical support. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</source>
        <translation>处理失败，请将错误信息发送给技术支持。&lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Processing failed, please try again or contact &lt;u&gt;technical support&lt;/u&gt;. &lt;font color=&apos;#FF5555&apos;&gt;[Error %1]&lt;/font&gt;</source>
        <translation>处理失败，请重试或联系&lt;u&gt;技术支持&lt;/u&gt;。&lt;font color=&apos;#FF5555&apos;&gt;[错误 %1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Processing failed, please try again or send the error information to technical support. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</source>
        <translation>处理失败，请重试或将错误信息发送给技术支持。&lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>RemoveBg</name>
    <message>
        <source>Delete Background for Clothes Image</source>
        <translation>删除服装图片背景</translation>
    </message>
    <message>
        <source>Delete Background from Animal Picture Accurately</source>
        <translation>精准删除动物图片背景</translation>
    </message>
    <message>
        <source>Delete Complex Background from Car Image</source>
        <translation>删除汽车图片的复杂背景</translation>
    </message>
    <message>
        <source>Generate image background</source>
        <translation>生成图片背景</translation>
    </message>
    <message>
        <source>Remove Background from Food Photo</source>
        <translation>移除美食照片背景</translation>
    </message>
    <message>
        <source>Remove Background from Person Image</source>
        <translation>移除人像图片背景</translation>
    </message>
    <message>
        <source>Remove Background from Text and Logos</source>
        <translation>移除文字和标志背景</translation>
    </message>
    <message>
        <source>Remove Product Background in 1 Click</source>
        <translation>一键移除商品背景</translation>
    </message>
    <message>
        <source>Remove image background</source>
        <translation>移除图片背景</translation>
    </message>
    <message>
        <source>Take Background out of Furniture Picture</source>
        <translation>去除家具图片背景</translation>
    </message>
</context>
<context>
    <name>RemoveMark</name>
    <message>
        <source>Erase Object from Image in Seconds</source>
        <translation>几秒钟擦除图片中的物体</translation>
    </message>
    <message>
        <source>Erase People from Image in Seconds</source>
        <translation>几秒钟擦除图片中的人物</translation>
    </message>
    <message>
        <source>Erase Text from Image in Seconds</source>
        <translation>几秒钟擦除图片中的文字</translation>
    </message>
    <message>
        <source>Erase Watermark from Image in Seconds</source>
        <translation>几秒钟擦除图片中的水印</translation>
    </message>
</context>
<context>
    <name>SettingsWarning</name>
    <message>
        <source>Vantorix cannot write to the folder %1. You can go on working, but your settings will not be kept when the program closes.</source>
        <translation>Vantorix 无法写入文件夹 %1。您可以继续工作，但关闭程序后设置将不会保留。</translation>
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
        <translation>非常抱歉，程序崩溃了。</translation>
    </message>
    <message>
        <source>dump file path: %1</source>
        <translation>转储文件路径：%1</translation>
    </message>
    <message>
        <source>You can Email it to us.</source>
        <translation>您可以通过电子邮件发送给我们。</translation>
    </message>
</context>
<context>
    <name>LostOutputFolder</name>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The picture is saved in &quot;%2&quot; instead.</source>
        <translation>输出文件夹“%1”已不存在。图片将改为保存到“%2”。</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The pictures are saved in &quot;%2&quot; instead.</source>
        <translation>输出文件夹“%1”已不存在。图片将改为保存到“%2”。</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The video is saved in &quot;%2&quot; instead.</source>
        <translation>输出文件夹“%1”已不存在。视频将改为保存到“%2”。</translation>
    </message>
</context>
</TS>
