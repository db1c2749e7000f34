<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ImageBoard</name>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>選択できる範囲は最大 10 個です。</translation>
    </message>
</context>
<context>
    <name>ImageBoardClass</name>
    <message>
        <source>ImageBoard</source>
        <translation>ImageBoard</translation>
    </message>
</context>
<context>
    <name>ImagePainterClass</name>
    <message>
        <source>ImagePainter</source>
        <translation>ImagePainter</translation>
    </message>
</context>
<context>
    <name>ImageRemovePage</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>RemoveImageHomePage</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Erase Watermark from 
Image in Seconds</source>
        <translation>画像の透かしを
数秒で消去</translation>
    </message>
    <message>
        <source>+ Add file</source>
        <translation>+ ファイルを追加</translation>
    </message>
    <message>
        <source>or drop a file</source>
        <translation>またはファイルをドロップ</translation>
    </message>
    <message>
        <source>Supported formats:</source>
        <translation>対応形式：</translation>
    </message>
    <message>
        <source>PNG, JPEG, JPG, WebP, TIFF, BMP</source>
        <translation>PNG、JPEG、JPG、WebP、TIFF、BMP</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>画像ファイル</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>ファイルを開く</translation>
    </message>
</context>
<context>
    <name>RemoveImageMarkPage</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ ファイルを追加</translation>
    </message>
    <message>
        <source>AI module</source>
        <translation>AIモジュール</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>文字認識</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Brush Size</source>
        <translation>ブラシサイズ</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>ブラシ</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>① • Use "Brush" to precisely smudge irregular parts.</source>
        <translation>① •「ブラシ」で不規則な部分を正確に塗ります。</translation>
    </message>
    <message>
        <source>     • Use "Rectangle" to quickly cover unwanted areas.</source>
        <translation>     •「矩形」で不要な範囲をすばやく囲みます。</translation>
    </message>
    <message>
        <source>② • Click "Erase" to remove the selected areas.</source>
        <translation>② •「消去」をクリックすると選択範囲が消えます。</translation>
    </message>
    <message>
        <source>The AI module recognises what you mark and fills it in from its surroundings automatically.</source>
        <translation>AIモジュールがマークした部分を認識し、周囲に合わせて自動で埋めます。</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>全体表示</translation>
    </message>
    <message>
        <source>Move Image</source>
        <translation>画像を移動</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>この形式には対応していません。</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>無効なファイルです。</translation>
    </message>
    <message>
        <source>The file size is up to %1MB.</source>
        <translation>ファイルサイズは最大 %1MB です。</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2px.</source>
        <translation>画像の解像度は最大 %1 x %2px です。</translation>
    </message>
    <message>
        <source>The file size exceeds %1MB.</source>
        <translation>ファイルサイズが %1MB を超えています。</translation>
    </message>
    <message>
        <source>The file resolution exceeds %1 x %2px.</source>
        <translation>解像度が %1 x %2px を超えています。</translation>
    </message>
    <message>
        <source>Network error, please try again.</source>
        <translation>ネットワークエラーです。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>ディスクの空き容量が足りないため、処理に失敗しました。</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>おめでとうございます！ファイルを書き出しました。</translation>
    </message>
    <message>
        <source>The file could not be written to %1.</source>
        <translation>%1 にファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>You have unsaved changes that will be lost if you decide to continue.</source>
        <translation>続行すると、保存していない変更は失われます。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>画像ファイル</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>保存していない変更があります。終了してもよろしいですか？</translation>
    </message>
    <message>
        <source>This feature is currently under maintenance.</source>
        <translation>この機能は現在メンテナンス中です。</translation>
    </message>
</context>
</TS>