<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Select color</source>
        <translation>색상 선택</translation>
    </message>
    <message>
        <source>Is the current process working as well as you expected?</source>
        <translation>현재 처리가 기대한 만큼 잘 작동하나요?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>디스크 공간이 부족해 작업에 실패했습니다.</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>축하합니다! 파일을 내보냈습니다.</translation>
    </message>
</context>
<context>
    <name>CutoutExport</name>
    <message>
        <source>The picture could not be saved: the folder %1 cannot be written. Choose another output folder in Settings.</source>
        <translation>이미지를 저장할 수 없습니다: 폴더 %1에 쓸 수 없습니다. 설정에서 다른 출력 폴더를 선택하세요.</translation>
    </message>
</context>
</TS>
