<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Aktuelles Passwort eingeben</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>New password (6-18 characters)</source>
        <translation>Neues Passwort (6–18 Zeichen)</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Neues Passwort bestätigen</translation>
    </message>
    <message>
        <source>Please confirm your new password</source>
        <translation>Bitte bestätigen Sie Ihr neues Passwort</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Absenden</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Bitte geben Sie Ihr Passwort ein.</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>Das Passwort muss 6 bis 18 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>Die Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Password changed successfully.</source>
        <translation>Passwort erfolgreich geändert.</translation>
    </message>
    <message>
        <source>Current password is incorrect.</source>
        <translation>Das aktuelle Passwort ist falsch.</translation>
    </message>
    <message>
        <source>The password could not be changed: the service failed. Please try again.</source>
        <translation>Das Passwort konnte nicht geändert werden: Der Dienst ist fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forgot Password</source>
        <translation>Passwort vergessen</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Keine Sorge. Wir senden Ihnen eine E-Mail, mit der Sie Ihr Passwort zurücksetzen können.</translation>
    </message>
    <message>
        <source>Please enter your registered email</source>
        <translation>Registrierte E-Mail-Adresse eingeben</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>Diese E-Mail-Adresse ist nicht registriert.</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source>Back to Login </source>
        <translation>Zurück zur Anmeldung</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Bitte geben Sie Ihre E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>Ungültige E-Mail-Adresse, bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>Send frequently! Please wait for 10 minutes before you try again.</source>
        <translation>Zu viele Anfragen! Bitte warten Sie 10 Minuten, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>Email is not registered. Please sign up first.</source>
        <translation>Diese E-Mail-Adresse ist nicht registriert. Bitte registrieren Sie sich zuerst.</translation>
    </message>
    <message>
        <source>Email sent. Check it in your inbox.</source>
        <translation>E-Mail gesendet. Sehen Sie in Ihrem Posteingang nach.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Netzwerkfehler. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Log in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Email is not registered. Please sign up first.</source>
        <translation>Diese E-Mail-Adresse ist nicht registriert. Bitte registrieren Sie sich zuerst.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>Das Passwort muss 6 bis 18 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Passwort merken</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Don&apos;t have an account? &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Sign up.&lt;/a&gt; </source>
        <translation>Noch kein Konto?  &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Registrieren.&lt;/a&gt; </translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Bitte geben Sie Ihre E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>Ungültige E-Mail-Adresse, bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Bitte geben Sie Ihr Passwort ein.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Netzwerkfehler. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Incorrect email address or password.</source>
        <translation>E-Mail-Adresse oder Passwort ist falsch.</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>Ungültige E-Mail-Adresse, bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>Password (6-18 characters)</source>
        <translation>Passwort (6–18 Zeichen)</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>Das Passwort muss 6 bis 18 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>Already have an account?  &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Log in.&lt;/a&gt; </source>
        <translation>Sie haben bereits ein Konto?  &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Anmelden.&lt;/a&gt; </translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Bitte geben Sie Ihre E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Bitte geben Sie Ihr Passwort ein.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Netzwerkfehler. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>An account with this email address already exists.</source>
        <translation>Für diese E-Mail-Adresse gibt es bereits ein Konto.</translation>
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
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
</context>
</TS>
