<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Sorry, no person or gesture was detected. Please choose another photo.</source>
        <translation>抱歉，未检测到人物或手势，请选择其他照片。</translation>
    </message>
    <message>
        <source>Sorry, no vehicle was detected. Please choose another photo.</source>
        <translation>抱歉，未检测到车辆，请选择其他照片。</translation>
    </message>
    <message>
        <source>Sorry, no product was detected. Please choose another photo.</source>
        <translation>抱歉，未检测到商品，请选择其他照片。</translation>
    </message>
    <message>
        <source>Sorry, no text, logo, or graphics was detected. Please choose another photo.</source>
        <translation>抱歉，未检测到文字、标志或图形，请选择其他照片。</translation>
    </message>
    <message>
        <source>Sorry, no furniture was detected. Please choose another photo.</source>
        <translation>抱歉，未检测到家具，请选择其他照片。</translation>
    </message>
    <message>
        <source>Sorry, no garment was detected. Please choose another photo.</source>
        <translation>抱歉，未检测到服装，请选择其他照片。</translation>
    </message>
    <message>
        <source>Sorry, no food was detected. Please choose another photo.</source>
        <translation>抱歉，未检测到食物，请选择其他照片。</translation>
    </message>
    <message>
        <source>Sorry, no animal was detected. Please choose another photo.</source>
        <translation>抱歉，未检测到动物，请选择其他照片。</translation>
    </message>
    <message>
        <source>Sorry, no valid content was detected. Please choose another photo.</source>
        <translation>抱歉，未检测到有效内容，请选择其他照片。</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Submission successful. We have received your feedback.</source>
        <translation>提交成功，我们已收到您的反馈。</translation>
    </message>
    <message>
        <source>Submission failed. Please check your network and try again.</source>
        <translation>提交失败，请检查网络后重试。</translation>
    </message>
    <message>
        <source>You have successfully logged in, please click the report button again.</source>
        <translation>登录成功，请再次点击反馈按钮。</translation>
    </message>
    <message>
        <source>The service failed (error %1)</source>
        <translation>服务处理失败（错误 %1）</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Network Error</source>
        <translation>网络错误</translation>
    </message>
</context>
</TS>
