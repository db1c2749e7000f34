<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>GuideOperationWd</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Choose proper AI mode</source>
        <translation>Choose proper AI mode</translation>
    </message>
    <message>
        <source>Manual refinement</source>
        <translation>Manual refinement</translation>
    </message>
    <message>
        <source>Make the subject well-defined</source>
        <translation>Make the subject well-defined</translation>
    </message>
    <message>
        <source>Resort to manual service</source>
        <translation>Resort to manual service</translation>
    </message>
    <message>
        <source>Switch between different modes for optimal cutouts.</source>
        <translation>Switch between different modes for optimal cutouts.</translation>
    </message>
    <message>
        <source>Select the area to erase/restore with an appropriate tool.</source>
        <translation>Select the area to erase/restore with an appropriate tool.</translation>
    </message>
    <message>
        <source>Crop image to delete unwanted part first.</source>
        <translation>Crop image to delete unwanted part first.</translation>
    </message>
    <message>
        <source>Share your needs with our Manual Service and get a solution.</source>
        <translation>Share your needs with our Manual Service and get a solution.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>Image_bg_edit_wd</name>
    <message>
        <source> How to get the best result?</source>
        <translation>How to get the best result?</translation>
    </message>
    <message>
        <source>Wanna optimal result? &lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;1&quot;&gt;Try another AI mode&lt;/a&gt; to get the best result.</source>
        <translation>Wanna optimal result? &lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;1&quot;&gt;Try another AI mode&lt;/a&gt; to get the best result.</translation>
    </message>
    <message>
        <source>Need a further refinement? Go to the &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;2&quot;&gt; Erase &amp; Restore tool&lt;/a&gt;.</source>
        <translation>Need a further refinement? Go to the &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;2&quot;&gt; Erase &amp; Restore tool&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Still far from your expectation? Share your needs to our &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;3&quot;&gt; Manual Service&lt;/a&gt;.</source>
        <translation>Still far from your expectation? Share your needs to our &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;3&quot;&gt; Manual Service&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Want to optimize image cutout effect? &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;batch&quot;&gt; Switch to Mode II&lt;/a&gt;.</source>
        <translation>Want to optimize image cutout effect? &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;batch&quot;&gt; Switch to Mode II&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>Keyboard_wd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Quick Actions</translation>
    </message>
    <message>
        <source>Touchpad Gestures</source>
        <translation>Touchpad Gestures</translation>
    </message>
    <message>
        <source>Erase/Keep:</source>
        <translation>Erase/Keep:</translation>
    </message>
    <message>
        <source>Double-tap and swipe with 2 fingers</source>
        <translation>Double-tap and swipe with 2 fingers</translation>
    </message>
    <message>
        <source>Zoom in/out:</source>
        <translation>Zoom in/out:</translation>
    </message>
    <message>
        <source>Spread/pinch with 2 fingers</source>
        <translation>Spread/pinch with 2 fingers</translation>
    </message>
    <message>
        <source>Move subject:</source>
        <translation>Move subject:</translation>
    </message>
    <message>
        <source>Hold and drag with 1 finger</source>
        <translation>Hold and drag with 1 finger</translation>
    </message>
    <message>
        <source>Move canva:</source>
        <translation>Move canva:</translation>
    </message>
    <message>
        <source>Hold and drag with 2 fingers</source>
        <translation>Hold and drag with 2 fingers</translation>
    </message>
    <message>
        <source>Ctrl + scroll up/down</source>
        <translation>Ctrl + scroll up/down</translation>
    </message>
    <message>
        <source>Move horizontally:</source>
        <translation>Move horizontally:</translation>
    </message>
    <message>
        <source>Shift + scroll up/down</source>
        <translation>Shift + scroll up/down</translation>
    </message>
    <message>
        <source>Drag canvas:</source>
        <translation>Drag canvas:</translation>
    </message>
    <message>
        <source>Spacebar + left click</source>
        <translation>Spacebar + left click</translation>
    </message>
</context>
</TS>
