<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>Contraseña actual</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Introduce tu contraseña actual</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>New password (6-18 characters)</source>
        <translation>Nueva contraseña (6-18 caracteres)</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Confirmar nueva contraseña</translation>
    </message>
    <message>
        <source>Please confirm your new password</source>
        <translation>Confirma tu nueva contraseña</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>¿Olvidaste la contraseña?</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Introduce tu contraseña.</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>La contraseña debe tener entre 6 y 18 caracteres.</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>Las contraseñas no coinciden.</translation>
    </message>
    <message>
        <source>Password changed successfully.</source>
        <translation>Contraseña cambiada correctamente.</translation>
    </message>
    <message>
        <source>Current password is incorrect.</source>
        <translation>La contraseña actual es incorrecta.</translation>
    </message>
    <message>
        <source>The password could not be changed: the service failed. Please try again.</source>
        <translation>No se pudo cambiar la contraseña: el servicio ha fallado. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forgot Password</source>
        <translation>Contraseña olvidada</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>No te preocupes. Te enviaremos un correo para ayudarte a restablecer la contraseña.</translation>
    </message>
    <message>
        <source>Please enter your registered email</source>
        <translation>Introduce tu correo registrado</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>El correo no está registrado.</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Enviar correo</translation>
    </message>
    <message>
        <source>Back to Login </source>
        <translation>Volver a iniciar sesión</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Introduce tu correo electrónico.</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>Correo no válido, inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Send frequently! Please wait for 10 minutes before you try again.</source>
        <translation>¡Demasiados envíos! Espera 10 minutos antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>Email is not registered. Please sign up first.</source>
        <translation>El correo no está registrado. Regístrate primero.</translation>
    </message>
    <message>
        <source>Email sent. Check it in your inbox.</source>
        <translation>Correo enviado. Revisa tu bandeja de entrada.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Error de red. Inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Log in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Email is not registered. Please sign up first.</source>
        <translation>El correo no está registrado. Regístrate primero.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>La contraseña debe tener entre 6 y 18 caracteres.</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Recordar contraseña</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>¿Olvidaste la contraseña?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Don&apos;t have an account? &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Sign up.&lt;/a&gt; </source>
        <translation>¿No tienes una cuenta?  &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Regístrate.&lt;/a&gt; </translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Introduce tu correo electrónico.</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>Correo no válido, inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Introduce tu contraseña.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Error de red. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Incorrect email address or password.</source>
        <translation>Correo electrónico o contraseña incorrectos.</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>Registrarse</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>Correo no válido, inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Password (6-18 characters)</source>
        <translation>Contraseña (6-18 caracteres)</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>La contraseña debe tener entre 6 y 18 caracteres.</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Registrarse</translation>
    </message>
    <message>
        <source>Already have an account?  &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Log in.&lt;/a&gt; </source>
        <translation>¿Ya tienes una cuenta?  &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Inicia sesión.&lt;/a&gt; </translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Introduce tu correo electrónico.</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Introduce tu contraseña.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Error de red. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>An account with this email address already exists.</source>
        <translation>Ya existe una cuenta con este correo electrónico.</translation>
    </message>
</context>
<context>
    <name>UcWindow</name>
    <message>
        <source>Account Center</source>
        <translation>Centro de cuenta</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
</context>
</TS>
