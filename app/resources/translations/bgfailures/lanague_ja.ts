<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Sorry, no person or gesture was detected. Please choose another photo.</source>
        <translation>人物またはジェスチャーが検出されませんでした。別の写真を選択してください。</translation>
    </message>
    <message>
        <source>Sorry, no vehicle was detected. Please choose another photo.</source>
        <translation>車両が検出されませんでした。別の写真を選択してください。</translation>
    </message>
    <message>
        <source>Sorry, no product was detected. Please choose another photo.</source>
        <translation>商品が検出されませんでした。別の写真を選択してください。</translation>
    </message>
    <message>
        <source>Sorry, no text, logo, or graphics was detected. Please choose another photo.</source>
        <translation>テキスト、ロゴ、またはグラフィックが検出されませんでした。別の写真を選択してください。</translation>
    </message>
    <message>
        <source>Sorry, no furniture was detected. Please choose another photo.</source>
        <translation>家具が検出されませんでした。別の写真を選択してください。</translation>
    </message>
    <message>
        <source>Sorry, no garment was detected. Please choose another photo.</source>
        <translation>衣類が検出されませんでした。別の写真を選択してください。</translation>
    </message>
    <message>
        <source>Sorry, no food was detected. Please choose another photo.</source>
        <translation>食べ物が検出されませんでした。別の写真を選択してください。</translation>
    </message>
    <message>
        <source>Sorry, no animal was detected. Please choose another photo.</source>
        <translation>動物が検出されませんでした。別の写真を選択してください。</translation>
    </message>
    <message>
        <source>Sorry, no valid content was detected. Please choose another photo.</source>
        <translation>有効な内容が検出されませんでした。別の写真を選択してください。</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>報告</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Submission successful. We have received your feedback.</source>
        <translation>送信しました。フィードバックを受け付けました。</translation>
    </message>
    <message>
        <source>Submission failed. Please check your network and try again.</source>
        <translation>送信できませんでした。ネットワークを確認してもう一度お試しください。</translation>
    </message>
    <message>
        <source>You have successfully logged in, please click the report button again.</source>
        <translation>ログインしました。もう一度報告ボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>The service failed (error %1)</source>
        <translation>サービスでエラーが発生しました（エラー %1）</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Network Error</source>
        <translation>ネットワークエラー</translation>
    </message>
</context>
</TS>
