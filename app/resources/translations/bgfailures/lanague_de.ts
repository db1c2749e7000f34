<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Sorry, no person or gesture was detected. Please choose another photo.</source>
        <translation>Leider wurde keine Person oder Geste erkannt. Bitte wählen Sie ein anderes Foto.</translation>
    </message>
    <message>
        <source>Sorry, no vehicle was detected. Please choose another photo.</source>
        <translation>Leider wurde kein Fahrzeug erkannt. Bitte wählen Sie ein anderes Foto.</translation>
    </message>
    <message>
        <source>Sorry, no product was detected. Please choose another photo.</source>
        <translation>Leider wurde kein Produkt erkannt. Bitte wählen Sie ein anderes Foto.</translation>
    </message>
    <message>
        <source>Sorry, no text, logo, or graphics was detected. Please choose another photo.</source>
        <translation>Leider wurde kein Text, Logo oder keine Grafik erkannt. Bitte wählen Sie ein anderes Foto.</translation>
    </message>
    <message>
        <source>Sorry, no furniture was detected. Please choose another photo.</source>
        <translation>Leider wurden keine Möbel erkannt. Bitte wählen Sie ein anderes Foto.</translation>
    </message>
    <message>
        <source>Sorry, no garment was detected. Please choose another photo.</source>
        <translation>Leider wurde kein Kleidungsstück erkannt. Bitte wählen Sie ein anderes Foto.</translation>
    </message>
    <message>
        <source>Sorry, no food was detected. Please choose another photo.</source>
        <translation>Leider wurde kein Essen erkannt. Bitte wählen Sie ein anderes Foto.</translation>
    </message>
    <message>
        <source>Sorry, no animal was detected. Please choose another photo.</source>
        <translation>Leider wurde kein Tier erkannt. Bitte wählen Sie ein anderes Foto.</translation>
    </message>
    <message>
        <source>Sorry, no valid content was detected. Please choose another photo.</source>
        <translation>Leider wurde kein gültiger Inhalt erkannt. Bitte wählen Sie ein anderes Foto.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Melden</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Submission successful. We have received your feedback.</source>
        <translation>Erfolgreich gesendet. Wir haben Ihr Feedback erhalten.</translation>
    </message>
    <message>
        <source>Submission failed. Please check your network and try again.</source>
        <translation>Senden fehlgeschlagen. Bitte prüfen Sie Ihre Netzwerkverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>You have successfully logged in, please click the report button again.</source>
        <translation>Sie haben sich erfolgreich angemeldet. Bitte klicken Sie erneut auf „Melden“.</translation>
    </message>
    <message>
        <source>The service failed (error %1)</source>
        <translation>Der Dienst ist fehlgeschlagen (Fehler %1)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Network Error</source>
        <translation>Netzwerkfehler</translation>
    </message>
</context>
</TS>
