<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>更新日期：</translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>檢查更新 &gt;</translation>
    </message>
</context>
<context>
    <name>StdAboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>更新日期：</translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>檢查更新 &gt;</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>不再顯示</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>OpenFolderOrFileDialog</name>
    <message>
        <source>Open Folder</source>
        <translation>打開資料夾</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打開檔案</translation>
    </message>
</context>
<context>
    <name>StdDeleteFileQuestionDialog</name>
    <message>
        <source>Are you sure to delete the selected item?</source>
        <translation>確定要刪除所選項目嗎?</translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation>同時刪除轉換後的檔案</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>OpenResult</name>
    <message>
        <source>No program could be started to open the file. Please open %1 by hand.</source>
        <translation>無法啟動任何程式來開啟該檔案。請手動開啟 %1。</translation>
    </message>
    <message>
        <source>No file manager could be started. Please open the folder %1 by hand.</source>
        <translation>無法啟動檔案管理員。請手動開啟資料夾 %1。</translation>
    </message>
</context>
</TS>
