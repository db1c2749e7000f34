<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>DetailWindow</name>
    <message>
        <source>Are you sure you want to leave the current page to view the download task?</source>
        <translation>Vuoi davvero lasciare la pagina corrente per visualizzare l&apos;attività di download?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni su</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centro assistenza</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contattaci</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Guida e supporto</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Language &gt;</source>
        <translation>Lingua &gt;</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centro assistenza</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>Manual Service</source>
        <translation>Servizio manuale</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Chi siamo</translation>
    </message>
    <message>
        <source>The manual service offers a considerate solution for your needs. Do you want to try it?</source>
        <translation>Il servizio manuale offre una soluzione attenta alle tue esigenze. Vuoi provarlo?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>The program is still running. Do you want to close it?</source>
        <translation>Il programma è ancora in esecuzione. Vuoi chiuderlo?</translation>
    </message>
</context>
</TS>
