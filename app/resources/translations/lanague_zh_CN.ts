<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DetailWindow</name>
    <message>
        <source>Are you sure you want to leave the current page to view the download task?</source>
        <translation>确定要离开当前页面查看下载任务吗？</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>帮助中心</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <source>Your password is not remembered: no secret store (keyring) runs on this desktop.</source>
        <translation>未记住您的密码：此桌面上没有运行密钥存储（密钥环）。</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>帮助与支持</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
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
        <translation>还原</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>帮助中心</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Manual Service</source>
        <translation>人工服务</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>关于我们</translation>
    </message>
    <message>
        <source>The manual service offers a considerate solution for your needs. Do you want to try it?</source>
        <translation>人工服务为您的需求提供贴心的解决方案。是否要试一试？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>The program is still running. Do you want to close it?</source>
        <translation>程序仍在运行。是否要关闭？</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>您有未保存的更改。确定要离开吗？</translation>
    </message>
    <message>
        <source>No web browser could be started. Please open %1 in a browser.</source>
        <translation>无法启动网页浏览器。请在浏览器中打开 %1。</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>加载中</translation>
    </message>
</context>
<context>
    <name>NewLoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>加载中</translation>
    </message>
    <message>
        <source> Boost Speed</source>
        <translation> 加速处理</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>上传中</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>处理中</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>处理中...</translation>
    </message>
    <message>
        <source>File uploading, please wait.</source>
        <translation>文件上传中,请稍候。</translation>
    </message>
    <message>
        <source>If the file is too big, the process will take several minutes. </source>
        <translation>文件过大时,处理需要几分钟。</translation>
    </message>
    <message>
        <source> Speeding up... </source>
        <translation> 加速中... </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Note: Low GPU memory may cause the thumbnail to appear black, but don't worry - the final export will be perfect.</source>
        <translation>注意:GPU 显存不足可能导致缩略图显示为黑色,但最终导出的结果不受影响。</translation>
    </message>
    <message>
        <source>Note: High memory usage is slowing down the export process. Close other programs to speed it up.</source>
        <translation>注意:内存占用过高,导出速度变慢。关闭其他程序可加快速度。</translation>
    </message>
</context>
<context>
    <name>ImageSettingDialog</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>PNG (Bigger file size, transparency is saved)</source>
        <translation>PNG(文件较大,保留透明度)</translation>
    </message>
    <message>
        <source>JPG (Smaller file size, transparency is not saved)</source>
        <translation>JPG(文件较小,不保留透明度)</translation>
    </message>
    <message>
        <source>SVG (No loss of quality, transparency is saved)</source>
        <translation>SVG(无损画质,保留透明度)</translation>
    </message>
    <message>
        <source>BMP (Transparency is not saved)</source>
        <translation>BMP(不保留透明度)</translation>
    </message>
    <message>
        <source>TIFF (Suitable for HD pictures, transparency is saved)</source>
        <translation>TIFF(适合高清图片,保留透明度)</translation>
    </message>
    <message>
        <source>Source File</source>
        <translation>源文件</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>更改文件位置</translation>
    </message>
    <message>
        <source>The specified path does not exist.</source>
        <translation>指定的路径不存在。</translation>
    </message>
</context>
<context>
    <name>video_setting_dialog</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Source File</source>
        <translation>源文件</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>MP4 (High-definition video)</source>
        <translation>MP4(高清视频)</translation>
    </message>
    <message>
        <source>MOV (Best for Apple devices)</source>
        <translation>MOV(最适合 Apple 设备)</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>更改文件位置</translation>
    </message>
    <message>
        <source>The specified path does not exist.</source>
        <translation>指定的路径不存在。</translation>
    </message>
</context>
<context>
    <name>OpenImageUrlWd</name>
    <message>
        <source>Please paste the image URL</source>
        <translation>请粘贴图片网址</translation>
    </message>
    <message>
        <source>Paste only one image URL</source>
        <translation>仅粘贴一个图片网址</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Please paste a web address starting with http:// or https://.</source>
        <translation>请粘贴以 http:// 或 https:// 开头的网址。</translation>
    </message>
</context>
</TS>
