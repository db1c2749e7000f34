<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Image_bg_effect_wd</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>그림자</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>거리</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>흐림</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>Sharpen &amp; Soften</source>
        <translation>선명하게 및 부드럽게</translation>
    </message>
    <message>
        <source>Sharpen Image</source>
        <translation>이미지 선명하게</translation>
    </message>
    <message>
        <source>Soften Edge</source>
        <translation>가장자리 부드럽게</translation>
    </message>
    <message>
        <source>Lighting Effects</source>
        <translation>조명 효과</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>대비</translation>
    </message>
</context>
<context>
    <name>default_image_size_wd</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
</context>
<context>
    <name>image_size_change_wd</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>크기 조정</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Dimension must be within 32px to 9,999px.</source>
        <translation>크기는 32px에서 9,999px 사이여야 합니다.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>For Social Media</source>
        <translation>소셜 미디어용</translation>
    </message>
    <message>
        <source>For E-Commerce</source>
        <translation>전자상거래용</translation>
    </message>
    <message>
        <source>For ID Photo</source>
        <translation>증명사진용</translation>
    </message>
    <message>
        <source>For Signature</source>
        <translation>서명용</translation>
    </message>
    <message>
        <source>Dimension must be within 4mm to 846mm.</source>
        <translation>크기는 4mm에서 846mm 사이여야 합니다.</translation>
    </message>
    <message>
        <source>Dimension must be within 0.2inch to 33inch.</source>
        <translation>크기는 0.2inch에서 33inch 사이여야 합니다.</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>가로세로 비율 잠금 해제</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>가로세로 비율 잠금</translation>
    </message>
    <message>
        <source>Reset size</source>
        <translation>크기 재설정</translation>
    </message>
</context>
</TS>
