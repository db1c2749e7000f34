<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ Dodaj plik</translation>
    </message>
    <message>
        <source>images</source>
        <translation>obrazów</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Rozpocznij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Cutout</source>
        <translation>Wycinanie</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Efekt</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Zmień rozmiar</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Eksportuj wszystko</translation>
    </message>
    <message>
        <source>Click on objects on the left to erase or restore them.</source>
        <translation>Kliknij obiekty po lewej stronie, aby je usunąć lub przywrócić.</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>Masz niezapisane zmiany. Czy na pewno chcesz wyjść?</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Pliki obrazów</translation>
    </message>
    <message>
        <source>You have unsaved changes that will be lost if you decide to continue.</source>
        <translation>Masz niezapisane zmiany, które zostaną utracone, jeśli zdecydujesz się kontynuować.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Ten format nie jest obsługiwany.</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Nieprawidłowy plik.</translation>
    </message>
    <message>
        <source>The image file is up to %1 MB.</source>
        <translation>Plik obrazu może mieć maksymalnie %1 MB.</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2 px.</source>
        <translation>Rozdzielczość obrazu może wynosić maksymalnie %1 x %2 px.</translation>
    </message>
    <message>
        <source>Activating the Select function... Please wait.</source>
        <translation>Aktywowanie funkcji Zaznacz... Proszę czekać.</translation>
    </message>
    <message>
        <source>Enabling the Auto recognition function... Please wait.</source>
        <translation>Włączanie automatycznego rozpoznawania... Proszę czekać.</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porównaj</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Dopasuj do okna</translation>
    </message>
    <message>
        <source>Press the Spacebar and click to move canvas</source>
        <translation>Przytrzymaj spację i kliknij, aby przesunąć obszar roboczy</translation>
    </message>
    <message>
        <source>Click here for quick operation instructions.</source>
        <translation>Kliknij tutaj, aby zobaczyć krótką instrukcję obsługi.</translation>
    </message>
    <message>
        <source>Operational Tips</source>
        <translation>Wskazówki obsługi</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Rozumiem</translation>
    </message>
</context>
</TS>
