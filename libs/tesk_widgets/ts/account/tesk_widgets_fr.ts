<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change Password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Saisissez votre mot de passe actuel</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>New password (6-18 characters)</source>
        <translation>Nouveau mot de passe (6 à 18 caractères)</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Confirmer le nouveau mot de passe</translation>
    </message>
    <message>
        <source>Please confirm your new password</source>
        <translation>Confirmez votre nouveau mot de passe</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Veuillez saisir votre mot de passe.</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>Le mot de passe doit contenir de 6 à 18 caractères.</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>Les mots de passe ne correspondent pas.</translation>
    </message>
    <message>
        <source>Password changed successfully.</source>
        <translation>Mot de passe modifié avec succès.</translation>
    </message>
    <message>
        <source>Current password is incorrect.</source>
        <translation>Le mot de passe actuel est incorrect.</translation>
    </message>
    <message>
        <source>The password could not be changed: the service failed. Please try again.</source>
        <translation>Le mot de passe n'a pas pu être modifié : le service a échoué. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forgot Password</source>
        <translation>Mot de passe oublié</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Pas d&apos;inquiétude. Nous vous enverrons un e-mail pour réinitialiser votre mot de passe.</translation>
    </message>
    <message>
        <source>Please enter your registered email</source>
        <translation>Saisissez l&apos;adresse e-mail de votre compte</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>Cette adresse e-mail n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Envoyer l&apos;e-mail</translation>
    </message>
    <message>
        <source>Back to Login </source>
        <translation>Retour à la connexion</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Veuillez saisir votre adresse e-mail.</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>Adresse e-mail non valide, veuillez réessayer.</translation>
    </message>
    <message>
        <source>Send frequently! Please wait for 10 minutes before you try again.</source>
        <translation>Envois trop fréquents ! Veuillez patienter 10 minutes avant de réessayer.</translation>
    </message>
    <message>
        <source>Email is not registered. Please sign up first.</source>
        <translation>Cette adresse e-mail n&apos;est pas enregistrée. Veuillez d&apos;abord vous inscrire.</translation>
    </message>
    <message>
        <source>Email sent. Check it in your inbox.</source>
        <translation>E-mail envoyé. Consultez votre boîte de réception.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Erreur réseau. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Log in</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Email is not registered. Please sign up first.</source>
        <translation>Cette adresse e-mail n&apos;est pas enregistrée. Veuillez d&apos;abord vous inscrire.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>Le mot de passe doit contenir de 6 à 18 caractères.</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Mémoriser le mot de passe</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Don&apos;t have an account? &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Sign up.&lt;/a&gt; </source>
        <translation>Pas encore de compte ?  &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;S&apos;inscrire.&lt;/a&gt; </translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Veuillez saisir votre adresse e-mail.</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>Adresse e-mail non valide, veuillez réessayer.</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Veuillez saisir votre mot de passe.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Erreur réseau. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Incorrect email address or password.</source>
        <translation>Adresse e-mail ou mot de passe incorrect.</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>Inscription</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Invalid email, please try again.</source>
        <translation>Adresse e-mail non valide, veuillez réessayer.</translation>
    </message>
    <message>
        <source>Password (6-18 characters)</source>
        <translation>Mot de passe (6 à 18 caractères)</translation>
    </message>
    <message>
        <source>The password length should be 6 to 18 characters.</source>
        <translation>Le mot de passe doit contenir de 6 à 18 caractères.</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>S&apos;inscrire</translation>
    </message>
    <message>
        <source>Already have an account?  &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Log in.&lt;/a&gt; </source>
        <translation>Vous avez déjà un compte ?  &lt;a style=&apos;text-decoration: none; color:#1897FF;&apos; href=&quot;login&quot; &gt;Se connecter.&lt;/a&gt; </translation>
    </message>
    <message>
        <source>Please enter your email.</source>
        <translation>Veuillez saisir votre adresse e-mail.</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Veuillez saisir votre mot de passe.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Erreur réseau. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>An account with this email address already exists.</source>
        <translation>Un compte existe déjà avec cette adresse e-mail.</translation>
    </message>
</context>
<context>
    <name>UcWindow</name>
    <message>
        <source>Account Center</source>
        <translation>Espace compte</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
</context>
</TS>
