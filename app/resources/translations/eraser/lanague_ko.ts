<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>ImageBoard</name>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>최대 10개 영역까지 선택할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>ImageBoardClass</name>
    <message>
        <source>ImageBoard</source>
        <translation>ImageBoard</translation>
    </message>
</context>
<context>
    <name>ImagePainterClass</name>
    <message>
        <source>ImagePainter</source>
        <translation>ImagePainter</translation>
    </message>
</context>
<context>
    <name>ImageRemovePage</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
</context>
<context>
    <name>RemoveImageHomePage</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Erase Watermark from 
Image in Seconds</source>
        <translation>이미지의 워터마크를
몇 초 만에 지우기</translation>
    </message>
    <message>
        <source>+ Add file</source>
        <translation>+ 파일 추가</translation>
    </message>
    <message>
        <source>or drop a file</source>
        <translation>또는 파일을 끌어다 놓기</translation>
    </message>
    <message>
        <source>Supported formats:</source>
        <translation>지원 형식:</translation>
    </message>
    <message>
        <source>PNG, JPEG, JPG, WebP, TIFF, BMP</source>
        <translation>PNG, JPEG, JPG, WebP, TIFF, BMP</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>이미지 파일</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>파일 열기</translation>
    </message>
</context>
<context>
    <name>RemoveImageMarkPage</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ 파일 추가</translation>
    </message>
    <message>
        <source>AI module</source>
        <translation>AI 모듈</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>텍스트 인식</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Brush Size</source>
        <translation>브러시 크기</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>브러시</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>① • Use "Brush" to precisely smudge irregular parts.</source>
        <translation>① • '브러시'로 불규칙한 부분을 정확하게 칠하세요.</translation>
    </message>
    <message>
        <source>     • Use "Rectangle" to quickly cover unwanted areas.</source>
        <translation>     • '사각형'으로 원치 않는 영역을 빠르게 덮으세요.</translation>
    </message>
    <message>
        <source>② • Click "Erase" to remove the selected areas.</source>
        <translation>② • '지우기'를 클릭해 선택한 영역을 제거하세요.</translation>
    </message>
    <message>
        <source>The AI module recognises what you mark and fills it in from its surroundings automatically.</source>
        <translation>AI 모듈이 표시한 부분을 인식하고 주변에 맞춰 자동으로 채웁니다.</translation>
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
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>화면에 맞추기</translation>
    </message>
    <message>
        <source>Move Image</source>
        <translation>이미지 이동</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>지원하지 않는 형식입니다.</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>잘못된 파일입니다.</translation>
    </message>
    <message>
        <source>The file size is up to %1MB.</source>
        <translation>파일 크기는 최대 %1MB입니다.</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2px.</source>
        <translation>이미지 해상도는 최대 %1 x %2px입니다.</translation>
    </message>
    <message>
        <source>The file size exceeds %1MB.</source>
        <translation>파일 크기가 %1MB를 초과합니다.</translation>
    </message>
    <message>
        <source>The file resolution exceeds %1 x %2px.</source>
        <translation>해상도가 %1 x %2px를 초과합니다.</translation>
    </message>
    <message>
        <source>Network error, please try again.</source>
        <translation>네트워크 오류입니다. 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>디스크 공간이 부족해 작업에 실패했습니다.</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>축하합니다! 파일을 내보냈습니다.</translation>
    </message>
    <message>
        <source>The file could not be written to %1.</source>
        <translation>%1에 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>You have unsaved changes that will be lost if you decide to continue.</source>
        <translation>계속하면 저장하지 않은 변경 사항이 사라집니다.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>이미지 파일</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>저장하지 않은 변경 사항이 있습니다. 정말 나가시겠습니까?</translation>
    </message>
    <message>
        <source>This feature is currently under maintenance.</source>
        <translation>이 기능은 현재 점검 중입니다.</translation>
    </message>
</context>
</TS>