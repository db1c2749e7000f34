<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change Password</source>
        <translation>變更密碼</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>目前密碼</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>請輸入目前密碼</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新密碼</translation>
    </message>
    <message>
        <source>New password (6-18 characters)</source>
        <translation>新密碼（6-18 個字元）</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>確認新密碼</translation>
    </message>
    <message>
        <source>Please confirm your new password</source>
        <translation>請再次輸入新密碼</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>忘記密碼？</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>變更密碼</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>請輸入密碼。</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>密碼長度應為 6-18 個字元。</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>兩次輸入的密碼不一致。</translation>
    </message>
    <message>
        <source>Password changed successfully.</source>
        <translation>密碼已變更成功。</translation>
    </message>
    <message>
        <source>Current password is incorrect.</source>
        <translation>目前密碼不正確。</translation>
    </message>
    <message>
        <source>The password could not be changed: the service failed. Please try again.</source>
        <translation>無法變更密碼：服務失敗，請重試。</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forgot Password</source>
        <translation>忘記密碼</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>別擔心，我們會寄送一封郵件協助您重設密碼。</translation>
    </message>
    <message>
        <source>Please enter your registered email</source>
        <translation>請輸入註冊的電子郵件</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>此電子郵件尚未註冊。</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>寄送郵件</translation>
    </message>
    <message>
        <source>Back to Login </source>
        <translation>返回登入</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>請輸入電子郵件。</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>電子郵件無效，請再試一次。</translation>
    </message>
    <message>
        <source>Send frequently! Please wait for 10 minutes before you try again.</source>
        <translation>寄送過於頻繁！請 10 分鐘後再試。</translation>
    </message>
    <message>
        <source>Email is not registered. Please sign up first.</source>
        <translation>此電子郵件尚未註冊，請先註冊。</translation>
    </message>
    <message>
        <source>Email sent. Check it in your inbox.</source>
        <translation>郵件已寄出，請至收件匣查看。</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>網路錯誤，請再試一次。</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Log in</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Email is not registered. Please sign up first.</source>
        <translation>此電子郵件尚未註冊，請先註冊。</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>密碼長度應為 6-18 個字元。</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>記住密碼</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>忘記密碼？</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Don&apos;t have an account? &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Sign up.&lt;/a&gt; </source>
        <translation>還沒有帳戶？ &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;註冊&lt;/a&gt; </translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>請輸入電子郵件。</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>電子郵件無效，請再試一次。</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>請輸入密碼。</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>網路錯誤，請再試一次。</translation>
    </message>
    <message>
        <source>Incorrect email address or password.</source>
        <translation>電子郵件或密碼錯誤。</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>註冊</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>電子郵件無效，請再試一次。</translation>
    </message>
    <message>
        <source>Password (6-18 characters)</source>
        <translation>密碼（6-18 個字元）</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>密碼長度應為 6-18 個字元。</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>註冊</translation>
    </message>
    <message>
        <source>Already have an account?  &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Log in.&lt;/a&gt; </source>
        <translation>已有帳戶？ &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;登入&lt;/a&gt; </translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>請輸入電子郵件。</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>請輸入密碼。</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>網路錯誤，請再試一次。</translation>
    </message>
    <message>
        <source>An account with this email address already exists.</source>
        <translation>此電子郵件地址已有帳戶。</translation>
    </message>
</context>
<context>
    <name>UcWindow</name>
    <message>
        <source>Account Center</source>
        <translation>帳戶中心</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>變更密碼</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>登出</translation>
    </message>
</context>
</TS>
