<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>GuideOperationWd</name>
    <message>
        <source>Back</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Choose proper AI mode</source>
        <translation>알맞은 AI 모드 선택</translation>
    </message>
    <message>
        <source>Manual refinement</source>
        <translation>수동 보정</translation>
    </message>
    <message>
        <source>Make the subject well-defined</source>
        <translation>피사체를 뚜렷하게</translation>
    </message>
    <message>
        <source>Resort to manual service</source>
        <translation>수동 서비스 이용</translation>
    </message>
    <message>
        <source>Switch between different modes for optimal cutouts.</source>
        <translation>여러 모드를 바꿔 가며 최적의 누끼를 얻으세요.</translation>
    </message>
    <message>
        <source>Select the area to erase/restore with an appropriate tool.</source>
        <translation>알맞은 도구로 지우거나 복원할 영역을 선택하세요.</translation>
    </message>
    <message>
        <source>Crop image to delete unwanted part first.</source>
        <translation>먼저 이미지를 잘라 불필요한 부분을 없애세요.</translation>
    </message>
    <message>
        <source>Share your needs with our Manual Service and get a solution.</source>
        <translation>수동 서비스에 요청을 남기고 해결책을 받아 보세요.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>Image_bg_edit_wd</name>
    <message>
        <source> How to get the best result?</source>
        <translation> 최상의 결과를 얻으려면?</translation>
    </message>
    <message>
        <source>Wanna optimal result? &lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;1&quot;&gt;Try another AI mode&lt;/a&gt; to get the best result.</source>
        <translation>더 좋은 결과를 원하세요? &lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;1&quot;&gt;다른 AI 모드를 사용해&lt;/a&gt; 최상의 결과를 얻으세요.</translation>
    </message>
    <message>
        <source>Need a further refinement? Go to the &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;2&quot;&gt; Erase &amp; Restore tool&lt;/a&gt;.</source>
        <translation>더 다듬어야 하나요? &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;2&quot;&gt; 지우기 및 복원 도구&lt;/a&gt;로 이동하세요.</translation>
    </message>
    <message>
        <source>Still far from your expectation? Share your needs to our &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;3&quot;&gt; Manual Service&lt;/a&gt;.</source>
        <translation>아직 기대에 못 미치나요? &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;3&quot;&gt; 수동 서비스&lt;/a&gt;에 요청을 남겨 주세요.</translation>
    </message>
    <message>
        <source>Want to optimize image cutout effect? &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;batch&quot;&gt; Switch to Mode II&lt;/a&gt;.</source>
        <translation>누끼 효과를 개선하고 싶나요? &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;batch&quot;&gt; 모드 II로 전환&lt;/a&gt;하세요.</translation>
    </message>
</context>
<context>
    <name>Keyboard_wd</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>빠른 작업</translation>
    </message>
    <message>
        <source>Touchpad Gestures</source>
        <translation>터치패드 제스처</translation>
    </message>
    <message>
        <source>Erase/Keep:</source>
        <translation>지우기/유지:</translation>
    </message>
    <message>
        <source>Double-tap and swipe with 2 fingers</source>
        <translation>두 손가락으로 두 번 탭한 뒤 밀기</translation>
    </message>
    <message>
        <source>Zoom in/out:</source>
        <translation>확대/축소:</translation>
    </message>
    <message>
        <source>Spread/pinch with 2 fingers</source>
        <translation>두 손가락으로 벌리기/오므리기</translation>
    </message>
    <message>
        <source>Move subject:</source>
        <translation>피사체 이동:</translation>
    </message>
    <message>
        <source>Hold and drag with 1 finger</source>
        <translation>한 손가락으로 누른 채 끌기</translation>
    </message>
    <message>
        <source>Move canva:</source>
        <translation>캔버스 이동:</translation>
    </message>
    <message>
        <source>Hold and drag with 2 fingers</source>
        <translation>두 손가락으로 누른 채 끌기</translation>
    </message>
    <message>
        <source>Ctrl + scroll up/down</source>
        <translation>Ctrl + 위/아래로 스크롤</translation>
    </message>
    <message>
        <source>Move horizontally:</source>
        <translation>가로로 이동:</translation>
    </message>
    <message>
        <source>Shift + scroll up/down</source>
        <translation>Shift + 위/아래로 스크롤</translation>
    </message>
    <message>
        <source>Drag canvas:</source>
        <translation>캔버스 끌기:</translation>
    </message>
    <message>
        <source>Spacebar + left click</source>
        <translation>스페이스바 + 왼쪽 클릭</translation>
    </message>
</context>
</TS>
