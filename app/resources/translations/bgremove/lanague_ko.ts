<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Batch_add_images_dlg</name>
    <message>
        <source>Selected</source>
        <translation>선택됨</translation>
    </message>
    <message>
        <source>images</source>
        <translation>장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Batch Background Changer</source>
        <translation>배경 일괄 변경</translation>
    </message>
    <message>
        <source>Batch Background Remover</source>
        <translation>배경 일괄 제거</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>이미지 파일</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>잘못된 파일입니다.</translation>
    </message>
    <message>
        <source>The file size exceeds 40MB.</source>
        <translation>파일 크기가 40MB를 초과합니다.</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2 px.</source>
        <translation>이미지 해상도는 최대 %1 x %2 px입니다.</translation>
    </message>
</context>
<context>
    <name>ImageBgRemoveHomePage</name>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Batch Background Remover</source>
        <translation>배경 일괄 제거</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>이미지 파일</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>You can process up to %1 files simultaneously.If you have additional files to upload, please &lt;u&gt;contact us&lt;/u&gt; for assistance.</source>
        <translation>한 번에 최대 %1개의 파일을 처리할 수 있습니다. 추가로 업로드할 파일이 있으면 &lt;u&gt;문의해 주세요&lt;/u&gt;.</translation>
    </message>
</context>
<context>
    <name>Single_remove_bg_home_page</name>
    <message>
        <source>+ Add File</source>
        <translation>+ 파일 추가</translation>
    </message>
    <message>
        <source>drop a file or paste &lt;a style=&apos;color: #128CF1&apos; href=&quot;#&quot;&gt;URL&lt;/a&gt; (Ctrl+V)</source>
        <translation>파일을 끌어다 놓거나 &lt;a style=&apos;color: #128CF1&apos; href=&quot;#&quot;&gt;URL&lt;/a&gt; 붙여넣기 (Ctrl+V)</translation>
    </message>
    <message>
        <source>Recommendations for better cutout:</source>
        <translation>더 나은 누끼를 위한 권장 사항:</translation>
    </message>
    <message>
        <source>Image with a subject in focus (Try Selective Cutout function)</source>
        <translation>피사체에 초점이 맞은 이미지 (선택 누끼 기능을 사용해 보세요)</translation>
    </message>
    <message>
        <source>Image with a sharp foreground and good lighting (&lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Learn more&gt;&lt;/a&gt;)</source>
        <translation>전경이 선명하고 조명이 좋은 이미지 (&lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;자세히 보기&gt;&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>Recommendation for better cutout: Image with a subject in focus</source>
        <translation>더 나은 누끼를 위한 권장 사항: 피사체에 초점이 맞은 이미지</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: #FFFFFF;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Learn more&gt;&lt;/a&gt;</source>
        <translation>&lt;a style=&apos;color: #FFFFFF;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;자세히 보기&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Remove Background from People</source>
        <translation>인물 배경 제거</translation>
    </message>
    <message>
        <source>Remove Background from Product</source>
        <translation>제품 배경 제거</translation>
    </message>
    <message>
        <source>Remove Background from Logo/Stamp</source>
        <translation>로고/도장 배경 제거</translation>
    </message>
    <message>
        <source>Remove Background from Signature</source>
        <translation>서명 배경 제거</translation>
    </message>
    <message>
        <source>Remove Background from Passport/ID Photo</source>
        <translation>여권/증명사진 배경 제거</translation>
    </message>
    <message>
        <source>Change Image Background</source>
        <translation>이미지 배경 변경</translation>
    </message>
    <message>
        <source>Generate Image Background</source>
        <translation>이미지 배경 생성</translation>
    </message>
    <message>
        <source>Remove Background from Image</source>
        <translation>이미지 배경 제거</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>이미지 파일</translation>
    </message>
    <message>
        <source>Invalid image URL, please use a valid URL.</source>
        <translation>잘못된 이미지 URL입니다. 올바른 URL을 사용하세요.</translation>
    </message>
    <message>
        <source>Failed to download image from URL, please retry or use another one.</source>
        <translation>URL에서 이미지를 다운로드하지 못했습니다. 다시 시도하거나 다른 URL을 사용하세요.</translation>
    </message>
</context>
</TS>
