<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ImageBoard</name>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>Możesz zaznaczyć maksymalnie 10 obszarów.</translation>
    </message>
</context>
<context>
    <name>ImageBoardClass</name>
    <message>
        <source>ImageBoard</source>
        <translation>ImageBoard</translation>
    </message>
</context>
<context>
    <name>ImagePainterClass</name>
    <message>
        <source>ImagePainter</source>
        <translation>ImagePainter</translation>
    </message>
</context>
<context>
    <name>ImageRemovePage</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>RemoveImageHomePage</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Erase Watermark from 
Image in Seconds</source>
        <translation>Usuń znak wodny z 
obrazu w kilka sekund</translation>
    </message>
    <message>
        <source>+ Add file</source>
        <translation>+ Dodaj plik</translation>
    </message>
    <message>
        <source>or drop a file</source>
        <translation>lub upuść plik</translation>
    </message>
    <message>
        <source>Supported formats:</source>
        <translation>Obsługiwane formaty:</translation>
    </message>
    <message>
        <source>PNG, JPEG, JPG, WebP, TIFF, BMP</source>
        <translation>PNG, JPEG, JPG, WebP, TIFF, BMP</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Pliki obrazów</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otwórz plik</translation>
    </message>
</context>
<context>
    <name>RemoveImageMarkPage</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ Dodaj plik</translation>
    </message>
    <message>
        <source>AI module</source>
        <translation>Moduł AI</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Rozpoznawanie tekstu</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Narzędzie</translation>
    </message>
    <message>
        <source>Brush Size</source>
        <translation>Rozmiar pędzla</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Wymaż</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pędzel</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>① • Use "Brush" to precisely smudge irregular parts.</source>
        <translation>① • Użyj „Pędzla”, aby dokładnie zamalować nieregularne fragmenty.</translation>
    </message>
    <message>
        <source>     • Use "Rectangle" to quickly cover unwanted areas.</source>
        <translation>     • Użyj „Prostokąta”, aby szybko zakryć niechciane obszary.</translation>
    </message>
    <message>
        <source>② • Click "Erase" to remove the selected areas.</source>
        <translation>② • Kliknij „Wymaż”, aby usunąć zaznaczone obszary.</translation>
    </message>
    <message>
        <source>The AI module recognises what you mark and fills it in from its surroundings automatically.</source>
        <translation>Moduł AI rozpoznaje zaznaczone miejsca i automatycznie wypełnia je na podstawie otoczenia.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porównaj</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Dopasuj do okna</translation>
    </message>
    <message>
        <source>Move Image</source>
        <translation>Przesuń obraz</translation>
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
        <source>The format is not supported.</source>
        <translation>Ten format nie jest obsługiwany.</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Nieprawidłowy plik.</translation>
    </message>
    <message>
        <source>The file size is up to %1MB.</source>
        <translation>Rozmiar pliku może wynosić maksymalnie %1 MB.</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2px.</source>
        <translation>Rozdzielczość obrazu może wynosić maksymalnie %1 x %2 px.</translation>
    </message>
    <message>
        <source>The file size exceeds %1MB.</source>
        <translation>Plik przekracza %1 MB.</translation>
    </message>
    <message>
        <source>The file resolution exceeds %1 x %2px.</source>
        <translation>Rozdzielczość przekracza %1 x %2 px.</translation>
    </message>
    <message>
        <source>Network error, please try again.</source>
        <translation>Błąd sieci, spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>Operacja nie powiodła się z powodu braku miejsca na dysku.</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>Gratulacje! Plik został wyeksportowany.</translation>
    </message>
    <message>
        <source>The file could not be written to %1.</source>
        <translation>Nie udało się zapisać pliku w %1.</translation>
    </message>
    <message>
        <source>You have unsaved changes that will be lost if you decide to continue.</source>
        <translation>Niezapisane zmiany zostaną utracone, jeśli będziesz kontynuować.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Pliki obrazów</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>Masz niezapisane zmiany. Czy na pewno chcesz wyjść?</translation>
    </message>
    <message>
        <source>This feature is currently under maintenance.</source>
        <translation>Ta funkcja jest obecnie w konserwacji.</translation>
    </message>
</context>
</TS>