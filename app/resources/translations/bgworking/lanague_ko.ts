<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ 파일 추가</translation>
    </message>
    <message>
        <source>images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Cutout</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>효과</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>크기 조정</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>모두 내보내기</translation>
    </message>
    <message>
        <source>Click on objects on the left to erase or restore them.</source>
        <translation>왼쪽의 개체를 클릭하여 지우거나 복원하세요.</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>저장되지 않은 변경 사항이 있습니다. 정말 나가시겠습니까?</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>이미지 파일</translation>
    </message>
    <message>
        <source>You have unsaved changes that will be lost if you decide to continue.</source>
        <translation>저장되지 않은 변경 사항이 있습니다. 계속하면 변경 사항이 사라집니다.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>지원되지 않는 형식입니다.</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>잘못된 파일입니다.</translation>
    </message>
    <message>
        <source>The image file is up to %1 MB.</source>
        <translation>이미지 파일은 최대 %1MB까지 가능합니다.</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2 px.</source>
        <translation>이미지 해상도는 최대 %1 x %2px까지 가능합니다.</translation>
    </message>
    <message>
        <source>Activating the Select function... Please wait.</source>
        <translation>선택 기능을 활성화하는 중입니다... 잠시 기다려 주세요.</translation>
    </message>
    <message>
        <source>Enabling the Auto recognition function... Please wait.</source>
        <translation>자동 인식 기능을 활성화하는 중입니다... 잠시 기다려 주세요.</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>비교</translation>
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
        <source>Zoom to Fit</source>
        <translation>화면에 맞추기</translation>
    </message>
    <message>
        <source>Press the Spacebar and click to move canvas</source>
        <translation>스페이스바를 누른 채 클릭하여 캔버스 이동</translation>
    </message>
    <message>
        <source>Click here for quick operation instructions.</source>
        <translation>빠른 사용 안내를 보려면 여기를 클릭하세요.</translation>
    </message>
    <message>
        <source>Operational Tips</source>
        <translation>사용 팁</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>확인</translation>
    </message>
</context>
</TS>
