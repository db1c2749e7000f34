<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DetailWindow</name>
    <message>
        <source>Are you sure you want to leave the current page to view the download task?</source>
        <translation>Are you sure you want to leave the current page to view the download task?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Check For Updates</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Help Center</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contact Us</translation>
    </message>
    <message>
        <source>Your password is not remembered: no secret store (keyring) runs on this desktop.</source>
        <translation>Your password is not remembered: no secret store (keyring) runs on this desktop.</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Help &amp; Support</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Help Center</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>Manual Service</source>
        <translation>Manual Service</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>About Us</translation>
    </message>
    <message>
        <source>The manual service offers a considerate solution for your needs. Do you want to try it?</source>
        <translation>The manual service offers a considerate solution for your needs. Do you want to try it?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>The program is still running. Do you want to close it?</source>
        <translation>The program is still running. Do you want to close it?</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>You have unsaved changes. Are you sure you want to leave?</translation>
    </message>
    <message>
        <source>No web browser could be started. Please open %1 in a browser.</source>
        <translation>No web browser could be started. Please open %1 in a browser.</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
</context>
<context>
    <name>NewLoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source> Boost Speed</source>
        <translation> Boost Speed</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Uploading</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Processing...</translation>
    </message>
    <message>
        <source>File uploading, please wait.</source>
        <translation>File uploading, please wait.</translation>
    </message>
    <message>
        <source>If the file is too big, the process will take several minutes. </source>
        <translation>If the file is too big, the process will take several minutes. </translation>
    </message>
    <message>
        <source> Speeding up... </source>
        <translation> Speeding up... </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Note: Low GPU memory may cause the thumbnail to appear black, but don't worry - the final export will be perfect.</source>
        <translation>Note: Low GPU memory may cause the thumbnail to appear black, but don't worry - the final export will be perfect.</translation>
    </message>
    <message>
        <source>Note: High memory usage is slowing down the export process. Close other programs to speed it up.</source>
        <translation>Note: High memory usage is slowing down the export process. Close other programs to speed it up.</translation>
    </message>
</context>
<context>
    <name>ImageSettingDialog</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>PNG (Bigger file size, transparency is saved)</source>
        <translation>PNG (Bigger file size, transparency is saved)</translation>
    </message>
    <message>
        <source>JPG (Smaller file size, transparency is not saved)</source>
        <translation>JPG (Smaller file size, transparency is not saved)</translation>
    </message>
    <message>
        <source>SVG (No loss of quality, transparency is saved)</source>
        <translation>SVG (No loss of quality, transparency is saved)</translation>
    </message>
    <message>
        <source>BMP (Transparency is not saved)</source>
        <translation>BMP (Transparency is not saved)</translation>
    </message>
    <message>
        <source>TIFF (Suitable for HD pictures, transparency is saved)</source>
        <translation>TIFF (Suitable for HD pictures, transparency is saved)</translation>
    </message>
    <message>
        <source>Source File</source>
        <translation>Source File</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Change file location</translation>
    </message>
    <message>
        <source>The specified path does not exist.</source>
        <translation>The specified path does not exist.</translation>
    </message>
</context>
<context>
    <name>video_setting_dialog</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Source File</source>
        <translation>Source File</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>MP4 (High-definition video)</source>
        <translation>MP4 (High-definition video)</translation>
    </message>
    <message>
        <source>MOV (Best for Apple devices)</source>
        <translation>MOV (Best for Apple devices)</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Change file location</translation>
    </message>
    <message>
        <source>The specified path does not exist.</source>
        <translation>The specified path does not exist.</translation>
    </message>
</context>
<context>
    <name>OpenImageUrlWd</name>
    <message>
        <source>Please paste the image URL</source>
        <translation>Please paste the image URL</translation>
    </message>
    <message>
        <source>Paste only one image URL</source>
        <translation>Paste only one image URL</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>Please paste a web address starting with http:// or https://.</source>
        <translation>Please paste a web address starting with http:// or https://.</translation>
    </message>
</context>
</TS>
