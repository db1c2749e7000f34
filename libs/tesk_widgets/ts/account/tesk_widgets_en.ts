<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change Password</source>
        <translation>Change Password</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>Current Password</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Enter your current password</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>New Password</translation>
    </message>
    <message>
        <source>New password (6-18 characters)</source>
        <translation>New password (6-18 characters)</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Confirm New Password</translation>
    </message>
    <message>
        <source>Please confirm your new password</source>
        <translation>Please confirm your new password</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Forgot password?</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Please enter your password.</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>The password length should be 6 to 18 characters.</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>The passwords do not match.</translation>
    </message>
    <message>
        <source>Password changed successfully.</source>
        <translation>Password changed successfully.</translation>
    </message>
    <message>
        <source>Current password is incorrect.</source>
        <translation>Current password is incorrect.</translation>
    </message>
    <message>
        <source>The password could not be changed: the service failed. Please try again.</source>
        <translation>The password could not be changed: the service failed. Please try again.</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forgot Password</source>
        <translation>Forgot Password</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Don&apos;t worry. We will send an email to help you reset your password.</translation>
    </message>
    <message>
        <source>Please enter your registered email</source>
        <translation>Please enter your registered email</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>Email is not registered.</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Send Email</translation>
    </message>
    <message>
        <source>Back to Login </source>
        <translation>Back to Login</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Please enter your email.</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>Invalid email, please try again.</translation>
    </message>
    <message>
        <source>Send frequently! Please wait for 10 minutes before you try again.</source>
        <translation>Send frequently! Please wait for 10 minutes before you try again.</translation>
    </message>
    <message>
        <source>Email is not registered. Please sign up first.</source>
        <translation>Email is not registered. Please sign up first.</translation>
    </message>
    <message>
        <source>Email sent. Check it in your inbox.</source>
        <translation>Email sent. Check it in your inbox.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Network error. Please try again.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Log in</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>Email is not registered. Please sign up first.</source>
        <translation>Email is not registered. Please sign up first.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>The password length should be 6 to 18 characters.</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Remember password</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Forgot password?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Don&apos;t have an account? &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Sign up.&lt;/a&gt; </source>
        <translation>Don&apos;t have an account? &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Sign up.&lt;/a&gt; </translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Please enter your email.</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>Invalid email, please try again.</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Please enter your password.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Network error. Please try again.</translation>
    </message>
    <message>
        <source>Incorrect email address or password.</source>
        <translation>Incorrect email address or password.</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>Sign Up</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>Invalid email, please try again.</translation>
    </message>
    <message>
        <source>Password (6-18 characters)</source>
        <translation>Password (6-18 characters)</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>The password length should be 6 to 18 characters.</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Sign up</translation>
    </message>
    <message>
        <source>Already have an account?  &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Log in.&lt;/a&gt; </source>
        <translation>Already have an account?  &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Log in.&lt;/a&gt; </translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Please enter your email.</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Please enter your password.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Network error. Please try again.</translation>
    </message>
    <message>
        <source>An account with this email address already exists.</source>
        <translation>An account with this email address already exists.</translation>
    </message>
</context>
<context>
    <name>UcWindow</name>
    <message>
        <source>Account Center</source>
        <translation>Account Center</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Change Password</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Log out</translation>
    </message>
</context>
</TS>
