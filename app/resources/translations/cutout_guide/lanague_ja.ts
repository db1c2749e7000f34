<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>GuideOperationWd</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Choose proper AI mode</source>
        <translation>適切なAIモードを選ぶ</translation>
    </message>
    <message>
        <source>Manual refinement</source>
        <translation>手動で仕上げる</translation>
    </message>
    <message>
        <source>Make the subject well-defined</source>
        <translation>被写体をはっきりさせる</translation>
    </message>
    <message>
        <source>Resort to manual service</source>
        <translation>手動サービスを利用する</translation>
    </message>
    <message>
        <source>Switch between different modes for optimal cutouts.</source>
        <translation>モードを切り替えて最適な切り抜きを。</translation>
    </message>
    <message>
        <source>Select the area to erase/restore with an appropriate tool.</source>
        <translation>適切なツールで消去/復元する範囲を選びます。</translation>
    </message>
    <message>
        <source>Crop image to delete unwanted part first.</source>
        <translation>まず画像をトリミングして不要な部分を取り除きます。</translation>
    </message>
    <message>
        <source>Share your needs with our Manual Service and get a solution.</source>
        <translation>手動サービスにご要望を伝えて解決策を得ましょう。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>Image_bg_edit_wd</name>
    <message>
        <source> How to get the best result?</source>
        <translation> 最良の結果を得るには？</translation>
    </message>
    <message>
        <source>Wanna optimal result? &lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;1&quot;&gt;Try another AI mode&lt;/a&gt; to get the best result.</source>
        <translation>もっと良い結果にしたい？&lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;1&quot;&gt;別のAIモードを試して&lt;/a&gt;最良の結果を得ましょう。</translation>
    </message>
    <message>
        <source>Need a further refinement? Go to the &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;2&quot;&gt; Erase &amp; Restore tool&lt;/a&gt;.</source>
        <translation>さらに仕上げますか？&lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;2&quot;&gt; 消去と復元ツール&lt;/a&gt;をお使いください。</translation>
    </message>
    <message>
        <source>Still far from your expectation? Share your needs to our &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;3&quot;&gt; Manual Service&lt;/a&gt;.</source>
        <translation>まだ思いどおりになりませんか？&lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;3&quot;&gt; 手動サービス&lt;/a&gt;にご要望をお伝えください。</translation>
    </message>
    <message>
        <source>Want to optimize image cutout effect? &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;batch&quot;&gt; Switch to Mode II&lt;/a&gt;.</source>
        <translation>切り抜きの仕上がりを良くしたい？&lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;batch&quot;&gt; モードIIに切り替え&lt;/a&gt;ましょう。</translation>
    </message>
</context>
<context>
    <name>Keyboard_wd</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>クイック操作</translation>
    </message>
    <message>
        <source>Touchpad Gestures</source>
        <translation>タッチパッドジェスチャー</translation>
    </message>
    <message>
        <source>Erase/Keep:</source>
        <translation>消去/保持:</translation>
    </message>
    <message>
        <source>Double-tap and swipe with 2 fingers</source>
        <translation>2本指でダブルタップしてスワイプ</translation>
    </message>
    <message>
        <source>Zoom in/out:</source>
        <translation>拡大/縮小:</translation>
    </message>
    <message>
        <source>Spread/pinch with 2 fingers</source>
        <translation>2本指で広げる/つまむ</translation>
    </message>
    <message>
        <source>Move subject:</source>
        <translation>被写体を移動:</translation>
    </message>
    <message>
        <source>Hold and drag with 1 finger</source>
        <translation>1本指で押したままドラッグ</translation>
    </message>
    <message>
        <source>Move canva:</source>
        <translation>キャンバスを移動:</translation>
    </message>
    <message>
        <source>Hold and drag with 2 fingers</source>
        <translation>2本指で押したままドラッグ</translation>
    </message>
    <message>
        <source>Ctrl + scroll up/down</source>
        <translation>Ctrl + 上下スクロール</translation>
    </message>
    <message>
        <source>Move horizontally:</source>
        <translation>横に移動:</translation>
    </message>
    <message>
        <source>Shift + scroll up/down</source>
        <translation>Shift + 上下スクロール</translation>
    </message>
    <message>
        <source>Drag canvas:</source>
        <translation>キャンバスをドラッグ:</translation>
    </message>
    <message>
        <source>Spacebar + left click</source>
        <translation>スペース + 左クリック</translation>
    </message>
</context>
</TS>
