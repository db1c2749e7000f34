<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>TeskImgProcessor</name>
    <message>
        <source>The local image library is not available.</source>
        <translation>로컬 이미지 라이브러리를 사용할 수 없습니다.</translation>
    </message>
</context>
</TS>
