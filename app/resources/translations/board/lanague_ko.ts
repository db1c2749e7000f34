<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>WbGraphicsGroupContainerItemDelegate</name>
    <message>
        <source>Locked</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Visible on Extended Screen</source>
        <translation>확장 화면에 표시</translation>
    </message>
</context>
<context>
    <name>WbGraphicsItemDelegate</name>
    <message>
        <source>Width: %1  Height: %2</source>
        <translation>너비: %1  높이: %2</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Visible on Extended Screen</source>
        <translation>확장 화면에 표시</translation>
    </message>
    <message>
        <source>Set as background</source>
        <translation>배경으로 설정</translation>
    </message>
    <message>
        <source>Go to Content Source</source>
        <translation>콘텐츠 출처로 이동</translation>
    </message>
</context>
<context>
    <name>WbGraphicsTextItem</name>
    <message>
        <source>Type your text here</source>
        <translation>여기에 텍스트를 입력하세요</translation>
    </message>
</context>
<context>
    <name>WbGraphicsTextItemDelegate</name>
    <message>
        <source>Editable</source>
        <translation>편집 가능</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>텍스트 색상</translation>
    </message>
</context>
</TS>
