<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Ai_recognition_wd</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Switch AI Modes</source>
        <translation>切換 AI 模式</translation>
    </message>
    <message>
        <source>Mode I</source>
        <translation>模式 I</translation>
    </message>
    <message>
        <source>Mode II</source>
        <translation>模式 II</translation>
    </message>
    <message>
        <source>Remove Mode</source>
        <translation>移除模式</translation>
    </message>
    <message>
        <source>Erase Mode</source>
        <translation>擦除模式</translation>
    </message>
    <message>
        <source>Each AI tool excels with specific images due to unique learning models and training sets. Switch modes for optimal cutouts.</source>
        <translation>每種 AI 工具因學習模型與訓練資料不同，擅長處理的圖片也不同。切換模式以獲得最佳去背效果。</translation>
    </message>
    <message>
        <source>The effects of removing watermarks vary from different modes. In Mode II, the edited area looks smoother.</source>
        <translation>不同模式的去浮水印效果有所差異。模式 II 下，編輯區域看起來更平滑。</translation>
    </message>
</context>
<context>
    <name>Local_Matting_wd</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Selective Cutout</source>
        <translation>局部去背</translation>
    </message>
    <message>
        <source>Start Crop</source>
        <translation>開始裁剪</translation>
    </message>
    <message>
        <source>For precise cutout, crop the specific part of the image you want to keep. The tool will then erase the surrounding background.</source>
        <translation>如需精確去背，請裁剪出想保留的圖片部分，工具隨後會擦除周圍的背景。</translation>
    </message>
</context>
<context>
    <name>Manually_edit_wd</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Erase &amp; Restore</source>
        <translation>擦除與還原</translation>
    </message>
    <message>
        <source>- Erase</source>
        <translation>- 擦除</translation>
    </message>
    <message>
        <source>+ Restore</source>
        <translation>+ 還原</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>畫筆</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圓形</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選取</translation>
    </message>
    <message>
        <source>Brush Size</source>
        <translation>畫筆大小</translation>
    </message>
    <message>
        <source>Auto recognition</source>
        <translation>自動辨識</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Simply draw a few strokes over the items you want to remove or keep (precision is not required), and the tool will recognize and process it automatically.</source>
        <translation>只需在想要移除或保留的物件上隨意畫幾筆（無需精確），工具即可自動辨識並處理。</translation>
    </message>
</context>
</TS>