<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Ai_recognition_wd</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Switch AI Modes</source>
        <translation>AIモードを切り替え</translation>
    </message>
    <message>
        <source>Mode I</source>
        <translation>モード I</translation>
    </message>
    <message>
        <source>Mode II</source>
        <translation>モード II</translation>
    </message>
    <message>
        <source>Remove Mode</source>
        <translation>除去モード</translation>
    </message>
    <message>
        <source>Erase Mode</source>
        <translation>消去モード</translation>
    </message>
    <message>
        <source>Each AI tool excels with specific images due to unique learning models and training sets. Switch modes for optimal cutouts.</source>
        <translation>AIツールはそれぞれ独自の学習モデルと学習データにより、得意な画像が異なります。モードを切り替えて最適な切り抜きを得ましょう。</translation>
    </message>
    <message>
        <source>The effects of removing watermarks vary from different modes. In Mode II, the edited area looks smoother.</source>
        <translation>透かしの除去効果はモードによって異なります。モード II では編集部分がより自然に仕上がります。</translation>
    </message>
</context>
<context>
    <name>Local_Matting_wd</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Selective Cutout</source>
        <translation>部分切り抜き</translation>
    </message>
    <message>
        <source>Start Crop</source>
        <translation>トリミング開始</translation>
    </message>
    <message>
        <source>For precise cutout, crop the specific part of the image you want to keep. The tool will then erase the surrounding background.</source>
        <translation>正確に切り抜くには、残したい部分をトリミングしてください。その後、周囲の背景が消去されます。</translation>
    </message>
</context>
<context>
    <name>Manually_edit_wd</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Erase &amp; Restore</source>
        <translation>消去と復元</translation>
    </message>
    <message>
        <source>- Erase</source>
        <translation>- 消去</translation>
    </message>
    <message>
        <source>+ Restore</source>
        <translation>+ 復元</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>ブラシ</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>円</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Brush Size</source>
        <translation>ブラシサイズ</translation>
    </message>
    <message>
        <source>Auto recognition</source>
        <translation>自動認識</translation>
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
        <source>Simply draw a few strokes over the items you want to remove or keep (precision is not required), and the tool will recognize and process it automatically.</source>
        <translation>消したい部分や残したい部分を数回なぞるだけで（正確でなくても大丈夫）、ツールが自動で認識して処理します。</translation>
    </message>
</context>
</TS>