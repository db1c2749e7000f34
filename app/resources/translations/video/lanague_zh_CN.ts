<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AddHomePage</name>
    <message>
        <source>Video/Image Files</source>
        <translation>视频/图片文件</translation>
    </message>
    <message>
        <source>Add Watermark to Image or Video</source>
        <translation>为图片或视频添加水印</translation>
    </message>
    <message>
        <source>PNG, JPEG, JPG, WebP, TIFF, BMP, MP4, MOV, AVI, MKV</source>
        <translation>PNG, JPEG, JPG, WebP, TIFF, BMP, MP4, MOV, AVI, MKV</translation>
    </message>
</context>
<context>
    <name>ContainerWd</name>
    <message>
        <source>Invalid file.</source>
        <translation>无效的文件。</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>最多只能选择 10 个区域。</translation>
    </message>
</context>
<context>
    <name>EditPropertyPage</name>
    <message>
        <source>Add text</source>
        <translation>添加文字</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>添加图片</translation>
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
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>图片文件</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>无效的文件。</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>不支持该格式。</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>文件已被删除！</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>磁盘空间不足，处理失败。</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>恭喜！文件已成功导出。</translation>
    </message>
</context>
<context>
    <name>ImagePropertyPage</name>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
</context>
<context>
    <name>MPVPlayer</name>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
</context>
<context>
    <name>PlayerWd</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>播放 / 暂停</translation>
    </message>
    <message>
        <source>Backward 5s</source>
        <translation>后退 5 秒</translation>
    </message>
    <message>
        <source>Forward 5s</source>
        <translation>前进 5 秒</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>不支持该格式。</translation>
    </message>
    <message>
        <source>This video could not be read completely. It can still be played, but no watermark can be placed on it or exported.</source>
        <translation>无法完整读取此视频。视频仍可播放，但无法在其上添加水印或导出。</translation>
    </message>
</context>
<context>
    <name>RemoveHomePage</name>
    <message>
        <source>Video Files (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</source>
        <translation>视频文件 (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>不支持该格式。</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>无效的文件。</translation>
    </message>
    <message>
        <source>Erase Watermark from 
Video in 1 Click</source>
        <translation>一键去除
视频水印</translation>
    </message>
    <message>
        <source>MP4, MOV, AVI, MKV</source>
        <translation>MP4, MOV, AVI, MKV</translation>
    </message>
</context>
<context>
    <name>RemoveVideoMarkPage</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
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
        <source>Tool:</source>
        <translation>工具：</translation>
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
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>您有未保存的更改，确定要离开吗？</translation>
    </message>
    <message>
        <source>You have unsaved changes that will be lost if you decide to continue.</source>
        <translation>您有未保存的更改，继续操作将会丢失这些更改。</translation>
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
        <source>Video Files (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</source>
        <translation>视频文件 (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>磁盘空间不足，处理失败。</translation>
    </message>
    <message>
        <source>The video has been deleted!</source>
        <translation>视频已被删除！</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>恭喜！文件已成功导出。</translation>
    </message>
</context>
<context>
    <name>TextPropertyPage</name>
    <message>
        <source>Font:</source>
        <translation>字体：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>对齐：</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>透明度：</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>右对齐</translation>
    </message>
</context>
<context>
    <name>VideoHomePage</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>首页</translation>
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
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
</context>
<context>
    <name>VideoRemovePage</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>无效的文件。</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>不支持该格式。</translation>
    </message>
</context>
<context>
    <name>AddVideoMarkPage</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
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
        <source>Invalid file.</source>
        <translation>无效的文件。</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>不支持该格式。</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>最多只能选择 10 个区域。</translation>
    </message>
    <message>
        <source>You have unsaved changes that will be lost if you decide to continue.</source>
        <translation>您有未保存的更改，继续操作将会丢失这些更改。</translation>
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
        <source>Video/Image Files</source>
        <translation>视频/图片文件</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>您有未保存的更改，确定要离开吗？</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2px.</source>
        <translation>图片分辨率上限为 %1 x %2px。</translation>
    </message>
</context>
<context>
    <name>VideoAddPage</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>ExportLengthCheck</name>
    <message>
        <source>The file has been exported, but it is shorter than the source video (%1 of %2). The source file may be incomplete or damaged.</source>
        <translation>文件已导出，但比源视频短（%1 / %2）。源文件可能不完整或已损坏。</translation>
    </message>
</context>
<context>
    <name>VideoExportFailure</name>
    <message>
        <source>The video cannot be saved: the output folder &quot;%1&quot; cannot be written to.</source>
        <translation>无法保存视频：无法写入输出文件夹“%1”。</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; was moved or removed, so the export was stopped.</source>
        <translation>输出文件夹“%1”已被移动或删除，因此导出已停止。</translation>
    </message>
</context>
<context>
    <name>VideoExportLeave</name>
    <message>
        <source>An export is running. Leaving stops the export, and your unsaved changes will be lost. Are you sure you want to leave?</source>
        <translation>正在导出。离开将停止导出，未保存的更改将会丢失。确定要离开吗？</translation>
    </message>
</context>
</TS>
