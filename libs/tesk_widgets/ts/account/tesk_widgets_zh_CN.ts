<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change Password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>当前密码</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>请输入当前密码</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>New password (6-18 characters)</source>
        <translation>新密码（6-18 个字符）</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>确认新密码</translation>
    </message>
    <message>
        <source>Please confirm your new password</source>
        <translation>请再次输入新密码</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>请输入密码。</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>密码长度应为 6-18 个字符。</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <source>Password changed successfully.</source>
        <translation>密码修改成功。</translation>
    </message>
    <message>
        <source>Current password is incorrect.</source>
        <translation>当前密码不正确。</translation>
    </message>
    <message>
        <source>The password could not be changed: the service failed. Please try again.</source>
        <translation>无法更改密码：服务失败，请重试。</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forgot Password</source>
        <translation>忘记密码</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>别担心，我们会发送一封邮件帮助您重置密码。</translation>
    </message>
    <message>
        <source>Please enter your registered email</source>
        <translation>请输入注册邮箱</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>该邮箱未注册。</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source>Back to Login </source>
        <translation>返回登录</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>请输入邮箱。</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>邮箱格式无效，请重试。</translation>
    </message>
    <message>
        <source>Send frequently! Please wait for 10 minutes before you try again.</source>
        <translation>发送过于频繁！请 10 分钟后再试。</translation>
    </message>
    <message>
        <source>Email is not registered. Please sign up first.</source>
        <translation>该邮箱未注册，请先注册。</translation>
    </message>
    <message>
        <source>Email sent. Check it in your inbox.</source>
        <translation>邮件已发送，请查收。</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>网络错误，请重试。</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Log in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Email is not registered. Please sign up first.</source>
        <translation>该邮箱未注册，请先注册。</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>密码长度应为 6-18 个字符。</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>记住密码</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Don&apos;t have an account? &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Sign up.&lt;/a&gt; </source>
        <translation>还没有账户？ &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;注册&lt;/a&gt; </translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>请输入邮箱。</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>邮箱格式无效，请重试。</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>请输入密码。</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>网络错误，请重试。</translation>
    </message>
    <message>
        <source>Incorrect email address or password.</source>
        <translation>邮箱或密码错误。</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>邮箱格式无效，请重试。</translation>
    </message>
    <message>
        <source>Password (6-18 characters)</source>
        <translation>密码（6-18 个字符）</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>密码长度应为 6-18 个字符。</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>Already have an account?  &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Log in.&lt;/a&gt; </source>
        <translation>已有账户？ &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;登录&lt;/a&gt; </translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>请输入邮箱。</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>请输入密码。</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>网络错误，请重试。</translation>
    </message>
    <message>
        <source>An account with this email address already exists.</source>
        <translation>该邮箱地址已注册账户。</translation>
    </message>
</context>
<context>
    <name>UcWindow</name>
    <message>
        <source>Account Center</source>
        <translation>账户中心</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
</context>
</TS>
