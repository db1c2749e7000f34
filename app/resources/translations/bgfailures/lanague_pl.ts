<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Sorry, no person or gesture was detected. Please choose another photo.</source>
        <translation>Niestety nie wykryto osoby ani gestu. Wybierz inne zdjęcie.</translation>
    </message>
    <message>
        <source>Sorry, no vehicle was detected. Please choose another photo.</source>
        <translation>Niestety nie wykryto pojazdu. Wybierz inne zdjęcie.</translation>
    </message>
    <message>
        <source>Sorry, no product was detected. Please choose another photo.</source>
        <translation>Niestety nie wykryto produktu. Wybierz inne zdjęcie.</translation>
    </message>
    <message>
        <source>Sorry, no text, logo, or graphics was detected. Please choose another photo.</source>
        <translation>Niestety nie wykryto tekstu, logo ani grafiki. Wybierz inne zdjęcie.</translation>
    </message>
    <message>
        <source>Sorry, no furniture was detected. Please choose another photo.</source>
        <translation>Niestety nie wykryto mebli. Wybierz inne zdjęcie.</translation>
    </message>
    <message>
        <source>Sorry, no garment was detected. Please choose another photo.</source>
        <translation>Niestety nie wykryto odzieży. Wybierz inne zdjęcie.</translation>
    </message>
    <message>
        <source>Sorry, no food was detected. Please choose another photo.</source>
        <translation>Niestety nie wykryto jedzenia. Wybierz inne zdjęcie.</translation>
    </message>
    <message>
        <source>Sorry, no animal was detected. Please choose another photo.</source>
        <translation>Niestety nie wykryto zwierzęcia. Wybierz inne zdjęcie.</translation>
    </message>
    <message>
        <source>Sorry, no valid content was detected. Please choose another photo.</source>
        <translation>Niestety nie wykryto prawidłowej treści. Wybierz inne zdjęcie.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Zgłoś</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Submission successful. We have received your feedback.</source>
        <translation>Wysłano. Otrzymaliśmy Twoją opinię.</translation>
    </message>
    <message>
        <source>Submission failed. Please check your network and try again.</source>
        <translation>Nie udało się wysłać. Sprawdź połączenie sieciowe i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>You have successfully logged in, please click the report button again.</source>
        <translation>Zalogowano. Kliknij ponownie przycisk Zgłoś.</translation>
    </message>
    <message>
        <source>The service failed (error %1)</source>
        <translation>Usługa nie powiodła się (błąd %1)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Network Error</source>
        <translation>Błąd sieci</translation>
    </message>
</context>
</TS>
