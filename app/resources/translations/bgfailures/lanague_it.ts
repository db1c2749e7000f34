<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Sorry, no person or gesture was detected. Please choose another photo.</source>
        <translation>Spiacenti, non è stata rilevata alcuna persona o gesto. Scegli un'altra foto.</translation>
    </message>
    <message>
        <source>Sorry, no vehicle was detected. Please choose another photo.</source>
        <translation>Spiacenti, non è stato rilevato alcun veicolo. Scegli un'altra foto.</translation>
    </message>
    <message>
        <source>Sorry, no product was detected. Please choose another photo.</source>
        <translation>Spiacenti, non è stato rilevato alcun prodotto. Scegli un'altra foto.</translation>
    </message>
    <message>
        <source>Sorry, no text, logo, or graphics was detected. Please choose another photo.</source>
        <translation>Spiacenti, non è stato rilevato alcun testo, logo o grafica. Scegli un'altra foto.</translation>
    </message>
    <message>
        <source>Sorry, no furniture was detected. Please choose another photo.</source>
        <translation>Spiacenti, non è stato rilevato alcun mobile. Scegli un'altra foto.</translation>
    </message>
    <message>
        <source>Sorry, no garment was detected. Please choose another photo.</source>
        <translation>Spiacenti, non è stato rilevato alcun capo di abbigliamento. Scegli un'altra foto.</translation>
    </message>
    <message>
        <source>Sorry, no food was detected. Please choose another photo.</source>
        <translation>Spiacenti, non è stato rilevato alcun cibo. Scegli un'altra foto.</translation>
    </message>
    <message>
        <source>Sorry, no animal was detected. Please choose another photo.</source>
        <translation>Spiacenti, non è stato rilevato alcun animale. Scegli un'altra foto.</translation>
    </message>
    <message>
        <source>Sorry, no valid content was detected. Please choose another photo.</source>
        <translation>Spiacenti, non è stato rilevato alcun contenuto valido. Scegli un'altra foto.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Segnala</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Submission successful. We have received your feedback.</source>
        <translation>Invio riuscito. Abbiamo ricevuto il tuo feedback.</translation>
    </message>
    <message>
        <source>Submission failed. Please check your network and try again.</source>
        <translation>Invio non riuscito. Controlla la connessione di rete e riprova.</translation>
    </message>
    <message>
        <source>You have successfully logged in, please click the report button again.</source>
        <translation>Accesso effettuato. Fai di nuovo clic sul pulsante Segnala.</translation>
    </message>
    <message>
        <source>The service failed (error %1)</source>
        <translation>Il servizio non è riuscito (errore %1)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Network Error</source>
        <translation>Errore di rete</translation>
    </message>
</context>
</TS>
