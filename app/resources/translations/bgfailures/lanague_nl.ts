<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Sorry, no person or gesture was detected. Please choose another photo.</source>
        <translation>Sorry, er is geen persoon of gebaar gedetecteerd. Kies een andere foto.</translation>
    </message>
    <message>
        <source>Sorry, no vehicle was detected. Please choose another photo.</source>
        <translation>Sorry, er is geen voertuig gedetecteerd. Kies een andere foto.</translation>
    </message>
    <message>
        <source>Sorry, no product was detected. Please choose another photo.</source>
        <translation>Sorry, er is geen product gedetecteerd. Kies een andere foto.</translation>
    </message>
    <message>
        <source>Sorry, no text, logo, or graphics was detected. Please choose another photo.</source>
        <translation>Sorry, er is geen tekst, logo of afbeelding gedetecteerd. Kies een andere foto.</translation>
    </message>
    <message>
        <source>Sorry, no furniture was detected. Please choose another photo.</source>
        <translation>Sorry, er zijn geen meubels gedetecteerd. Kies een andere foto.</translation>
    </message>
    <message>
        <source>Sorry, no garment was detected. Please choose another photo.</source>
        <translation>Sorry, er is geen kledingstuk gedetecteerd. Kies een andere foto.</translation>
    </message>
    <message>
        <source>Sorry, no food was detected. Please choose another photo.</source>
        <translation>Sorry, er is geen eten gedetecteerd. Kies een andere foto.</translation>
    </message>
    <message>
        <source>Sorry, no animal was detected. Please choose another photo.</source>
        <translation>Sorry, er is geen dier gedetecteerd. Kies een andere foto.</translation>
    </message>
    <message>
        <source>Sorry, no valid content was detected. Please choose another photo.</source>
        <translation>Sorry, er is geen geldige inhoud gedetecteerd. Kies een andere foto.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Melden</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Submission successful. We have received your feedback.</source>
        <translation>Verzonden. We hebben je feedback ontvangen.</translation>
    </message>
    <message>
        <source>Submission failed. Please check your network and try again.</source>
        <translation>Verzenden mislukt. Controleer je netwerk en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>You have successfully logged in, please click the report button again.</source>
        <translation>Je bent aangemeld. Klik nogmaals op de knop Melden.</translation>
    </message>
    <message>
        <source>The service failed (error %1)</source>
        <translation>De dienst is mislukt (fout %1)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Network Error</source>
        <translation>Netwerkfout</translation>
    </message>
</context>
</TS>
