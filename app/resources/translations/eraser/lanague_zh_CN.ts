<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ImageBoard</name>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>最多可选择 10 个区域。</translation>
    </message>
</context>
<context>
    <name>ImageBoardClass</name>
    <message>
        <source>ImageBoard</source>
        <translation>ImageBoard</translation>
    </message>
</context>
<context>
    <name>ImagePainterClass</name>
    <message>
        <source>ImagePainter</source>
        <translation>ImagePainter</translation>
    </message>
</context>
<context>
    <name>ImageRemovePage</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
</context>
<context>
    <name>RemoveImageHomePage</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>Erase Watermark from 
Image in Seconds</source>
        <translation>几秒内擦除
图片水印</translation>
    </message>
    <message>
        <source>+ Add file</source>
        <translation>+ 添加文件</translation>
    </message>
    <message>
        <source>or drop a file</source>
        <translation>或拖放文件到此处</translation>
    </message>
    <message>
        <source>Supported formats:</source>
        <translation>支持的格式：</translation>
    </message>
    <message>
        <source>PNG, JPEG, JPG, WebP, TIFF, BMP</source>
        <translation>PNG、JPEG、JPG、WebP、TIFF、BMP</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>图片文件</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
</context>
<context>
    <name>RemoveImageMarkPage</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ 添加文件</translation>
    </message>
    <message>
        <source>AI module</source>
        <translation>AI 模块</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>文字识别</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Brush Size</source>
        <translation>画笔大小</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>擦除</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>画笔</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>① • Use "Brush" to precisely smudge irregular parts.</source>
        <translation>① • 使用“画笔”精确涂抹不规则区域。</translation>
    </message>
    <message>
        <source>     • Use "Rectangle" to quickly cover unwanted areas.</source>
        <translation>     • 使用“矩形”快速框选不需要的区域。</translation>
    </message>
    <message>
        <source>② • Click "Erase" to remove the selected areas.</source>
        <translation>② • 点击“擦除”移除所选区域。</translation>
    </message>
    <message>
        <source>The AI module recognises what you mark and fills it in from its surroundings automatically.</source>
        <translation>AI 模块会识别您标记的内容，并根据周围画面自动填充。</translation>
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
        <source>Compare</source>
        <translation>对比</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>适应窗口</translation>
    </message>
    <message>
        <source>Move Image</source>
        <translation>移动图片</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>不支持该格式。</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>无效文件。</translation>
    </message>
    <message>
        <source>The file size is up to %1MB.</source>
        <translation>文件大小上限为 %1MB。</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2px.</source>
        <translation>图片分辨率上限为 %1 x %2px。</translation>
    </message>
    <message>
        <source>The file size exceeds %1MB.</source>
        <translation>文件大小超过 %1MB。</translation>
    </message>
    <message>
        <source>The file resolution exceeds %1 x %2px.</source>
        <translation>分辨率超过 %1 x %2px。</translation>
    </message>
    <message>
        <source>Network error, please try again.</source>
        <translation>网络错误，请重试。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>磁盘空间不足，处理失败。</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>恭喜！文件已成功导出。</translation>
    </message>
    <message>
        <source>The file could not be written to %1.</source>
        <translation>无法将文件写入 %1。</translation>
    </message>
    <message>
        <source>You have unsaved changes that will be lost if you decide to continue.</source>
        <translation>有未保存的更改，继续操作将会丢失。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>图片文件</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>有未保存的更改，确定要离开吗？</translation>
    </message>
    <message>
        <source>This feature is currently under maintenance.</source>
        <translation>该功能正在维护中。</translation>
    </message>
</context>
</TS>