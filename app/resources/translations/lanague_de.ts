<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DetailWindow</name>
    <message>
        <source>Are you sure you want to leave the current page to view the download task?</source>
        <translation>Möchten Sie die aktuelle Seite wirklich verlassen, um die Download-Aufgabe anzusehen?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Hilfezentrum</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Hilfe &amp; Support</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Language &gt;</source>
        <translation>Sprache &gt;</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Hilfezentrum</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Manual Service</source>
        <translation>Manueller Service</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Über uns</translation>
    </message>
    <message>
        <source>The manual service offers a considerate solution for your needs. Do you want to try it?</source>
        <translation>Der manuelle Service bietet eine durchdachte Lösung für Ihre Anforderungen. Möchten Sie ihn ausprobieren?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>The program is still running. Do you want to close it?</source>
        <translation>Das Programm läuft noch. Möchten Sie es schließen?</translation>
    </message>
</context>
</TS>
