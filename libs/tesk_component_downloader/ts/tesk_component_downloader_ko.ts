<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>DownloadGuideWd</name>
    <message>
        <source>Remove TikTok Logo</source>
        <translation>TikTok 로고 제거</translation>
    </message>
    <message>
        <source>Step 1: Copy the link from TikTok</source>
        <translation>1단계: TikTok에서 링크 복사</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step 2: Click &lt;span style=" font-weight:600;"&gt;+ Paste Link &lt;/span&gt;to download TikTok video without watermark&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;2단계: &lt;span style=" font-weight:600;"&gt;+ 링크 붙여넣기 &lt;/span&gt;을 클릭하여 워터마크 없이 TikTok 동영상 다운로드&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style="width:420px"&gt;&lt;p style="margin:0px;"&gt;Step 1: Copy the link from TikTok&lt;/p&gt;&lt;p style="margin-top:20px;"&gt;Step 2: Click &lt;span style=" font-weight:600;"&gt;+ Paste Link &lt;/span&gt;to download TikTok video without watermark&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style="width:420px"&gt;&lt;p style="margin:0px;"&gt;1단계: TikTok에서 링크 복사&lt;/p&gt;&lt;p style="margin-top:20px;"&gt;2단계: &lt;span style=" font-weight:600;"&gt;+ 링크 붙여넣기 &lt;/span&gt;을 클릭하여 워터마크 없이 TikTok 동영상 다운로드&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Download mp4/mp3</source>
        <translation>MP4/MP3 다운로드</translation>
    </message>
    <message>
        <source>Step 1: Copy the link from the audio or video.</source>
        <translation>1단계: 오디오 또는 동영상의 링크를 복사합니다.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step 2: Click &lt;b&gt;+ Paste Link &lt;/b&gt; to download from website.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;2단계: &lt;b&gt;+ 링크 붙여넣기 &lt;/b&gt; 을 클릭하여 웹사이트에서 다운로드합니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Step 2: Click &lt;b&gt;+ Paste Link &lt;/b&gt; to download from website.</source>
        <translation>2단계: &lt;b&gt;+ 링크 붙여넣기 &lt;/b&gt; 을 클릭하여 웹사이트에서 다운로드합니다.</translation>
    </message>
</context>
<context>
    <name>DownloadTip</name>
    <message>
        <source>Download Complete Tips</source>
        <translation>다운로드 완료 알림</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>파일 다운로드가 완료되었습니다.</translation>
    </message>
</context>
<context>
    <name>DownloadTipWithCheck</name>
    <message>
        <source>Download Complete Tips</source>
        <translation>다운로드 완료 알림</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>파일 다운로드가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>확인하기 &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>파일 위치 열기</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>링크 복사</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>브라우저에서 링크 열기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>DownloadedOperateWd</name>
    <message>
        <source>Open File Location</source>
        <translation>파일 위치 열기</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>Items:</source>
        <translation>항목:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>로컬 파일 찾기</translation>
    </message>
    <message>
        <source>We couldn't find a match for "</source>
        <translation>일치하는 항목이 없습니다: "</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>파일이 삭제되었습니다!</translation>
    </message>
</context>
<context>
    <name>DownloaderWd</name>
    <message>
        <source>DownloaderWd</source>
        <translation>다운로더</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>+ Paste Link</source>
        <translation>+ 링크 붙여넣기</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>다운로드 완료</translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation>스마트 모드</translation>
    </message>
    <message>
        <source>The video download from this link is in process. Please paste a new one.</source>
        <translation>이 링크의 동영상은 이미 다운로드 중입니다. 다른 링크를 붙여넣으세요.</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>파일 다운로드가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Task added to download queue.</source>
        <translation>다운로드 대기열에 작업이 추가되었습니다.</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation>다운로드 메뉴</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>다운로드 종료</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>브라우저에서 링크 열기</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>링크 복사</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>모든 작업 지우기</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>LIVE</source>
        <translation>라이브</translation>
    </message>
    <message>
        <source>Report &gt;</source>
        <translation>신고하기 &gt;</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>중지됨</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>다운로드 종료</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>대기열에서 대기 중</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>음악 변환 중</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>동영상 병합 중</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>The connection broke off. Start again to resume.</source>
        <translation>연결이 끊어졌습니다. 다시 시작하면 이어서 받습니다.</translation>
    </message>
    <message>
        <source>The server stopped sending. Start again to resume.</source>
        <translation>서버가 데이터 전송을 멈췄습니다. 다시 시작하면 이어서 받습니다.</translation>
    </message>
    <message>
        <source>The file could not be saved. Is the disk full?</source>
        <translation>파일을 저장할 수 없습니다. 디스크가 가득 찼나요?</translation>
    </message>
    <message>
        <source>The download folder cannot be written to.</source>
        <translation>다운로드 폴더에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The download broke off. Start again to retry.</source>
        <translation>다운로드가 중단되었습니다. 다시 시작하여 재시도하세요.</translation>
    </message>
    <message>
        <source>No video found at this address.</source>
        <translation>이 주소에서 동영상을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>파일 위치:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>모두 시작</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>모두 일시 정지</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>대기열에서 대기 중</translation>
    </message>
    <message>
        <source>Change folder</source>
        <translation>폴더 변경</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>목록을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>음악 변환 중 ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>동영상 병합 중 ...</translation>
    </message>
    <message>
        <source>The download folder no longer exists and cannot be made again.</source>
        <translation>다운로드 폴더가 더 이상 존재하지 않으며 다시 만들 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ParseUrlDialog</name>
    <message>
        <source>Download in Batches</source>
        <translation>일괄 다운로드</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>동영상 URL을 여기에 붙여넣으세요(한 줄에 하나씩).</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>잘못된 URL입니다. 다음과 같은 URL을 복사하세요:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>화질</translation>
    </message>
    <message>
        <source>Download Subtitles if available</source>
        <translation>가능한 경우 자막 다운로드</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
</context>
<context>
    <name>ParseUrlWithoutFormatDialog</name>
    <message>
        <source>Remove Tiktok Logos in Batches</source>
        <translation>TikTok 로고 일괄 제거</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>동영상 URL을 여기에 붙여넣으세요(한 줄에 하나씩).</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>잘못된 URL</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>Paste Tips</source>
        <translation>붙여넣기 도움말</translation>
    </message>
    <message>
        <source>No valid URL detected. </source>
        <translation>유효한 URL이 감지되지 않았습니다.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click "Paste Link" to paste.</source>
        <translation>음악 또는 동영상 링크를 복사한 후 "링크 붙여넣기"를 클릭하여 붙여넣으세요.</translation>
    </message>
    <message>
        <source>Copy a TikTok link, and then click "Paste Link" to download.</source>
        <translation>TikTok 링크를 복사한 후 "링크 붙여넣기"를 클릭하여 다운로드하세요.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The video download from this link is in process. Please paste a new one.</source>
        <translation>이 링크의 동영상은 이미 다운로드 중입니다. 다른 링크를 붙여넣으세요.</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>문제 신고</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>다운로드에 실패하면 문제를 신고해 주세요.</translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>신고 내용은 지원팀에 전송됩니다</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>문제를 자세히 설명해 주세요(최대 1,000자)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>질문을 입력하세요(선택 사항)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>연락받을 이메일 주소를 남겨 주세요</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>이메일 입력(필수)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Email can't be empty.</source>
        <translation>이메일을 입력해야 합니다.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>네트워크 오류입니다. 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>전송 완료</translation>
    </message>
</context>
<context>
    <name>SmartModeDialog</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Smart Mode allows you to download videos with one click. You just need to choose format, quality only one time and the app will apply your settings to all downdloads.</source>
        <translation>스마트 모드를 사용하면 한 번의 클릭으로 동영상을 다운로드할 수 있습니다. 형식과 화질을 한 번만 선택하면 모든 다운로드에 설정이 적용됩니다.</translation>
    </message>
    <message>
        <source>Enable Smart Mode</source>
        <translation>스마트 모드 사용</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>화질</translation>
    </message>
    <message>
        <source>Some videos may not be available in the selected quality. In such cases, the closest  quality will be selected if the selected quality is unavailable.</source>
        <translation>일부 동영상은 선택한 화질로 제공되지 않을 수 있습니다. 이 경우 가장 가까운 화질이 선택됩니다.</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>자막</translation>
    </message>
    <message>
        <source>The original subtitles will be selected if this option is unavailable.</source>
        <translation>이 옵션을 사용할 수 없으면 원본 자막이 선택됩니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>SmartModeWithoutFormatDialog</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Smart Mode allows you to download videos with one click.</source>
        <translation>스마트 모드를 사용하면 한 번의 클릭으로 동영상을 다운로드할 수 있습니다.</translation>
    </message>
    <message>
        <source>Enable Smart Mode</source>
        <translation>스마트 모드 사용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
</TS>