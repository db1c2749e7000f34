<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>选择合适的AI模式</translation>
    </message>
    <message>
        <source>Manual refinement</source>
        <translation>手动精修</translation>
    </message>
    <message>
        <source>Make the subject well-defined</source>
        <translation>让主体更清晰</translation>
    </message>
    <message>
        <source>Resort to manual service</source>
        <translation>求助人工服务</translation>
    </message>
    <message>
        <source>Switch between different modes for optimal cutouts.</source>
        <translation>切换不同模式，获得最佳抠图效果。</translation>
    </message>
    <message>
        <source>Select the area to erase/restore with an appropriate tool.</source>
        <translation>使用合适的工具选择要擦除/恢复的区域。</translation>
    </message>
    <message>
        <source>Crop image to delete unwanted part first.</source>
        <translation>先裁剪图片，删除不需要的部分。</translation>
    </message>
    <message>
        <source>Share your needs with our Manual Service and get a solution.</source>
        <translation>向人工服务说明您的需求，获取解决方案。</translation>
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
        <translation> 如何获得最佳效果？</translation>
    </message>
    <message>
        <source>Wanna optimal result? &lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;1&quot;&gt;Try another AI mode&lt;/a&gt; to get the best result.</source>
        <translation>想要更好的效果？&lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;1&quot;&gt;试试另一种AI模式&lt;/a&gt;，获得最佳效果。</translation>
    </message>
    <message>
        <source>Need a further refinement? Go to the &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;2&quot;&gt; Erase &amp; Restore tool&lt;/a&gt;.</source>
        <translation>需要进一步精修？请使用&lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;2&quot;&gt; 擦除和恢复工具&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>Still far from your expectation? Share your needs to our &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;3&quot;&gt; Manual Service&lt;/a&gt;.</source>
        <translation>效果仍不理想？请向我们的&lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;3&quot;&gt; 人工服务&lt;/a&gt;说明您的需求。</translation>
    </message>
    <message>
        <source>Want to optimize image cutout effect? &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;batch&quot;&gt; Switch to Mode II&lt;/a&gt;.</source>
        <translation>想优化抠图效果？&lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;batch&quot;&gt; 切换到模式II&lt;/a&gt;。</translation>
    </message>
</context>
<context>
    <name>Keyboard_wd</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>快捷操作</translation>
    </message>
    <message>
        <source>Touchpad Gestures</source>
        <translation>触控板手势</translation>
    </message>
    <message>
        <source>Erase/Keep:</source>
        <translation>擦除/保留：</translation>
    </message>
    <message>
        <source>Double-tap and swipe with 2 fingers</source>
        <translation>双指轻点两下并滑动</translation>
    </message>
    <message>
        <source>Zoom in/out:</source>
        <translation>放大/缩小：</translation>
    </message>
    <message>
        <source>Spread/pinch with 2 fingers</source>
        <translation>双指张开/捏合</translation>
    </message>
    <message>
        <source>Move subject:</source>
        <translation>移动主体：</translation>
    </message>
    <message>
        <source>Hold and drag with 1 finger</source>
        <translation>单指按住并拖动</translation>
    </message>
    <message>
        <source>Move canva:</source>
        <translation>移动画布：</translation>
    </message>
    <message>
        <source>Hold and drag with 2 fingers</source>
        <translation>双指按住并拖动</translation>
    </message>
    <message>
        <source>Ctrl + scroll up/down</source>
        <translation>Ctrl + 向上/向下滚动</translation>
    </message>
    <message>
        <source>Move horizontally:</source>
        <translation>水平移动：</translation>
    </message>
    <message>
        <source>Shift + scroll up/down</source>
        <translation>Shift + 向上/向下滚动</translation>
    </message>
    <message>
        <source>Drag canvas:</source>
        <translation>拖动画布：</translation>
    </message>
    <message>
        <source>Spacebar + left click</source>
        <translation>空格键 + 鼠标左键</translation>
    </message>
</context>
</TS>
