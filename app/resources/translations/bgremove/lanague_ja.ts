<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Batch_add_images_dlg</name>
    <message>
        <source>Selected</source>
        <translation>選択済み</translation>
    </message>
    <message>
        <source>images</source>
        <translation>枚</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Batch Background Changer</source>
        <translation>背景を一括変更</translation>
    </message>
    <message>
        <source>Batch Background Remover</source>
        <translation>背景を一括削除</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>選択</translation>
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
        <source>The file size exceeds 40MB.</source>
        <translation>ファイルサイズが40MBを超えています。</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2 px.</source>
        <translation>画像の解像度は最大 %1 x %2 px です。</translation>
    </message>
</context>
<context>
    <name>ImageBgRemoveHomePage</name>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Batch Background Remover</source>
        <translation>背景を一括削除</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>画像ファイル</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>You can process up to %1 files simultaneously.If you have additional files to upload, please &lt;u&gt;contact us&lt;/u&gt; for assistance.</source>
        <translation>同時に処理できるファイルは最大 %1 件です。さらにファイルをアップロードしたい場合は、&lt;u&gt;お問い合わせ&lt;/u&gt;ください。</translation>
    </message>
</context>
<context>
    <name>Single_remove_bg_home_page</name>
    <message>
        <source>+ Add File</source>
        <translation>+ ファイルを追加</translation>
    </message>
    <message>
        <source>drop a file or paste &lt;a style=&apos;color: #128CF1&apos; href=&quot;#&quot;&gt;URL&lt;/a&gt; (Ctrl+V)</source>
        <translation>ファイルをドロップするか &lt;a style=&apos;color: #128CF1&apos; href=&quot;#&quot;&gt;URL&lt;/a&gt; を貼り付け (Ctrl+V)</translation>
    </message>
    <message>
        <source>Recommendations for better cutout:</source>
        <translation>きれいに切り抜くためのおすすめ:</translation>
    </message>
    <message>
        <source>Image with a subject in focus (Try Selective Cutout function)</source>
        <translation>被写体にピントが合った画像（選択切り抜き機能もお試しください）</translation>
    </message>
    <message>
        <source>Image with a sharp foreground and good lighting (&lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Learn more&gt;&lt;/a&gt;)</source>
        <translation>前景がくっきりして明るい画像（&lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;詳しく見る&gt;&lt;/a&gt;）</translation>
    </message>
    <message>
        <source>Recommendation for better cutout: Image with a subject in focus</source>
        <translation>きれいに切り抜くためのおすすめ: 被写体にピントが合った画像</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: #FFFFFF;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Learn more&gt;&lt;/a&gt;</source>
        <translation>&lt;a style=&apos;color: #FFFFFF;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;詳しく見る&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Remove Background from People</source>
        <translation>人物の背景を削除</translation>
    </message>
    <message>
        <source>Remove Background from Product</source>
        <translation>商品の背景を削除</translation>
    </message>
    <message>
        <source>Remove Background from Logo/Stamp</source>
        <translation>ロゴ/印鑑の背景を削除</translation>
    </message>
    <message>
        <source>Remove Background from Signature</source>
        <translation>署名の背景を削除</translation>
    </message>
    <message>
        <source>Remove Background from Passport/ID Photo</source>
        <translation>証明写真/パスポート写真の背景を削除</translation>
    </message>
    <message>
        <source>Change Image Background</source>
        <translation>画像の背景を変更</translation>
    </message>
    <message>
        <source>Generate Image Background</source>
        <translation>画像の背景を生成</translation>
    </message>
    <message>
        <source>Remove Background from Image</source>
        <translation>画像の背景を削除</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>画像ファイル</translation>
    </message>
    <message>
        <source>Invalid image URL, please use a valid URL.</source>
        <translation>画像のURLが無効です。有効なURLを使用してください。</translation>
    </message>
    <message>
        <source>Failed to download image from URL, please retry or use another one.</source>
        <translation>URLから画像をダウンロードできませんでした。再試行するか別のURLを使用してください。</translation>
    </message>
</context>
</TS>
