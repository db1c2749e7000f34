<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Sorry, no person or gesture was detected. Please choose another photo.</source>
        <translation>죄송합니다. 사람이나 제스처가 감지되지 않았습니다. 다른 사진을 선택하세요.</translation>
    </message>
    <message>
        <source>Sorry, no vehicle was detected. Please choose another photo.</source>
        <translation>죄송합니다. 차량이 감지되지 않았습니다. 다른 사진을 선택하세요.</translation>
    </message>
    <message>
        <source>Sorry, no product was detected. Please choose another photo.</source>
        <translation>죄송합니다. 제품이 감지되지 않았습니다. 다른 사진을 선택하세요.</translation>
    </message>
    <message>
        <source>Sorry, no text, logo, or graphics was detected. Please choose another photo.</source>
        <translation>죄송합니다. 텍스트, 로고 또는 그래픽이 감지되지 않았습니다. 다른 사진을 선택하세요.</translation>
    </message>
    <message>
        <source>Sorry, no furniture was detected. Please choose another photo.</source>
        <translation>죄송합니다. 가구가 감지되지 않았습니다. 다른 사진을 선택하세요.</translation>
    </message>
    <message>
        <source>Sorry, no garment was detected. Please choose another photo.</source>
        <translation>죄송합니다. 의류가 감지되지 않았습니다. 다른 사진을 선택하세요.</translation>
    </message>
    <message>
        <source>Sorry, no food was detected. Please choose another photo.</source>
        <translation>죄송합니다. 음식이 감지되지 않았습니다. 다른 사진을 선택하세요.</translation>
    </message>
    <message>
        <source>Sorry, no animal was detected. Please choose another photo.</source>
        <translation>죄송합니다. 동물이 감지되지 않았습니다. 다른 사진을 선택하세요.</translation>
    </message>
    <message>
        <source>Sorry, no valid content was detected. Please choose another photo.</source>
        <translation>죄송합니다. 유효한 내용이 감지되지 않았습니다. 다른 사진을 선택하세요.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>신고</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Submission successful. We have received your feedback.</source>
        <translation>제출되었습니다. 피드백을 받았습니다.</translation>
    </message>
    <message>
        <source>Submission failed. Please check your network and try again.</source>
        <translation>제출하지 못했습니다. 네트워크를 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>You have successfully logged in, please click the report button again.</source>
        <translation>로그인되었습니다. 신고 버튼을 다시 클릭하세요.</translation>
    </message>
    <message>
        <source>The service failed (error %1)</source>
        <translation>서비스에 오류가 발생했습니다(오류 %1)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Network Error</source>
        <translation>네트워크 오류</translation>
    </message>
</context>
</TS>
