<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change Password</source>
        <translation>パスワードを変更</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>現在のパスワード</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>現在のパスワードを入力</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新しいパスワード</translation>
    </message>
    <message>
        <source>New password (6-18 characters)</source>
        <translation>新しいパスワード（6〜18文字）</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>新しいパスワード（確認）</translation>
    </message>
    <message>
        <source>Please confirm your new password</source>
        <translation>新しいパスワードをもう一度入力してください</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>パスワードをお忘れですか？</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>パスワードの変更</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>パスワードを入力してください。</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>パスワードは6〜18文字にしてください。</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>パスワードが一致しません。</translation>
    </message>
    <message>
        <source>Password changed successfully.</source>
        <translation>パスワードを変更しました。</translation>
    </message>
    <message>
        <source>Current password is incorrect.</source>
        <translation>現在のパスワードが正しくありません。</translation>
    </message>
    <message>
        <source>The password could not be changed: the service failed. Please try again.</source>
        <translation>パスワードを変更できませんでした：サービスでエラーが発生しました。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forgot Password</source>
        <translation>パスワードをお忘れの場合</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>ご安心ください。パスワード再設定用のメールをお送りします。</translation>
    </message>
    <message>
        <source>Please enter your registered email</source>
        <translation>登録済みのメールアドレスを入力</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>このメールアドレスは登録されていません。</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>メールを送信</translation>
    </message>
    <message>
        <source>Back to Login </source>
        <translation>ログインに戻る</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>メールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>メールアドレスが無効です。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Send frequently! Please wait for 10 minutes before you try again.</source>
        <translation>送信回数が多すぎます。10分待ってから再度お試しください。</translation>
    </message>
    <message>
        <source>Email is not registered. Please sign up first.</source>
        <translation>このメールアドレスは登録されていません。先に新規登録してください。</translation>
    </message>
    <message>
        <source>Email sent. Check it in your inbox.</source>
        <translation>メールを送信しました。受信トレイをご確認ください。</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>ネットワークエラーです。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Log in</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Email is not registered. Please sign up first.</source>
        <translation>このメールアドレスは登録されていません。先に新規登録してください。</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>パスワードは6〜18文字にしてください。</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>パスワードを保存</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>パスワードをお忘れですか？</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Don&apos;t have an account? &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Sign up.&lt;/a&gt; </source>
        <translation>アカウントをお持ちでないですか？ &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;新規登録&lt;/a&gt; </translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>メールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>メールアドレスが無効です。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>パスワードを入力してください。</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>ネットワークエラーです。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Incorrect email address or password.</source>
        <translation>メールアドレスまたはパスワードが正しくありません。</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>新規登録</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>メールアドレスが無効です。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Password (6-18 characters)</source>
        <translation>パスワード（6〜18文字）</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>パスワードは6〜18文字にしてください。</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>登録する</translation>
    </message>
    <message>
        <source>Already have an account?  &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Log in.&lt;/a&gt; </source>
        <translation>アカウントをお持ちですか？ &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;ログイン&lt;/a&gt; </translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>メールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>パスワードを入力してください。</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>ネットワークエラーです。もう一度お試しください。</translation>
    </message>
    <message>
        <source>An account with this email address already exists.</source>
        <translation>このメールアドレスのアカウントはすでに存在します。</translation>
    </message>
</context>
<context>
    <name>UcWindow</name>
    <message>
        <source>Account Center</source>
        <translation>アカウントセンター</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>パスワードを変更</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>ログアウト</translation>
    </message>
</context>
</TS>
