<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Sorry, no person or gesture was detected. Please choose another photo.</source>
        <translation>Tyvärr hittades ingen person eller gest. Välj ett annat foto.</translation>
    </message>
    <message>
        <source>Sorry, no vehicle was detected. Please choose another photo.</source>
        <translation>Tyvärr hittades inget fordon. Välj ett annat foto.</translation>
    </message>
    <message>
        <source>Sorry, no product was detected. Please choose another photo.</source>
        <translation>Tyvärr hittades ingen produkt. Välj ett annat foto.</translation>
    </message>
    <message>
        <source>Sorry, no text, logo, or graphics was detected. Please choose another photo.</source>
        <translation>Tyvärr hittades ingen text, logotyp eller grafik. Välj ett annat foto.</translation>
    </message>
    <message>
        <source>Sorry, no furniture was detected. Please choose another photo.</source>
        <translation>Tyvärr hittades inga möbler. Välj ett annat foto.</translation>
    </message>
    <message>
        <source>Sorry, no garment was detected. Please choose another photo.</source>
        <translation>Tyvärr hittades inget plagg. Välj ett annat foto.</translation>
    </message>
    <message>
        <source>Sorry, no food was detected. Please choose another photo.</source>
        <translation>Tyvärr hittades ingen mat. Välj ett annat foto.</translation>
    </message>
    <message>
        <source>Sorry, no animal was detected. Please choose another photo.</source>
        <translation>Tyvärr hittades inget djur. Välj ett annat foto.</translation>
    </message>
    <message>
        <source>Sorry, no valid content was detected. Please choose another photo.</source>
        <translation>Tyvärr hittades inget giltigt innehåll. Välj ett annat foto.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapportera</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Submission successful. We have received your feedback.</source>
        <translation>Skickat. Vi har tagit emot din återkoppling.</translation>
    </message>
    <message>
        <source>Submission failed. Please check your network and try again.</source>
        <translation>Det gick inte att skicka. Kontrollera nätverket och försök igen.</translation>
    </message>
    <message>
        <source>You have successfully logged in, please click the report button again.</source>
        <translation>Du är inloggad. Klicka på Rapportera igen.</translation>
    </message>
    <message>
        <source>The service failed (error %1)</source>
        <translation>Tjänsten misslyckades (fel %1)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Network Error</source>
        <translation>Nätverksfel</translation>
    </message>
</context>
</TS>
