<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Select color</source>
        <translation>色を選択</translation>
    </message>
    <message>
        <source>Is the current process working as well as you expected?</source>
        <translation>現在の処理は期待どおりに機能していますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>ディスクの空き容量が足りないため、処理に失敗しました。</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>おめでとうございます！ファイルを書き出しました。</translation>
    </message>
</context>
<context>
    <name>CutoutExport</name>
    <message>
        <source>The picture could not be saved: the folder %1 cannot be written. Choose another output folder in Settings.</source>
        <translation>画像を保存できませんでした：フォルダー %1 に書き込めません。設定で別の出力フォルダーを選択してください。</translation>
    </message>
</context>
</TS>
