<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AiGenBg</name>
    <message>
        <source>AiGenBg from Image in Seconds</source>
        <translation>AiGenBg from Image in Seconds</translation>
    </message>
</context>
<context>
    <name>CBriaApi</name>
    <message>
        <source>File does not exist</source>
        <translation>File does not exist</translation>
    </message>
</context>
<context>
    <name>CDeepApi</name>
    <message>
        <source>File does not exist</source>
        <translation>File does not exist</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>SOON</source>
        <translation>SOON</translation>
    </message>
    <message>
        <source>AI Image Enhancer</source>
        <translation>AI Image Enhancer</translation>
    </message>
    <message>
        <source>AI Photo Colorizer</source>
        <translation>AI Photo Colorizer</translation>
    </message>
    <message>
        <source>Add Watermark to Image</source>
        <translation>Add Watermark to Image</translation>
    </message>
    <message>
        <source>Add Watermark to Video</source>
        <translation>Add Watermark to Video</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Erase Now</translation>
    </message>
    <message>
        <source>Erase Unwanted Items</source>
        <translation>Erase Unwanted Items</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>More Tools</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>People</source>
        <translation>People</translation>
    </message>
    <message>
        <source>Replace Unwanted Items</source>
        <translation>Replace Unwanted Items</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Tiktok Logo Remover</source>
        <translation>Tiktok Logo Remover</translation>
    </message>
    <message>
        <source>Video Watermark Remover</source>
        <translation>Video Watermark Remover</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Watermark</translation>
    </message>
</context>
<context>
    <name>HomePageItemBtn</name>
    <message>
        <source>Start Now</source>
        <translation>Start Now</translation>
    </message>
</context>
<context>
    <name>HomePageMainBtn</name>
    <message>
        <source>Remove Image Background</source>
        <translation>Remove Image Background</translation>
    </message>
    <message>
        <source>Single Mode</source>
        <translation>Single Mode</translation>
    </message>
</context>
<context>
    <name>HomePageSecondBtn</name>
    <message>
        <source>Change Background</source>
        <translation>Change Background</translation>
    </message>
</context>
<context>
    <name>ImageNewFunctionDialog</name>
    <message>
        <source>AI Image Enhancer</source>
        <translation>AI Image Enhancer</translation>
    </message>
    <message>
        <source>AI Image Extender</source>
        <translation>AI Image Extender</translation>
    </message>
    <message>
        <source>AI Photo Colorizer</source>
        <translation>AI Photo Colorizer</translation>
    </message>
    <message>
        <source>Blur Background</source>
        <translation>Blur Background</translation>
    </message>
    <message>
        <source>Bulk Watermark Eraser</source>
        <translation>Bulk Watermark Eraser</translation>
    </message>
    <message>
        <source>Exciting new features coming soon!</source>
        <translation>Exciting new features coming soon!</translation>
    </message>
    <message>
        <source>Image Compressor</source>
        <translation>Image Compressor</translation>
    </message>
    <message>
        <source>Network error, please check your network connection</source>
        <translation>Network error, please check your network connection</translation>
    </message>
    <message>
        <source>Share your email for quick contact (optional).</source>
        <translation>Share your email for quick contact (optional).</translation>
    </message>
    <message>
        <source>Share your experience or feedback on desired features (optional).</source>
        <translation>Share your experience or feedback on desired features (optional).</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Thanks for your feedback.</translation>
    </message>
    <message>
        <source>What are your most desired features?</source>
        <translation>What are your most desired features?</translation>
    </message>
</context>
<context>
    <name>ImageOneFeedbackDialog</name>
    <message>
        <source>Cumbersome</source>
        <translation>Cumbersome</translation>
    </message>
    <message>
        <source>Damaged cutout</source>
        <translation>Damaged cutout</translation>
    </message>
    <message>
        <source>Exact as you wish</source>
        <translation>Exact as you wish</translation>
    </message>
    <message>
        <source>FeedBack</source>
        <translation>FeedBack</translation>
    </message>
    <message>
        <source>How satisfied are you with the final cutout?</source>
        <translation>How satisfied are you with the final cutout?</translation>
    </message>
    <message>
        <source>How would you describe the operation in Vantorix?</source>
        <translation>How would you describe the operation in Vantorix?</translation>
    </message>
    <message>
        <source>Need helpful instructions</source>
        <translation>Need helpful instructions</translation>
    </message>
    <message>
        <source>Network error, please check your network connection</source>
        <translation>Network error, please check your network connection</translation>
    </message>
    <message>
        <source>Share any specific issues and suggestions for improvement.</source>
        <translation>Share any specific issues and suggestions for improvement.</translation>
    </message>
    <message>
        <source>Share your email for quick contact (optional).</source>
        <translation>Share your email for quick contact (optional).</translation>
    </message>
    <message>
        <source>Smooth and efficient</source>
        <translation>Smooth and efficient</translation>
    </message>
    <message>
        <source>Specify your problem: (optional)</source>
        <translation>Specify your problem: (optional)</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Thanks for your feedback.</translation>
    </message>
    <message>
        <source>Unwanted background remained</source>
        <translation>Unwanted background remained</translation>
    </message>
    <message>
        <source>Your valuable feedback helps us improve the app and enhance your experience.</source>
        <translation>Your valuable feedback helps us improve the app and enhance your experience.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Processing failed, please send the error information to technical support. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</source>
        <translation>Processing failed, please send the error information to technical support. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Processing failed, please try again or contact &lt;u&gt;technical support&lt;/u&gt;. &lt;font color=&apos;#FF5555&apos;&gt;[Error %1]&lt;/font&gt;</source>
        <translation>Processing failed, please try again or contact &lt;u&gt;technical support&lt;/u&gt;. &lt;font color=&apos;#FF5555&apos;&gt;[Error %1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Processing failed, please try again or send the error information to technical support. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</source>
        <translation>Processing failed, please try again or send the error information to technical support. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>RemoveBg</name>
    <message>
        <source>Delete Background for Clothes Image</source>
        <translation>Delete Background for Clothes Image</translation>
    </message>
    <message>
        <source>Delete Background from Animal Picture Accurately</source>
        <translation>Delete Background from Animal Picture Accurately</translation>
    </message>
    <message>
        <source>Delete Complex Background from Car Image</source>
        <translation>Delete Complex Background from Car Image</translation>
    </message>
    <message>
        <source>Generate image background</source>
        <translation>Generate image background</translation>
    </message>
    <message>
        <source>Remove Background from Food Photo</source>
        <translation>Remove Background from Food Photo</translation>
    </message>
    <message>
        <source>Remove Background from Person Image</source>
        <translation>Remove Background from Person Image</translation>
    </message>
    <message>
        <source>Remove Background from Text and Logos</source>
        <translation>Remove Background from Text and Logos</translation>
    </message>
    <message>
        <source>Remove Product Background in 1 Click</source>
        <translation>Remove Product Background in 1 Click</translation>
    </message>
    <message>
        <source>Remove image background</source>
        <translation>Remove image background</translation>
    </message>
    <message>
        <source>Take Background out of Furniture Picture</source>
        <translation>Take Background out of Furniture Picture</translation>
    </message>
</context>
<context>
    <name>RemoveMark</name>
    <message>
        <source>Erase Object from Image in Seconds</source>
        <translation>Erase Object from Image in Seconds</translation>
    </message>
    <message>
        <source>Erase People from Image in Seconds</source>
        <translation>Erase People from Image in Seconds</translation>
    </message>
    <message>
        <source>Erase Text from Image in Seconds</source>
        <translation>Erase Text from Image in Seconds</translation>
    </message>
    <message>
        <source>Erase Watermark from Image in Seconds</source>
        <translation>Erase Watermark from Image in Seconds</translation>
    </message>
</context>
<context>
    <name>SettingsWarning</name>
    <message>
        <source>Vantorix cannot write to the folder %1. You can go on working, but your settings will not be kept when the program closes.</source>
        <translation>Vantorix cannot write to the folder %1. You can go on working, but your settings will not be kept when the program closes.</translation>
    </message>
</context>
<context>
    <name>std_icon_button</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>CrashNotice</name>
    <message>
        <source>I&apos;m so sorry, but the program crashed.</source>
        <translation>I&apos;m so sorry, but the program crashed.</translation>
    </message>
    <message>
        <source>dump file path: %1</source>
        <translation>dump file path: %1</translation>
    </message>
    <message>
        <source>You can Email it to us.</source>
        <translation>You can Email it to us.</translation>
    </message>
</context>
<context>
    <name>LostOutputFolder</name>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The picture is saved in &quot;%2&quot; instead.</source>
        <translation>The output folder &quot;%1&quot; no longer exists. The picture is saved in &quot;%2&quot; instead.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The pictures are saved in &quot;%2&quot; instead.</source>
        <translation>The output folder &quot;%1&quot; no longer exists. The pictures are saved in &quot;%2&quot; instead.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The video is saved in &quot;%2&quot; instead.</source>
        <translation>The output folder &quot;%1&quot; no longer exists. The video is saved in &quot;%2&quot; instead.</translation>
    </message>
</context>
</TS>
