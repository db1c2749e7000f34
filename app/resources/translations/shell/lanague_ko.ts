<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AiGenBg</name>
    <message>
        <source>AiGenBg from Image in Seconds</source>
        <translation>이미지에서 AI 배경을 몇 초 만에 생성</translation>
    </message>
</context>
<context>
    <name>CBriaApi</name>
    <message>
        <source>File does not exist</source>
        <translation>파일이 존재하지 않습니다</translation>
    </message>
</context>
<context>
    <name>CDeepApi</name>
    <message>
        <source>File does not exist</source>
        <translation>파일이 존재하지 않습니다</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>SOON</source>
        <translation>출시 예정</translation>
    </message>
    <message>
        <source>AI Image Enhancer</source>
        <translation>AI 이미지 향상</translation>
    </message>
    <message>
        <source>AI Photo Colorizer</source>
        <translation>AI 사진 컬러화</translation>
    </message>
    <message>
        <source>Add Watermark to Image</source>
        <translation>이미지에 워터마크 추가</translation>
    </message>
    <message>
        <source>Add Watermark to Video</source>
        <translation>동영상에 워터마크 추가</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>지금 지우기</translation>
    </message>
    <message>
        <source>Erase Unwanted Items</source>
        <translation>원치 않는 항목 지우기</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>더 많은 도구</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>사물</translation>
    </message>
    <message>
        <source>People</source>
        <translation>사람</translation>
    </message>
    <message>
        <source>Replace Unwanted Items</source>
        <translation>원치 않는 항목 바꾸기</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Tiktok Logo Remover</source>
        <translation>TikTok 로고 제거</translation>
    </message>
    <message>
        <source>Video Watermark Remover</source>
        <translation>동영상 워터마크 제거</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>워터마크</translation>
    </message>
</context>
<context>
    <name>HomePageItemBtn</name>
    <message>
        <source>Start Now</source>
        <translation>지금 시작</translation>
    </message>
</context>
<context>
    <name>HomePageMainBtn</name>
    <message>
        <source>Remove Image Background</source>
        <translation>이미지 배경 제거</translation>
    </message>
    <message>
        <source>Single Mode</source>
        <translation>단일 모드</translation>
    </message>
</context>
<context>
    <name>HomePageSecondBtn</name>
    <message>
        <source>Change Background</source>
        <translation>배경 변경</translation>
    </message>
</context>
<context>
    <name>ImageNewFunctionDialog</name>
    <message>
        <source>AI Image Enhancer</source>
        <translation>AI 이미지 향상</translation>
    </message>
    <message>
        <source>AI Image Extender</source>
        <translation>AI 이미지 확장</translation>
    </message>
    <message>
        <source>AI Photo Colorizer</source>
        <translation>AI 사진 컬러화</translation>
    </message>
    <message>
        <source>Blur Background</source>
        <translation>배경 흐리게</translation>
    </message>
    <message>
        <source>Bulk Watermark Eraser</source>
        <translation>일괄 워터마크 지우개</translation>
    </message>
    <message>
        <source>Exciting new features coming soon!</source>
        <translation>흥미로운 새 기능이 곧 출시됩니다!</translation>
    </message>
    <message>
        <source>Image Compressor</source>
        <translation>이미지 압축</translation>
    </message>
    <message>
        <source>Network error, please check your network connection</source>
        <translation>네트워크 오류입니다. 네트워크 연결을 확인하세요</translation>
    </message>
    <message>
        <source>Share your email for quick contact (optional).</source>
        <translation>빠른 연락을 위해 이메일을 남겨 주세요(선택).</translation>
    </message>
    <message>
        <source>Share your experience or feedback on desired features (optional).</source>
        <translation>사용 경험이나 원하는 기능에 대한 의견을 남겨 주세요(선택).</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>의견을 보내 주셔서 감사합니다.</translation>
    </message>
    <message>
        <source>What are your most desired features?</source>
        <translation>가장 원하는 기능은 무엇인가요?</translation>
    </message>
</context>
<context>
    <name>ImageOneFeedbackDialog</name>
    <message>
        <source>Cumbersome</source>
        <translation>번거로움</translation>
    </message>
    <message>
        <source>Damaged cutout</source>
        <translation>손상된 누끼</translation>
    </message>
    <message>
        <source>Exact as you wish</source>
        <translation>원하는 그대로</translation>
    </message>
    <message>
        <source>FeedBack</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>How satisfied are you with the final cutout?</source>
        <translation>최종 누끼 결과에 얼마나 만족하시나요?</translation>
    </message>
    <message>
        <source>How would you describe the operation in Vantorix?</source>
        <translation>Vantorix의 사용감은 어떠셨나요?</translation>
    </message>
    <message>
        <source>Need helpful instructions</source>
        <translation>친절한 안내가 필요함</translation>
    </message>
    <message>
        <source>Network error, please check your network connection</source>
        <translation>네트워크 오류입니다. 네트워크 연결을 확인하세요</translation>
    </message>
    <message>
        <source>Share any specific issues and suggestions for improvement.</source>
        <translation>구체적인 문제나 개선 제안을 알려 주세요.</translation>
    </message>
    <message>
        <source>Share your email for quick contact (optional).</source>
        <translation>빠른 연락을 위해 이메일을 남겨 주세요(선택).</translation>
    </message>
    <message>
        <source>Smooth and efficient</source>
        <translation>부드럽고 효율적</translation>
    </message>
    <message>
        <source>Specify your problem: (optional)</source>
        <translation>문제를 구체적으로 적어 주세요: (선택)</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>의견을 보내 주셔서 감사합니다.</translation>
    </message>
    <message>
        <source>Unwanted background remained</source>
        <translation>원치 않는 배경이 남음</translation>
    </message>
    <message>
        <source>Your valuable feedback helps us improve the app and enhance your experience.</source>
        <translation>소중한 의견은 앱과 사용 경험을 개선하는 데 도움이 됩니다.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Processing failed, please send the error information to technical support. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</source>
        <translation>처리에 실패했습니다. 오류 정보를 기술 지원팀에 보내 주세요. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Processing failed, please try again or contact &lt;u&gt;technical support&lt;/u&gt;. &lt;font color=&apos;#FF5555&apos;&gt;[Error %1]&lt;/font&gt;</source>
        <translation>처리에 실패했습니다. 다시 시도하거나 &lt;u&gt;기술 지원팀&lt;/u&gt;에 문의하세요. &lt;font color=&apos;#FF5555&apos;&gt;[오류 %1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Processing failed, please try again or send the error information to technical support. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</source>
        <translation>처리에 실패했습니다. 다시 시도하거나 오류 정보를 기술 지원팀에 보내 주세요. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>RemoveBg</name>
    <message>
        <source>Delete Background for Clothes Image</source>
        <translation>의류 이미지 배경 삭제</translation>
    </message>
    <message>
        <source>Delete Background from Animal Picture Accurately</source>
        <translation>동물 사진 배경을 정확하게 삭제</translation>
    </message>
    <message>
        <source>Delete Complex Background from Car Image</source>
        <translation>자동차 이미지의 복잡한 배경 삭제</translation>
    </message>
    <message>
        <source>Generate image background</source>
        <translation>이미지 배경 생성</translation>
    </message>
    <message>
        <source>Remove Background from Food Photo</source>
        <translation>음식 사진 배경 제거</translation>
    </message>
    <message>
        <source>Remove Background from Person Image</source>
        <translation>인물 이미지 배경 제거</translation>
    </message>
    <message>
        <source>Remove Background from Text and Logos</source>
        <translation>텍스트와 로고 배경 제거</translation>
    </message>
    <message>
        <source>Remove Product Background in 1 Click</source>
        <translation>클릭 한 번으로 제품 배경 제거</translation>
    </message>
    <message>
        <source>Remove image background</source>
        <translation>이미지 배경 제거</translation>
    </message>
    <message>
        <source>Take Background out of Furniture Picture</source>
        <translation>가구 사진에서 배경 제거</translation>
    </message>
</context>
<context>
    <name>RemoveMark</name>
    <message>
        <source>Erase Object from Image in Seconds</source>
        <translation>이미지에서 사물을 몇 초 만에 지우기</translation>
    </message>
    <message>
        <source>Erase People from Image in Seconds</source>
        <translation>이미지에서 사람을 몇 초 만에 지우기</translation>
    </message>
    <message>
        <source>Erase Text from Image in Seconds</source>
        <translation>이미지에서 텍스트를 몇 초 만에 지우기</translation>
    </message>
    <message>
        <source>Erase Watermark from Image in Seconds</source>
        <translation>이미지에서 워터마크를 몇 초 만에 지우기</translation>
    </message>
</context>
<context>
    <name>SettingsWarning</name>
    <message>
        <source>Vantorix cannot write to the folder %1. You can go on working, but your settings will not be kept when the program closes.</source>
        <translation>Vantorix가 %1 폴더에 쓸 수 없습니다. 작업은 계속할 수 있지만 프로그램을 닫으면 설정이 유지되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>std_icon_button</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
</context>
<context>
    <name>CrashNotice</name>
    <message>
        <source>I&apos;m so sorry, but the program crashed.</source>
        <translation>죄송합니다. 프로그램이 비정상적으로 종료되었습니다.</translation>
    </message>
    <message>
        <source>dump file path: %1</source>
        <translation>덤프 파일 경로: %1</translation>
    </message>
    <message>
        <source>You can Email it to us.</source>
        <translation>이메일로 보내 주실 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>LostOutputFolder</name>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The picture is saved in &quot;%2&quot; instead.</source>
        <translation>출력 폴더 &quot;%1&quot;이(가) 더 이상 존재하지 않습니다. 이미지는 대신 &quot;%2&quot;에 저장됩니다.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The pictures are saved in &quot;%2&quot; instead.</source>
        <translation>출력 폴더 &quot;%1&quot;이(가) 더 이상 존재하지 않습니다. 이미지는 대신 &quot;%2&quot;에 저장됩니다.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The video is saved in &quot;%2&quot; instead.</source>
        <translation>출력 폴더 &quot;%1&quot;이(가) 더 이상 존재하지 않습니다. 동영상은 대신 &quot;%2&quot;에 저장됩니다.</translation>
    </message>
</context>
</TS>
