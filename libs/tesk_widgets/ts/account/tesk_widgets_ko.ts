<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change Password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>현재 비밀번호</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>현재 비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>새 비밀번호</translation>
    </message>
    <message>
        <source>New password (6-18 characters)</source>
        <translation>새 비밀번호(6~18자)</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>새 비밀번호 확인</translation>
    </message>
    <message>
        <source>Please confirm your new password</source>
        <translation>새 비밀번호를 다시 입력하세요</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>비밀번호를 잊으셨나요?</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>비밀번호를 입력해 주세요.</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>비밀번호는 6~18자여야 합니다.</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>비밀번호가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Password changed successfully.</source>
        <translation>비밀번호가 변경되었습니다.</translation>
    </message>
    <message>
        <source>Current password is incorrect.</source>
        <translation>현재 비밀번호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The password could not be changed: the service failed. Please try again.</source>
        <translation>비밀번호를 변경할 수 없습니다: 서비스에 실패했습니다. 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forgot Password</source>
        <translation>비밀번호 찾기</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>걱정하지 마세요. 비밀번호 재설정을 도와드리는 이메일을 보내 드립니다.</translation>
    </message>
    <message>
        <source>Please enter your registered email</source>
        <translation>가입한 이메일을 입력하세요</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>등록되지 않은 이메일입니다.</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>이메일 보내기</translation>
    </message>
    <message>
        <source>Back to Login </source>
        <translation>로그인으로 돌아가기</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>이메일을 입력해 주세요.</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>유효하지 않은 이메일입니다. 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Send frequently! Please wait for 10 minutes before you try again.</source>
        <translation>너무 자주 보냈습니다! 10분 후에 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Email is not registered. Please sign up first.</source>
        <translation>등록되지 않은 이메일입니다. 먼저 가입해 주세요.</translation>
    </message>
    <message>
        <source>Email sent. Check it in your inbox.</source>
        <translation>이메일을 보냈습니다. 받은편지함을 확인해 주세요.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>네트워크 오류입니다. 다시 시도해 주세요.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Log in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Email is not registered. Please sign up first.</source>
        <translation>등록되지 않은 이메일입니다. 먼저 가입해 주세요.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>비밀번호는 6~18자여야 합니다.</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>비밀번호 저장</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>비밀번호를 잊으셨나요?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Don&apos;t have an account? &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Sign up.&lt;/a&gt; </source>
        <translation>계정이 없으신가요?  &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;가입하기&lt;/a&gt; </translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>이메일을 입력해 주세요.</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>유효하지 않은 이메일입니다. 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>비밀번호를 입력해 주세요.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>네트워크 오류입니다. 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Incorrect email address or password.</source>
        <translation>이메일 주소 또는 비밀번호가 올바르지 않습니다.</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>회원가입</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>유효하지 않은 이메일입니다. 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Password (6-18 characters)</source>
        <translation>비밀번호(6~18자)</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>비밀번호는 6~18자여야 합니다.</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>가입하기</translation>
    </message>
    <message>
        <source>Already have an account?  &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Log in.&lt;/a&gt; </source>
        <translation>이미 계정이 있으신가요?  &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;로그인&lt;/a&gt; </translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>이메일을 입력해 주세요.</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>비밀번호를 입력해 주세요.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>네트워크 오류입니다. 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>An account with this email address already exists.</source>
        <translation>이 이메일 주소로 된 계정이 이미 있습니다.</translation>
    </message>
</context>
<context>
    <name>UcWindow</name>
    <message>
        <source>Account Center</source>
        <translation>계정 센터</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
</context>
</TS>
