<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>업데이트 가능</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>A new version %1 is available.</source>
        <translation>새 버전 %1을(를) 사용할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>업데이트를 확인하는 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>업데이트 필요</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>종료하면 %1이(가) 닫히고 업데이트가 중단됩니다. 
정말 종료하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>업데이트 완료</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>최신 상태입니다!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>최신 버전 %1을(를) 사용 중입니다</translation>
    </message>
</context>
<context>
    <name>UpgradeNetFailDlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Unable to check for updates</source>
        <translation>업데이트를 확인할 수 없습니다</translation>
    </message>
    <message>
        <source>Please try again, or you can manually download updates from our website.</source>
        <translation>다시 시도하거나 웹사이트에서 업데이트를 직접 다운로드하세요.</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>여기를 클릭하여 다운로드 &gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>업데이트 다운로드 중</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>사용 가능한 업데이트는 자동으로 다운로드되어 설치됩니다. 웹사이트에서 직접 다운로드할 수도 있습니다.</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>여기를 눌러 다운로드 &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Update Completed</source>
        <translation>업데이트 완료</translation>
    </message>
    <message>
        <source>Downloaded latest version, click &quot;Install Now&quot; to proceed.</source>
        <translation>최신 버전을 다운로드했습니다. 계속하려면 &quot;지금 설치&quot;를 누르세요.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>지금 설치</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>백그라운드에서 실행</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10CloseDlg</name>
    <message>
        <source>Stop Update</source>
        <translation>업데이트 중지</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>업데이트 다운로드 중</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>사용 가능한 업데이트는 자동으로 다운로드되어 설치됩니다. 웹사이트에서 직접 다운로드할 수도 있습니다.</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>여기를 눌러 다운로드 &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Update Completed</source>
        <translation>업데이트 완료</translation>
    </message>
    <message>
        <source>Downloaded latest version, click &quot;Install Now&quot; to proceed.</source>
        <translation>최신 버전을 다운로드했습니다. 계속하려면 &quot;지금 설치&quot;를 누르세요.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>설치</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>종료하면 %1이(가) 닫히고 업데이트가 중단됩니다. 
정말 종료하시겠습니까?</translation>
    </message>
</context>
</TS>
