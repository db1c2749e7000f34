<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>stubbing</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>文件选择</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>是否循环</source>
        <translation>반복 여부</translation>
    </message>
    <message>
        <source>总数</source>
        <translation>총계</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>频率 (s）</source>
        <translation>빈도 (초)</translation>
    </message>
    <message>
        <source>Folders (*)</source>
        <translation>폴더 (*)</translation>
    </message>
</context>
</TS>
