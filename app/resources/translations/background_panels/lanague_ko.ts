<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>PhotoListItem</name>
    <message>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
</context>
<context>
    <name>StdPlainTxtSearchWd</name>
    <message>
        <source>Custom Background</source>
        <translation>사용자 지정 배경</translation>
    </message>
    <message>
        <source>Describe your background</source>
        <translation>배경을 설명하세요</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>생성</translation>
    </message>
    <message>
        <source>Generate More</source>
        <translation>더 생성</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>네트워크 오류</translation>
    </message>
    <message>
        <source>Describe the scene you want in a few words, and AI will paint two new backgrounds for your image with each press.</source>
        <translation>원하는 장면을 몇 단어로 설명하면 누를 때마다 AI가 이미지에 쓸 새 배경 두 장을 그려 줍니다.</translation>
    </message>
</context>
<context>
    <name>image_bg_change_wd</name>
    <message>
        <source>Search Backgrounds</source>
        <translation>배경 검색</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>No related backgrounds yet</source>
        <translation>아직 관련 배경이 없습니다</translation>
    </message>
    <message>
        <source>Rate this result:</source>
        <translation>이 결과 평가:</translation>
    </message>
    <message>
        <source>Currently no results found</source>
        <translation>현재 검색 결과가 없습니다</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>The search failed. Please search again.</source>
        <translation>검색에 실패했습니다. 다시 검색하세요.</translation>
    </message>
</context>
</TS>
