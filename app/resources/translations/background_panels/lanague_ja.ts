<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>PhotoListItem</name>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
</context>
<context>
    <name>StdPlainTxtSearchWd</name>
    <message>
        <source>Custom Background</source>
        <translation>カスタム背景</translation>
    </message>
    <message>
        <source>Describe your background</source>
        <translation>背景を説明してください</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Generate More</source>
        <translation>さらに生成</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>もう一度試す</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>ネットワークエラー</translation>
    </message>
    <message>
        <source>Describe the scene you want in a few words, and AI will paint two new backgrounds for your image with each press.</source>
        <translation>欲しいシーンを短い言葉で入力すると、押すたびにAIが画像用の新しい背景を2枚描きます。</translation>
    </message>
</context>
<context>
    <name>image_bg_change_wd</name>
    <message>
        <source>Search Backgrounds</source>
        <translation>背景を検索</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>No related backgrounds yet</source>
        <translation>関連する背景はまだありません</translation>
    </message>
    <message>
        <source>Rate this result:</source>
        <translation>この結果を評価:</translation>
    </message>
    <message>
        <source>Currently no results found</source>
        <translation>現在、結果が見つかりません</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>The search failed. Please search again.</source>
        <translation>検索に失敗しました。もう一度検索してください。</translation>
    </message>
</context>
</TS>
