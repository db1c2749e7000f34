<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change Password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>Password attuale</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Inserisci la password attuale</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>New password (6-18 characters)</source>
        <translation>Nuova password (6-18 caratteri)</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Conferma nuova password</translation>
    </message>
    <message>
        <source>Please confirm your new password</source>
        <translation>Conferma la nuova password</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Inserisci la password.</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>La password deve contenere da 6 a 18 caratteri.</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>Le password non corrispondono.</translation>
    </message>
    <message>
        <source>Password changed successfully.</source>
        <translation>Password modificata correttamente.</translation>
    </message>
    <message>
        <source>Current password is incorrect.</source>
        <translation>La password attuale non è corretta.</translation>
    </message>
    <message>
        <source>The password could not be changed: the service failed. Please try again.</source>
        <translation>Impossibile cambiare la password: il servizio non è riuscito. Riprova.</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forgot Password</source>
        <translation>Password dimenticata</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Niente paura. Ti invieremo un&apos;email per reimpostare la password.</translation>
    </message>
    <message>
        <source>Please enter your registered email</source>
        <translation>Inserisci l&apos;email registrata</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>L&apos;email non è registrata.</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Invia email</translation>
    </message>
    <message>
        <source>Back to Login </source>
        <translation>Torna all&apos;accesso</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Inserisci la tua email.</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>Email non valida, riprova.</translation>
    </message>
    <message>
        <source>Send frequently! Please wait for 10 minutes before you try again.</source>
        <translation>Troppi invii! Attendi 10 minuti prima di riprovare.</translation>
    </message>
    <message>
        <source>Email is not registered. Please sign up first.</source>
        <translation>L&apos;email non è registrata. Registrati prima.</translation>
    </message>
    <message>
        <source>Email sent. Check it in your inbox.</source>
        <translation>Email inviata. Controlla la tua casella di posta.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Errore di rete. Riprova.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Log in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Email is not registered. Please sign up first.</source>
        <translation>L&apos;email non è registrata. Registrati prima.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>La password deve contenere da 6 a 18 caratteri.</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Ricorda password</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Don&apos;t have an account? &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Sign up.&lt;/a&gt; </source>
        <translation>Non hai un account?  &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Registrati.&lt;/a&gt; </translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Inserisci la tua email.</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>Email non valida, riprova.</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Inserisci la password.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Errore di rete. Riprova.</translation>
    </message>
    <message>
        <source>Incorrect email address or password.</source>
        <translation>Indirizzo email o password non corretti.</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>Registrati</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>Email non valida, riprova.</translation>
    </message>
    <message>
        <source>Password (6-18 characters)</source>
        <translation>Password (6-18 caratteri)</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>La password deve contenere da 6 a 18 caratteri.</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Registrati</translation>
    </message>
    <message>
        <source>Already have an account?  &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Log in.&lt;/a&gt; </source>
        <translation>Hai già un account?  &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Accedi.&lt;/a&gt; </translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Inserisci la tua email.</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Inserisci la password.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Errore di rete. Riprova.</translation>
    </message>
    <message>
        <source>An account with this email address already exists.</source>
        <translation>Esiste già un account con questo indirizzo email.</translation>
    </message>
</context>
<context>
    <name>UcWindow</name>
    <message>
        <source>Account Center</source>
        <translation>Centro account</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Esci</translation>
    </message>
</context>
</TS>
