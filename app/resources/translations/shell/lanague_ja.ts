<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AiGenBg</name>
    <message>
        <source>AiGenBg from Image in Seconds</source>
        <translation>画像からAI背景を数秒で生成</translation>
    </message>
</context>
<context>
    <name>CBriaApi</name>
    <message>
        <source>File does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
</context>
<context>
    <name>CDeepApi</name>
    <message>
        <source>File does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>SOON</source>
        <translation>近日公開</translation>
    </message>
    <message>
        <source>AI Image Enhancer</source>
        <translation>AI画像高画質化</translation>
    </message>
    <message>
        <source>AI Photo Colorizer</source>
        <translation>AI写真カラー化</translation>
    </message>
    <message>
        <source>Add Watermark to Image</source>
        <translation>画像に透かしを追加</translation>
    </message>
    <message>
        <source>Add Watermark to Video</source>
        <translation>動画に透かしを追加</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>今すぐ消去</translation>
    </message>
    <message>
        <source>Erase Unwanted Items</source>
        <translation>不要なものを消去</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>その他のツール</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>People</source>
        <translation>人物</translation>
    </message>
    <message>
        <source>Replace Unwanted Items</source>
        <translation>不要なものを置き換え</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Tiktok Logo Remover</source>
        <translation>TikTokロゴ除去</translation>
    </message>
    <message>
        <source>Video Watermark Remover</source>
        <translation>動画透かし除去</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>透かし</translation>
    </message>
</context>
<context>
    <name>HomePageItemBtn</name>
    <message>
        <source>Start Now</source>
        <translation>今すぐ開始</translation>
    </message>
</context>
<context>
    <name>HomePageMainBtn</name>
    <message>
        <source>Remove Image Background</source>
        <translation>画像の背景を削除</translation>
    </message>
    <message>
        <source>Single Mode</source>
        <translation>シングルモード</translation>
    </message>
</context>
<context>
    <name>HomePageSecondBtn</name>
    <message>
        <source>Change Background</source>
        <translation>背景を変更</translation>
    </message>
</context>
<context>
    <name>ImageNewFunctionDialog</name>
    <message>
        <source>AI Image Enhancer</source>
        <translation>AI画像高画質化</translation>
    </message>
    <message>
        <source>AI Image Extender</source>
        <translation>AI画像拡張</translation>
    </message>
    <message>
        <source>AI Photo Colorizer</source>
        <translation>AI写真カラー化</translation>
    </message>
    <message>
        <source>Blur Background</source>
        <translation>背景をぼかす</translation>
    </message>
    <message>
        <source>Bulk Watermark Eraser</source>
        <translation>一括透かし消去</translation>
    </message>
    <message>
        <source>Exciting new features coming soon!</source>
        <translation>魅力的な新機能がまもなく登場！</translation>
    </message>
    <message>
        <source>Image Compressor</source>
        <translation>画像圧縮</translation>
    </message>
    <message>
        <source>Network error, please check your network connection</source>
        <translation>ネットワークエラーです。ネットワーク接続を確認してください</translation>
    </message>
    <message>
        <source>Share your email for quick contact (optional).</source>
        <translation>迅速な連絡のためにメールアドレスをご記入ください（任意）。</translation>
    </message>
    <message>
        <source>Share your experience or feedback on desired features (optional).</source>
        <translation>ご利用の感想やご希望の機能をお聞かせください（任意）。</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>フィードバックをありがとうございます。</translation>
    </message>
    <message>
        <source>What are your most desired features?</source>
        <translation>最も欲しい機能は何ですか？</translation>
    </message>
</context>
<context>
    <name>ImageOneFeedbackDialog</name>
    <message>
        <source>Cumbersome</source>
        <translation>面倒</translation>
    </message>
    <message>
        <source>Damaged cutout</source>
        <translation>切り抜きが崩れている</translation>
    </message>
    <message>
        <source>Exact as you wish</source>
        <translation>思いどおり</translation>
    </message>
    <message>
        <source>FeedBack</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>How satisfied are you with the final cutout?</source>
        <translation>最終的な切り抜きにどのくらい満足していますか？</translation>
    </message>
    <message>
        <source>How would you describe the operation in Vantorix?</source>
        <translation>Vantorix の操作性はいかがでしたか？</translation>
    </message>
    <message>
        <source>Need helpful instructions</source>
        <translation>わかりやすい説明が必要</translation>
    </message>
    <message>
        <source>Network error, please check your network connection</source>
        <translation>ネットワークエラーです。ネットワーク接続を確認してください</translation>
    </message>
    <message>
        <source>Share any specific issues and suggestions for improvement.</source>
        <translation>具体的な問題や改善のご提案をお聞かせください。</translation>
    </message>
    <message>
        <source>Share your email for quick contact (optional).</source>
        <translation>迅速な連絡のためにメールアドレスをご記入ください（任意）。</translation>
    </message>
    <message>
        <source>Smooth and efficient</source>
        <translation>スムーズで効率的</translation>
    </message>
    <message>
        <source>Specify your problem: (optional)</source>
        <translation>問題の詳細：（任意）</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>フィードバックをありがとうございます。</translation>
    </message>
    <message>
        <source>Unwanted background remained</source>
        <translation>不要な背景が残った</translation>
    </message>
    <message>
        <source>Your valuable feedback helps us improve the app and enhance your experience.</source>
        <translation>貴重なご意見は、アプリとご利用体験の改善に役立てられます。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Processing failed, please send the error information to technical support. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</source>
        <translation>処理に失敗しました。エラー情報をテクニカルサポートに送信してください。&lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Processing failed, please try again or contact &lt;u&gt;technical support&lt;/u&gt;. &lt;font color=&apos;#FF5555&apos;&gt;[Error %1]&lt;/font&gt;</source>
        <translation>処理に失敗しました。もう一度お試しいただくか、&lt;u&gt;テクニカルサポート&lt;/u&gt;にお問い合わせください。&lt;font color=&apos;#FF5555&apos;&gt;[エラー %1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Processing failed, please try again or send the error information to technical support. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</source>
        <translation>処理に失敗しました。もう一度お試しいただくか、エラー情報をテクニカルサポートに送信してください。&lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>RemoveBg</name>
    <message>
        <source>Delete Background for Clothes Image</source>
        <translation>服の画像の背景を削除</translation>
    </message>
    <message>
        <source>Delete Background from Animal Picture Accurately</source>
        <translation>動物写真の背景を正確に削除</translation>
    </message>
    <message>
        <source>Delete Complex Background from Car Image</source>
        <translation>車の画像から複雑な背景を削除</translation>
    </message>
    <message>
        <source>Generate image background</source>
        <translation>画像の背景を生成</translation>
    </message>
    <message>
        <source>Remove Background from Food Photo</source>
        <translation>料理写真の背景を削除</translation>
    </message>
    <message>
        <source>Remove Background from Person Image</source>
        <translation>人物画像の背景を削除</translation>
    </message>
    <message>
        <source>Remove Background from Text and Logos</source>
        <translation>文字やロゴの背景を削除</translation>
    </message>
    <message>
        <source>Remove Product Background in 1 Click</source>
        <translation>1クリックで商品画像の背景を削除</translation>
    </message>
    <message>
        <source>Remove image background</source>
        <translation>画像の背景を削除</translation>
    </message>
    <message>
        <source>Take Background out of Furniture Picture</source>
        <translation>家具写真の背景を削除</translation>
    </message>
</context>
<context>
    <name>RemoveMark</name>
    <message>
        <source>Erase Object from Image in Seconds</source>
        <translation>画像から物体を数秒で消去</translation>
    </message>
    <message>
        <source>Erase People from Image in Seconds</source>
        <translation>画像から人物を数秒で消去</translation>
    </message>
    <message>
        <source>Erase Text from Image in Seconds</source>
        <translation>画像から文字を数秒で消去</translation>
    </message>
    <message>
        <source>Erase Watermark from Image in Seconds</source>
        <translation>画像から透かしを数秒で消去</translation>
    </message>
</context>
<context>
    <name>SettingsWarning</name>
    <message>
        <source>Vantorix cannot write to the folder %1. You can go on working, but your settings will not be kept when the program closes.</source>
        <translation>Vantorix はフォルダー %1 に書き込めません。作業は続けられますが、設定はプログラムを閉じると保持されません。</translation>
    </message>
</context>
<context>
    <name>std_icon_button</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
</context>
<context>
    <name>CrashNotice</name>
    <message>
        <source>I&apos;m so sorry, but the program crashed.</source>
        <translation>申し訳ありません。プログラムがクラッシュしました。</translation>
    </message>
    <message>
        <source>dump file path: %1</source>
        <translation>ダンプファイルのパス: %1</translation>
    </message>
    <message>
        <source>You can Email it to us.</source>
        <translation>メールでお送りいただけます。</translation>
    </message>
</context>
<context>
    <name>LostOutputFolder</name>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The picture is saved in &quot;%2&quot; instead.</source>
        <translation>出力フォルダー「%1」は存在しなくなりました。画像は代わりに「%2」に保存されます。</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The pictures are saved in &quot;%2&quot; instead.</source>
        <translation>出力フォルダー「%1」は存在しなくなりました。画像は代わりに「%2」に保存されます。</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The video is saved in &quot;%2&quot; instead.</source>
        <translation>出力フォルダー「%1」は存在しなくなりました。動画は代わりに「%2」に保存されます。</translation>
    </message>
</context>
</TS>
