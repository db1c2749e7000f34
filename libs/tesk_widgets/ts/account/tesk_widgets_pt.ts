<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change Password</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>Senha atual</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Digite sua senha atual</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nova senha</translation>
    </message>
    <message>
        <source>New password (6-18 characters)</source>
        <translation>Nova senha (6 a 18 caracteres)</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Confirmar nova senha</translation>
    </message>
    <message>
        <source>Please confirm your new password</source>
        <translation>Confirme sua nova senha</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Esqueceu a senha?</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Digite sua senha.</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>A senha deve ter de 6 a 18 caracteres.</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>As senhas não coincidem.</translation>
    </message>
    <message>
        <source>Password changed successfully.</source>
        <translation>Senha alterada com sucesso.</translation>
    </message>
    <message>
        <source>Current password is incorrect.</source>
        <translation>A senha atual está incorreta.</translation>
    </message>
    <message>
        <source>The password could not be changed: the service failed. Please try again.</source>
        <translation>Não foi possível alterar a senha: o serviço falhou. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forgot Password</source>
        <translation>Esqueci a senha</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Não se preocupe. Enviaremos um e-mail para ajudar você a redefinir sua senha.</translation>
    </message>
    <message>
        <source>Please enter your registered email</source>
        <translation>Digite o e-mail cadastrado</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>O e-mail não está cadastrado.</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Enviar e-mail</translation>
    </message>
    <message>
        <source>Back to Login </source>
        <translation>Voltar ao login</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Digite seu e-mail.</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>E-mail inválido, tente novamente.</translation>
    </message>
    <message>
        <source>Send frequently! Please wait for 10 minutes before you try again.</source>
        <translation>Envios frequentes demais! Aguarde 10 minutos antes de tentar novamente.</translation>
    </message>
    <message>
        <source>Email is not registered. Please sign up first.</source>
        <translation>O e-mail não está cadastrado. Cadastre-se primeiro.</translation>
    </message>
    <message>
        <source>Email sent. Check it in your inbox.</source>
        <translation>E-mail enviado. Verifique sua caixa de entrada.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Erro de rede. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Log in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Email is not registered. Please sign up first.</source>
        <translation>O e-mail não está cadastrado. Cadastre-se primeiro.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>A senha deve ter de 6 a 18 caracteres.</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Lembrar senha</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Esqueceu a senha?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Don&apos;t have an account? &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Sign up.&lt;/a&gt; </source>
        <translation>Não tem uma conta?  &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Cadastre-se.&lt;/a&gt; </translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Digite seu e-mail.</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>E-mail inválido, tente novamente.</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Digite sua senha.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Erro de rede. Tente novamente.</translation>
    </message>
    <message>
        <source>Incorrect email address or password.</source>
        <translation>E-mail ou senha incorretos.</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>Cadastro</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>E-mail inválido, tente novamente.</translation>
    </message>
    <message>
        <source>Password (6-18 characters)</source>
        <translation>Senha (6 a 18 caracteres)</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>A senha deve ter de 6 a 18 caracteres.</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Cadastrar</translation>
    </message>
    <message>
        <source>Already have an account?  &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Log in.&lt;/a&gt; </source>
        <translation>Já tem uma conta?  &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Entrar.&lt;/a&gt; </translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Digite seu e-mail.</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Digite sua senha.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Erro de rede. Tente novamente.</translation>
    </message>
    <message>
        <source>An account with this email address already exists.</source>
        <translation>Já existe uma conta com este e-mail.</translation>
    </message>
</context>
<context>
    <name>UcWindow</name>
    <message>
        <source>Account Center</source>
        <translation>Central da conta</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Sair</translation>
    </message>
</context>
</TS>
