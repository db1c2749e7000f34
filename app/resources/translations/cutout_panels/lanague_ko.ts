<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Ai_recognition_wd</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Switch AI Modes</source>
        <translation>AI 모드 전환</translation>
    </message>
    <message>
        <source>Mode I</source>
        <translation>모드 I</translation>
    </message>
    <message>
        <source>Mode II</source>
        <translation>모드 II</translation>
    </message>
    <message>
        <source>Remove Mode</source>
        <translation>제거 모드</translation>
    </message>
    <message>
        <source>Erase Mode</source>
        <translation>지우기 모드</translation>
    </message>
    <message>
        <source>Each AI tool excels with specific images due to unique learning models and training sets. Switch modes for optimal cutouts.</source>
        <translation>AI 도구마다 고유한 학습 모델과 학습 데이터로 인해 잘 처리하는 이미지가 다릅니다. 모드를 바꿔 가장 좋은 누끼를 얻으세요.</translation>
    </message>
    <message>
        <source>The effects of removing watermarks vary from different modes. In Mode II, the edited area looks smoother.</source>
        <translation>워터마크 제거 효과는 모드마다 다릅니다. 모드 II에서는 편집한 영역이 더 매끄럽게 보입니다.</translation>
    </message>
</context>
<context>
    <name>Local_Matting_wd</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Selective Cutout</source>
        <translation>선택 영역 누끼</translation>
    </message>
    <message>
        <source>Start Crop</source>
        <translation>자르기 시작</translation>
    </message>
    <message>
        <source>For precise cutout, crop the specific part of the image you want to keep. The tool will then erase the surrounding background.</source>
        <translation>정확하게 누끼를 따려면 남기고 싶은 부분을 잘라 주세요. 그러면 도구가 주변 배경을 지웁니다.</translation>
    </message>
</context>
<context>
    <name>Manually_edit_wd</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Erase &amp; Restore</source>
        <translation>지우기 및 복원</translation>
    </message>
    <message>
        <source>- Erase</source>
        <translation>- 지우기</translation>
    </message>
    <message>
        <source>+ Restore</source>
        <translation>+ 복원</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>브러시</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>원</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Brush Size</source>
        <translation>브러시 크기</translation>
    </message>
    <message>
        <source>Auto recognition</source>
        <translation>자동 인식</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Simply draw a few strokes over the items you want to remove or keep (precision is not required), and the tool will recognize and process it automatically.</source>
        <translation>지우거나 남기고 싶은 부분 위에 몇 번만 그려 주세요(정확하지 않아도 됩니다). 도구가 자동으로 인식해 처리합니다.</translation>
    </message>
</context>
</TS>