<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change Password</source>
        <translation>Zmień hasło</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>Obecne hasło</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Wpisz obecne hasło</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nowe hasło</translation>
    </message>
    <message>
        <source>New password (6-18 characters)</source>
        <translation>Nowe hasło (6–18 znaków)</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Potwierdź nowe hasło</translation>
    </message>
    <message>
        <source>Please confirm your new password</source>
        <translation>Potwierdź nowe hasło</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Nie pamiętasz hasła?</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Zatwierdź</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Zmiana hasła</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Wpisz hasło.</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>Hasło musi mieć od 6 do 18 znaków.</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>Hasła nie są zgodne.</translation>
    </message>
    <message>
        <source>Password changed successfully.</source>
        <translation>Hasło zostało zmienione.</translation>
    </message>
    <message>
        <source>Current password is incorrect.</source>
        <translation>Obecne hasło jest nieprawidłowe.</translation>
    </message>
    <message>
        <source>The password could not be changed: the service failed. Please try again.</source>
        <translation>Nie można zmienić hasła: usługa nie powiodła się. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forgot Password</source>
        <translation>Nie pamiętam hasła</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Bez obaw. Wyślemy wiadomość e-mail, która pomoże zresetować hasło.</translation>
    </message>
    <message>
        <source>Please enter your registered email</source>
        <translation>Wpisz zarejestrowany adres e-mail</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>Ten adres e-mail nie jest zarejestrowany.</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Wyślij e-mail</translation>
    </message>
    <message>
        <source>Back to Login </source>
        <translation>Wróć do logowania</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Wpisz adres e-mail.</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>Nieprawidłowy adres e-mail, spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Send frequently! Please wait for 10 minutes before you try again.</source>
        <translation>Zbyt częste wysyłanie! Odczekaj 10 minut i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Email is not registered. Please sign up first.</source>
        <translation>Ten adres e-mail nie jest zarejestrowany. Najpierw się zarejestruj.</translation>
    </message>
    <message>
        <source>Email sent. Check it in your inbox.</source>
        <translation>Wiadomość wysłana. Sprawdź skrzynkę odbiorczą.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Błąd sieci. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Log in</source>
        <translation>Logowanie</translation>
    </message>
    <message>
        <source>Email is not registered. Please sign up first.</source>
        <translation>Ten adres e-mail nie jest zarejestrowany. Najpierw się zarejestruj.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>Hasło musi mieć od 6 do 18 znaków.</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Zapamiętaj hasło</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Nie pamiętasz hasła?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Don&apos;t have an account? &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Sign up.&lt;/a&gt; </source>
        <translation>Nie masz konta?  &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Zarejestruj się.&lt;/a&gt; </translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Wpisz adres e-mail.</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>Nieprawidłowy adres e-mail, spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Wpisz hasło.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Błąd sieci. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Incorrect email address or password.</source>
        <translation>Nieprawidłowy adres e-mail lub hasło.</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>Rejestracja</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>Nieprawidłowy adres e-mail, spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Password (6-18 characters)</source>
        <translation>Hasło (6–18 znaków)</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>Hasło musi mieć od 6 do 18 znaków.</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Zarejestruj się</translation>
    </message>
    <message>
        <source>Already have an account?  &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Log in.&lt;/a&gt; </source>
        <translation>Masz już konto?  &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Zaloguj się.&lt;/a&gt; </translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Wpisz adres e-mail.</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Wpisz hasło.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Błąd sieci. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>An account with this email address already exists.</source>
        <translation>Konto z tym adresem e-mail już istnieje.</translation>
    </message>
</context>
<context>
    <name>UcWindow</name>
    <message>
        <source>Account Center</source>
        <translation>Centrum konta</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Zmień hasło</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Wyloguj się</translation>
    </message>
</context>
</TS>
