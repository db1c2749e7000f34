<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Sorry, no person or gesture was detected. Please choose another photo.</source>
        <translation>Désolé, aucune personne ni aucun geste n'a été détecté. Veuillez choisir une autre photo.</translation>
    </message>
    <message>
        <source>Sorry, no vehicle was detected. Please choose another photo.</source>
        <translation>Désolé, aucun véhicule n'a été détecté. Veuillez choisir une autre photo.</translation>
    </message>
    <message>
        <source>Sorry, no product was detected. Please choose another photo.</source>
        <translation>Désolé, aucun produit n'a été détecté. Veuillez choisir une autre photo.</translation>
    </message>
    <message>
        <source>Sorry, no text, logo, or graphics was detected. Please choose another photo.</source>
        <translation>Désolé, aucun texte, logo ou graphique n'a été détecté. Veuillez choisir une autre photo.</translation>
    </message>
    <message>
        <source>Sorry, no furniture was detected. Please choose another photo.</source>
        <translation>Désolé, aucun meuble n'a été détecté. Veuillez choisir une autre photo.</translation>
    </message>
    <message>
        <source>Sorry, no garment was detected. Please choose another photo.</source>
        <translation>Désolé, aucun vêtement n'a été détecté. Veuillez choisir une autre photo.</translation>
    </message>
    <message>
        <source>Sorry, no food was detected. Please choose another photo.</source>
        <translation>Désolé, aucun aliment n'a été détecté. Veuillez choisir une autre photo.</translation>
    </message>
    <message>
        <source>Sorry, no animal was detected. Please choose another photo.</source>
        <translation>Désolé, aucun animal n'a été détecté. Veuillez choisir une autre photo.</translation>
    </message>
    <message>
        <source>Sorry, no valid content was detected. Please choose another photo.</source>
        <translation>Désolé, aucun contenu valide n'a été détecté. Veuillez choisir une autre photo.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Signaler</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Submission successful. We have received your feedback.</source>
        <translation>Envoi réussi. Nous avons bien reçu votre retour.</translation>
    </message>
    <message>
        <source>Submission failed. Please check your network and try again.</source>
        <translation>Échec de l'envoi. Vérifiez votre connexion réseau et réessayez.</translation>
    </message>
    <message>
        <source>You have successfully logged in, please click the report button again.</source>
        <translation>Vous êtes connecté. Veuillez cliquer à nouveau sur le bouton Signaler.</translation>
    </message>
    <message>
        <source>The service failed (error %1)</source>
        <translation>Le service a échoué (erreur %1)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Network Error</source>
        <translation>Erreur réseau</translation>
    </message>
</context>
</TS>
