<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>DetailWindow</name>
    <message>
        <source>Are you sure you want to leave the current page to view the download task?</source>
        <translation>현재 페이지를 떠나 다운로드 작업을 보시겠습니까?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>고객센터</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>문의하기</translation>
    </message>
    <message>
        <source>Your password is not remembered: no secret store (keyring) runs on this desktop.</source>
        <translation>비밀번호가 저장되지 않습니다: 이 데스크톱에서 비밀 저장소(키링)가 실행되고 있지 않습니다.</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>도움말 및 지원</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>고객센터</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Manual Service</source>
        <translation>수동 서비스</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>회사 소개</translation>
    </message>
    <message>
        <source>The manual service offers a considerate solution for your needs. Do you want to try it?</source>
        <translation>수동 서비스는 고객의 요구에 맞는 세심한 해결책을 제공합니다. 사용해 보시겠습니까?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>The program is still running. Do you want to close it?</source>
        <translation>프로그램이 아직 실행 중입니다. 닫으시겠습니까?</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>저장되지 않은 변경 사항이 있습니다. 정말 나가시겠습니까?</translation>
    </message>
    <message>
        <source>No web browser could be started. Please open %1 in a browser.</source>
        <translation>웹 브라우저를 시작할 수 없습니다. 브라우저에서 %1을(를) 여세요.</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>로딩 중</translation>
    </message>
</context>
<context>
    <name>NewLoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>로딩 중</translation>
    </message>
    <message>
        <source> Boost Speed</source>
        <translation> 속도 향상</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>업로드 중</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>처리 중...</translation>
    </message>
    <message>
        <source>File uploading, please wait.</source>
        <translation>파일을 업로드하는 중입니다. 잠시 기다려 주세요.</translation>
    </message>
    <message>
        <source>If the file is too big, the process will take several minutes. </source>
        <translation>파일이 크면 처리에 몇 분이 걸립니다. </translation>
    </message>
    <message>
        <source> Speeding up... </source>
        <translation> 속도 향상 중... </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Note: Low GPU memory may cause the thumbnail to appear black, but don't worry - the final export will be perfect.</source>
        <translation>참고: GPU 메모리가 부족하면 미리보기가 검게 보일 수 있지만 최종 내보내기는 정상입니다.</translation>
    </message>
    <message>
        <source>Note: High memory usage is slowing down the export process. Close other programs to speed it up.</source>
        <translation>참고: 메모리 사용량이 많아 내보내기가 느려지고 있습니다. 다른 프로그램을 닫으면 빨라집니다.</translation>
    </message>
</context>
<context>
    <name>ImageSettingDialog</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>PNG (Bigger file size, transparency is saved)</source>
        <translation>PNG(파일 크기 큼, 투명도 유지)</translation>
    </message>
    <message>
        <source>JPG (Smaller file size, transparency is not saved)</source>
        <translation>JPG(파일 크기 작음, 투명도 유지 안 됨)</translation>
    </message>
    <message>
        <source>SVG (No loss of quality, transparency is saved)</source>
        <translation>SVG(품질 손실 없음, 투명도 유지)</translation>
    </message>
    <message>
        <source>BMP (Transparency is not saved)</source>
        <translation>BMP(투명도 유지 안 됨)</translation>
    </message>
    <message>
        <source>TIFF (Suitable for HD pictures, transparency is saved)</source>
        <translation>TIFF(고화질 이미지용, 투명도 유지)</translation>
    </message>
    <message>
        <source>Source File</source>
        <translation>원본 파일</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>파일 위치 변경</translation>
    </message>
    <message>
        <source>The specified path does not exist.</source>
        <translation>지정한 경로가 없습니다.</translation>
    </message>
</context>
<context>
    <name>video_setting_dialog</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>Source File</source>
        <translation>원본 파일</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>MP4 (High-definition video)</source>
        <translation>MP4(고화질 동영상)</translation>
    </message>
    <message>
        <source>MOV (Best for Apple devices)</source>
        <translation>MOV(Apple 기기에 최적)</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>파일 위치 변경</translation>
    </message>
    <message>
        <source>The specified path does not exist.</source>
        <translation>지정한 경로가 없습니다.</translation>
    </message>
</context>
<context>
    <name>OpenImageUrlWd</name>
    <message>
        <source>Please paste the image URL</source>
        <translation>이미지 URL을 붙여 넣으세요</translation>
    </message>
    <message>
        <source>Paste only one image URL</source>
        <translation>이미지 URL을 하나만 붙여 넣으세요</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Please paste a web address starting with http:// or https://.</source>
        <translation>http:// 또는 https://로 시작하는 웹 주소를 붙여 넣으세요.</translation>
    </message>
</context>
</TS>
