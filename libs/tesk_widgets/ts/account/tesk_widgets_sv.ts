<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change Password</source>
        <translation>Byt lösenord</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>Nuvarande lösenord</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Ange ditt nuvarande lösenord</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nytt lösenord</translation>
    </message>
    <message>
        <source>New password (6-18 characters)</source>
        <translation>Nytt lösenord (6–18 tecken)</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Bekräfta nytt lösenord</translation>
    </message>
    <message>
        <source>Please confirm your new password</source>
        <translation>Bekräfta ditt nya lösenord</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Glömt lösenordet?</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Byt lösenord</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Ange ditt lösenord.</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>Lösenordet ska vara 6–18 tecken långt.</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>Lösenorden stämmer inte överens.</translation>
    </message>
    <message>
        <source>Password changed successfully.</source>
        <translation>Lösenordet har ändrats.</translation>
    </message>
    <message>
        <source>Current password is incorrect.</source>
        <translation>Det nuvarande lösenordet är fel.</translation>
    </message>
    <message>
        <source>The password could not be changed: the service failed. Please try again.</source>
        <translation>Lösenordet kunde inte ändras: tjänsten misslyckades. Försök igen.</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forgot Password</source>
        <translation>Glömt lösenordet</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Ingen fara. Vi skickar ett e-postmeddelande som hjälper dig att återställa lösenordet.</translation>
    </message>
    <message>
        <source>Please enter your registered email</source>
        <translation>Ange din registrerade e-postadress</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>E-postadressen är inte registrerad.</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Skicka e-post</translation>
    </message>
    <message>
        <source>Back to Login </source>
        <translation>Tillbaka till inloggning</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Ange din e-postadress.</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>Ogiltig e-postadress, försök igen.</translation>
    </message>
    <message>
        <source>Send frequently! Please wait for 10 minutes before you try again.</source>
        <translation>För många försök! Vänta 10 minuter innan du försöker igen.</translation>
    </message>
    <message>
        <source>Email is not registered. Please sign up first.</source>
        <translation>E-postadressen är inte registrerad. Registrera dig först.</translation>
    </message>
    <message>
        <source>Email sent. Check it in your inbox.</source>
        <translation>E-post skickat. Titta i din inkorg.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Nätverksfel. Försök igen.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Log in</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Email is not registered. Please sign up first.</source>
        <translation>E-postadressen är inte registrerad. Registrera dig först.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>Lösenordet ska vara 6–18 tecken långt.</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Kom ihåg lösenord</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Glömt lösenordet?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Don&apos;t have an account? &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Sign up.&lt;/a&gt; </source>
        <translation>Har du inget konto?  &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Registrera dig.&lt;/a&gt; </translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Ange din e-postadress.</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>Ogiltig e-postadress, försök igen.</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Ange ditt lösenord.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Nätverksfel. Försök igen.</translation>
    </message>
    <message>
        <source>Incorrect email address or password.</source>
        <translation>Fel e-postadress eller lösenord.</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>Registrera dig</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>Ogiltig e-postadress, försök igen.</translation>
    </message>
    <message>
        <source>Password (6-18 characters)</source>
        <translation>Lösenord (6–18 tecken)</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>Lösenordet ska vara 6–18 tecken långt.</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Registrera</translation>
    </message>
    <message>
        <source>Already have an account?  &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Log in.&lt;/a&gt; </source>
        <translation>Har du redan ett konto?  &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Logga in.&lt;/a&gt; </translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Ange din e-postadress.</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Ange ditt lösenord.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Nätverksfel. Försök igen.</translation>
    </message>
    <message>
        <source>An account with this email address already exists.</source>
        <translation>Det finns redan ett konto med den här e-postadressen.</translation>
    </message>
</context>
<context>
    <name>UcWindow</name>
    <message>
        <source>Account Center</source>
        <translation>Kontocenter</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Byt lösenord</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Logga ut</translation>
    </message>
</context>
</TS>
