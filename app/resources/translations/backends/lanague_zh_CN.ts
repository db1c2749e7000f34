<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>TeskImgProcessor</name>
    <message>
        <source>The local image library is not available.</source>
        <translation>本地图像库不可用。</translation>
    </message>
</context>
</TS>
