<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change Password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>Huidig wachtwoord</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Voer je huidige wachtwoord in</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nieuw wachtwoord</translation>
    </message>
    <message>
        <source>New password (6-18 characters)</source>
        <translation>Nieuw wachtwoord (6-18 tekens)</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Nieuw wachtwoord bevestigen</translation>
    </message>
    <message>
        <source>Please confirm your new password</source>
        <translation>Bevestig je nieuwe wachtwoord</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Wachtwoord vergeten?</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Voer je wachtwoord in.</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>Het wachtwoord moet 6 tot 18 tekens lang zijn.</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>De wachtwoorden komen niet overeen.</translation>
    </message>
    <message>
        <source>Password changed successfully.</source>
        <translation>Wachtwoord gewijzigd.</translation>
    </message>
    <message>
        <source>Current password is incorrect.</source>
        <translation>Het huidige wachtwoord is onjuist.</translation>
    </message>
    <message>
        <source>The password could not be changed: the service failed. Please try again.</source>
        <translation>Het wachtwoord kon niet worden gewijzigd: de dienst is mislukt. Probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forgot Password</source>
        <translation>Wachtwoord vergeten</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Geen zorgen. We sturen je een e-mail waarmee je je wachtwoord opnieuw kunt instellen.</translation>
    </message>
    <message>
        <source>Please enter your registered email</source>
        <translation>Voer je geregistreerde e-mailadres in</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>Dit e-mailadres is niet geregistreerd.</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-mail verzenden</translation>
    </message>
    <message>
        <source>Back to Login </source>
        <translation>Terug naar inloggen</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Voer je e-mailadres in.</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>Ongeldig e-mailadres, probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Send frequently! Please wait for 10 minutes before you try again.</source>
        <translation>Te vaak verzonden! Wacht 10 minuten voordat je het opnieuw probeert.</translation>
    </message>
    <message>
        <source>Email is not registered. Please sign up first.</source>
        <translation>Dit e-mailadres is niet geregistreerd. Registreer je eerst.</translation>
    </message>
    <message>
        <source>Email sent. Check it in your inbox.</source>
        <translation>E-mail verzonden. Kijk in je inbox.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Netwerkfout. Probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Log in</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Email is not registered. Please sign up first.</source>
        <translation>Dit e-mailadres is niet geregistreerd. Registreer je eerst.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>Het wachtwoord moet 6 tot 18 tekens lang zijn.</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Wachtwoord onthouden</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Wachtwoord vergeten?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Don&apos;t have an account? &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Sign up.&lt;/a&gt; </source>
        <translation>Nog geen account?  &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Registreren.&lt;/a&gt; </translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Voer je e-mailadres in.</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>Ongeldig e-mailadres, probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Voer je wachtwoord in.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Netwerkfout. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Incorrect email address or password.</source>
        <translation>Onjuist e-mailadres of wachtwoord.</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>Registreren</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>Ongeldig e-mailadres, probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Password (6-18 characters)</source>
        <translation>Wachtwoord (6-18 tekens)</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>Het wachtwoord moet 6 tot 18 tekens lang zijn.</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Registreren</translation>
    </message>
    <message>
        <source>Already have an account?  &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Log in.&lt;/a&gt; </source>
        <translation>Heb je al een account?  &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Inloggen.&lt;/a&gt; </translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Voer je e-mailadres in.</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Voer je wachtwoord in.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Netwerkfout. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>An account with this email address already exists.</source>
        <translation>Er bestaat al een account met dit e-mailadres.</translation>
    </message>
</context>
<context>
    <name>UcWindow</name>
    <message>
        <source>Account Center</source>
        <translation>Accountcentrum</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Uitloggen</translation>
    </message>
</context>
</TS>
