<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Processing failed, the result will revert to the previous step.</source>
        <translation>처리에 실패했습니다. 결과가 이전 단계로 되돌아갑니다.</translation>
    </message>
</context>
</TS>
