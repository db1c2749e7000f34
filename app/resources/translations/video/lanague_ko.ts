<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AddHomePage</name>
    <message>
        <source>Video/Image Files</source>
        <translation>동영상/이미지 파일</translation>
    </message>
    <message>
        <source>Add Watermark to Image or Video</source>
        <translation>이미지 또는 동영상에 워터마크 추가</translation>
    </message>
    <message>
        <source>PNG, JPEG, JPG, WebP, TIFF, BMP, MP4, MOV, AVI, MKV</source>
        <translation>PNG, JPEG, JPG, WebP, TIFF, BMP, MP4, MOV, AVI, MKV</translation>
    </message>
</context>
<context>
    <name>ContainerWd</name>
    <message>
        <source>Invalid file.</source>
        <translation>잘못된 파일입니다.</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>최대 10개 영역까지 선택할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>EditPropertyPage</name>
    <message>
        <source>Add text</source>
        <translation>텍스트 추가</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>이미지 추가</translation>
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
        <source>Open file</source>
        <translation>파일 열기</translation>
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
        <source>The format is not supported.</source>
        <translation>지원되지 않는 형식입니다.</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>파일이 삭제되었습니다!</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>디스크 공간이 부족하여 처리에 실패했습니다.</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>축하합니다! 파일을 내보냈습니다.</translation>
    </message>
</context>
<context>
    <name>ImagePropertyPage</name>
    <message>
        <source>Transparency</source>
        <translation>투명도</translation>
    </message>
</context>
<context>
    <name>MPVPlayer</name>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
</context>
<context>
    <name>PlayerWd</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>재생 / 일시 정지</translation>
    </message>
    <message>
        <source>Backward 5s</source>
        <translation>5초 뒤로</translation>
    </message>
    <message>
        <source>Forward 5s</source>
        <translation>5초 앞으로</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>지원되지 않는 형식입니다.</translation>
    </message>
    <message>
        <source>This video could not be read completely. It can still be played, but no watermark can be placed on it or exported.</source>
        <translation>이 동영상을 완전히 읽을 수 없습니다. 재생은 가능하지만 워터마크를 배치하거나 내보낼 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>RemoveHomePage</name>
    <message>
        <source>Video Files (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</source>
        <translation>동영상 파일 (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</translation>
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
        <source>Erase Watermark from 
Video in 1 Click</source>
        <translation>클릭 한 번으로 
동영상 워터마크 제거</translation>
    </message>
    <message>
        <source>MP4, MOV, AVI, MKV</source>
        <translation>MP4, MOV, AVI, MKV</translation>
    </message>
</context>
<context>
    <name>RemoveVideoMarkPage</name>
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
        <source>Tool:</source>
        <translation>도구:</translation>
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
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>저장되지 않은 변경 사항이 있습니다. 정말 나가시겠습니까?</translation>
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
        <source>Open file</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Video Files (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</source>
        <translation>동영상 파일 (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>디스크 공간이 부족하여 처리에 실패했습니다.</translation>
    </message>
    <message>
        <source>The video has been deleted!</source>
        <translation>동영상이 삭제되었습니다!</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>축하합니다! 파일을 내보냈습니다.</translation>
    </message>
</context>
<context>
    <name>TextPropertyPage</name>
    <message>
        <source>Font:</source>
        <translation>글꼴:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>크기:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>색상:</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>정렬:</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>투명도:</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>색상 선택</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>왼쪽 정렬</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>가운데 정렬</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>오른쪽 정렬</translation>
    </message>
</context>
<context>
    <name>VideoHomePage</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>+ Add file</source>
        <translation>+ 파일 추가</translation>
    </message>
    <message>
        <source>or drop a file</source>
        <translation>또는 파일을 끌어다 놓으세요</translation>
    </message>
    <message>
        <source>Supported formats:</source>
        <translation>지원 형식:</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>파일 열기</translation>
    </message>
</context>
<context>
    <name>VideoRemovePage</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>잘못된 파일입니다.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>지원되지 않는 형식입니다.</translation>
    </message>
</context>
<context>
    <name>AddVideoMarkPage</name>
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
        <source>Invalid file.</source>
        <translation>잘못된 파일입니다.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>지원되지 않는 형식입니다.</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>최대 10개 영역까지 선택할 수 있습니다.</translation>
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
        <source>Open file</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Video/Image Files</source>
        <translation>동영상/이미지 파일</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>저장되지 않은 변경 사항이 있습니다. 정말 나가시겠습니까?</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2px.</source>
        <translation>이미지 해상도는 최대 %1 x %2px입니다.</translation>
    </message>
</context>
<context>
    <name>VideoAddPage</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
</context>
<context>
    <name>ExportLengthCheck</name>
    <message>
        <source>The file has been exported, but it is shorter than the source video (%1 of %2). The source file may be incomplete or damaged.</source>
        <translation>파일을 내보냈지만 원본 동영상보다 짧습니다(%2 중 %1). 원본 파일이 불완전하거나 손상되었을 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>VideoExportFailure</name>
    <message>
        <source>The video cannot be saved: the output folder &quot;%1&quot; cannot be written to.</source>
        <translation>동영상을 저장할 수 없습니다: 출력 폴더 &quot;%1&quot;에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; was moved or removed, so the export was stopped.</source>
        <translation>출력 폴더 &quot;%1&quot;이(가) 이동되거나 삭제되어 내보내기를 중지했습니다.</translation>
    </message>
</context>
<context>
    <name>VideoExportLeave</name>
    <message>
        <source>An export is running. Leaving stops the export, and your unsaved changes will be lost. Are you sure you want to leave?</source>
        <translation>내보내기가 진행 중입니다. 나가면 내보내기가 중지되고 저장하지 않은 변경 사항이 사라집니다. 정말 나가시겠습니까?</translation>
    </message>
</context>
</TS>
