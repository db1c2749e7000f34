<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AddHomePage</name>
    <message>
        <source>Video/Image Files</source>
        <translation>動画/画像ファイル</translation>
    </message>
    <message>
        <source>Add Watermark to Image or Video</source>
        <translation>画像や動画に透かしを追加</translation>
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
        <translation>無効なファイルです。</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>選択できる領域は最大10個です。</translation>
    </message>
</context>
<context>
    <name>EditPropertyPage</name>
    <message>
        <source>Add text</source>
        <translation>テキストを追加</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>画像を追加</translation>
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
        <source>Open file</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>画像ファイル</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>無効なファイルです。</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>この形式はサポートされていません。</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>ファイルが削除されています！</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>ディスクの空き容量が不足しているため、処理に失敗しました。</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>おめでとうございます！ファイルの書き出しが完了しました。</translation>
    </message>
</context>
<context>
    <name>ImagePropertyPage</name>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
</context>
<context>
    <name>MPVPlayer</name>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
</context>
<context>
    <name>PlayerWd</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>再生 / 一時停止</translation>
    </message>
    <message>
        <source>Backward 5s</source>
        <translation>5秒戻る</translation>
    </message>
    <message>
        <source>Forward 5s</source>
        <translation>5秒進む</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>この形式はサポートされていません。</translation>
    </message>
    <message>
        <source>This video could not be read completely. It can still be played, but no watermark can be placed on it or exported.</source>
        <translation>この動画を完全に読み込めませんでした。再生はできますが、透かしを配置したりエクスポートしたりすることはできません。</translation>
    </message>
</context>
<context>
    <name>RemoveHomePage</name>
    <message>
        <source>Video Files (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</source>
        <translation>動画ファイル (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>この形式はサポートされていません。</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>無効なファイルです。</translation>
    </message>
    <message>
        <source>Erase Watermark from 
Video in 1 Click</source>
        <translation>ワンクリックで
動画の透かしを消去</translation>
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
        <source>Tool:</source>
        <translation>ツール：</translation>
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
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>保存されていない変更があります。本当に移動しますか？</translation>
    </message>
    <message>
        <source>You have unsaved changes that will be lost if you decide to continue.</source>
        <translation>保存されていない変更があります。続行すると失われます。</translation>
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
        <source>Video Files (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</source>
        <translation>動画ファイル (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>ディスクの空き容量が不足しているため、処理に失敗しました。</translation>
    </message>
    <message>
        <source>The video has been deleted!</source>
        <translation>動画が削除されています！</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>おめでとうございます！ファイルの書き出しが完了しました。</translation>
    </message>
</context>
<context>
    <name>TextPropertyPage</name>
    <message>
        <source>Font:</source>
        <translation>フォント:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>色:</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>配置:</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>透明度:</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>色を選択</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>中央揃え</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>右揃え</translation>
    </message>
</context>
<context>
    <name>VideoHomePage</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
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
        <source>Open file</source>
        <translation>ファイルを開く</translation>
    </message>
</context>
<context>
    <name>VideoRemovePage</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>無効なファイルです。</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>この形式はサポートされていません。</translation>
    </message>
</context>
<context>
    <name>AddVideoMarkPage</name>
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
        <source>Invalid file.</source>
        <translation>無効なファイルです。</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>この形式はサポートされていません。</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>選択できる領域は最大10個です。</translation>
    </message>
    <message>
        <source>You have unsaved changes that will be lost if you decide to continue.</source>
        <translation>保存されていない変更があります。続行すると失われます。</translation>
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
        <source>Video/Image Files</source>
        <translation>動画/画像ファイル</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>保存されていない変更があります。本当に移動しますか？</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2px.</source>
        <translation>画像の解像度は最大 %1 x %2px です。</translation>
    </message>
</context>
<context>
    <name>VideoAddPage</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>ExportLengthCheck</name>
    <message>
        <source>The file has been exported, but it is shorter than the source video (%1 of %2). The source file may be incomplete or damaged.</source>
        <translation>ファイルはエクスポートされましたが、元の動画より短くなっています（%2 のうち %1）。元のファイルが不完全か破損している可能性があります。</translation>
    </message>
</context>
<context>
    <name>VideoExportFailure</name>
    <message>
        <source>The video cannot be saved: the output folder &quot;%1&quot; cannot be written to.</source>
        <translation>動画を保存できません：出力フォルダー「%1」に書き込めません。</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; was moved or removed, so the export was stopped.</source>
        <translation>出力フォルダー「%1」が移動または削除されたため、エクスポートを停止しました。</translation>
    </message>
</context>
<context>
    <name>VideoExportLeave</name>
    <message>
        <source>An export is running. Leaving stops the export, and your unsaved changes will be lost. Are you sure you want to leave?</source>
        <translation>エクスポートの実行中です。移動するとエクスポートは停止し、保存されていない変更は失われます。移動してもよろしいですか？</translation>
    </message>
</context>
</TS>
