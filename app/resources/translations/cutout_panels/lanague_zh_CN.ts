<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Ai_recognition_wd</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Switch AI Modes</source>
        <translation>切换 AI 模式</translation>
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
        <translation>每种 AI 工具因学习模型和训练数据不同，擅长处理的图片也不同。切换模式以获得最佳抠图效果。</translation>
    </message>
    <message>
        <source>The effects of removing watermarks vary from different modes. In Mode II, the edited area looks smoother.</source>
        <translation>不同模式的去水印效果有所差异。模式 II 下，编辑区域看起来更平滑。</translation>
    </message>
</context>
<context>
    <name>Local_Matting_wd</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Selective Cutout</source>
        <translation>局部抠图</translation>
    </message>
    <message>
        <source>Start Crop</source>
        <translation>开始裁剪</translation>
    </message>
    <message>
        <source>For precise cutout, crop the specific part of the image you want to keep. The tool will then erase the surrounding background.</source>
        <translation>如需精确抠图，请裁剪出想保留的图片部分，工具随后会擦除周围的背景。</translation>
    </message>
</context>
<context>
    <name>Manually_edit_wd</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Erase &amp; Restore</source>
        <translation>擦除与恢复</translation>
    </message>
    <message>
        <source>- Erase</source>
        <translation>- 擦除</translation>
    </message>
    <message>
        <source>+ Restore</source>
        <translation>+ 恢复</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>画笔</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Brush Size</source>
        <translation>画笔大小</translation>
    </message>
    <message>
        <source>Auto recognition</source>
        <translation>自动识别</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Simply draw a few strokes over the items you want to remove or keep (precision is not required), and the tool will recognize and process it automatically.</source>
        <translation>只需在想要移除或保留的对象上随意画几笔（无需精确），工具即可自动识别并处理。</translation>
    </message>
</context>
</TS>