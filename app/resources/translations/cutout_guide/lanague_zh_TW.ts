<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>GuideOperationWd</name>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Choose proper AI mode</source>
        <translation>選擇合適的AI模式</translation>
    </message>
    <message>
        <source>Manual refinement</source>
        <translation>手動精修</translation>
    </message>
    <message>
        <source>Make the subject well-defined</source>
        <translation>讓主體更清晰</translation>
    </message>
    <message>
        <source>Resort to manual service</source>
        <translation>求助人工服務</translation>
    </message>
    <message>
        <source>Switch between different modes for optimal cutouts.</source>
        <translation>切換不同模式，獲得最佳去背效果。</translation>
    </message>
    <message>
        <source>Select the area to erase/restore with an appropriate tool.</source>
        <translation>使用合適的工具選擇要擦除/還原的區域。</translation>
    </message>
    <message>
        <source>Crop image to delete unwanted part first.</source>
        <translation>先裁剪圖片，刪除不需要的部分。</translation>
    </message>
    <message>
        <source>Share your needs with our Manual Service and get a solution.</source>
        <translation>向人工服務說明您的需求，取得解決方案。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>Image_bg_edit_wd</name>
    <message>
        <source> How to get the best result?</source>
        <translation> 如何獲得最佳效果？</translation>
    </message>
    <message>
        <source>Wanna optimal result? &lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;1&quot;&gt;Try another AI mode&lt;/a&gt; to get the best result.</source>
        <translation>想要更好的效果？&lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;1&quot;&gt;試試另一種AI模式&lt;/a&gt;，獲得最佳效果。</translation>
    </message>
    <message>
        <source>Need a further refinement? Go to the &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;2&quot;&gt; Erase &amp; Restore tool&lt;/a&gt;.</source>
        <translation>需要進一步精修？請使用&lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;2&quot;&gt; 擦除與還原工具&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>Still far from your expectation? Share your needs to our &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;3&quot;&gt; Manual Service&lt;/a&gt;.</source>
        <translation>效果仍不理想？請向我們的&lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;3&quot;&gt; 人工服務&lt;/a&gt;說明您的需求。</translation>
    </message>
    <message>
        <source>Want to optimize image cutout effect? &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;batch&quot;&gt; Switch to Mode II&lt;/a&gt;.</source>
        <translation>想優化去背效果？&lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;batch&quot;&gt; 切換到模式II&lt;/a&gt;。</translation>
    </message>
</context>
<context>
    <name>Keyboard_wd</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>快捷操作</translation>
    </message>
    <message>
        <source>Touchpad Gestures</source>
        <translation>觸控板手勢</translation>
    </message>
    <message>
        <source>Erase/Keep:</source>
        <translation>擦除/保留：</translation>
    </message>
    <message>
        <source>Double-tap and swipe with 2 fingers</source>
        <translation>雙指輕點兩下並滑動</translation>
    </message>
    <message>
        <source>Zoom in/out:</source>
        <translation>放大/縮小：</translation>
    </message>
    <message>
        <source>Spread/pinch with 2 fingers</source>
        <translation>雙指張開/捏合</translation>
    </message>
    <message>
        <source>Move subject:</source>
        <translation>移動主體：</translation>
    </message>
    <message>
        <source>Hold and drag with 1 finger</source>
        <translation>單指按住並拖曳</translation>
    </message>
    <message>
        <source>Move canva:</source>
        <translation>移動畫布：</translation>
    </message>
    <message>
        <source>Hold and drag with 2 fingers</source>
        <translation>雙指按住並拖曳</translation>
    </message>
    <message>
        <source>Ctrl + scroll up/down</source>
        <translation>Ctrl + 向上/向下捲動</translation>
    </message>
    <message>
        <source>Move horizontally:</source>
        <translation>水平移動：</translation>
    </message>
    <message>
        <source>Shift + scroll up/down</source>
        <translation>Shift + 向上/向下捲動</translation>
    </message>
    <message>
        <source>Drag canvas:</source>
        <translation>拖曳畫布：</translation>
    </message>
    <message>
        <source>Spacebar + left click</source>
        <translation>空白鍵 + 滑鼠左鍵</translation>
    </message>
</context>
</TS>
