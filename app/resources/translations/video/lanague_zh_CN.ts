<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ContainerWd</name>
    <message>
        <source>Invalid file.</source>
        <translation>无效的文件。</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>最多只能选择 10 个区域。</translation>
    </message>
</context>
</TS>
