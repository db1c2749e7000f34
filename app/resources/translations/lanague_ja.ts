<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>DetailWindow</name>
    <message>
        <source>Are you sure you want to leave the current page to view the download task?</source>
        <translation>現在のページを離れてダウンロードタスクを表示しますか？</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>ヘルプセンター</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>お問い合わせ</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>ヘルプとサポート</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Language &gt;</source>
        <translation>言語 &gt;</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>ヘルプセンター</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Manual Service</source>
        <translation>手動サービス</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>会社概要</translation>
    </message>
    <message>
        <source>The manual service offers a considerate solution for your needs. Do you want to try it?</source>
        <translation>手動サービスはお客様のニーズに合わせた丁寧な解決策を提供します。試してみますか？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>The program is still running. Do you want to close it?</source>
        <translation>プログラムはまだ実行中です。閉じますか？</translation>
    </message>
</context>
</TS>
