<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AddHomePage</name>
    <message>
        <source>Video/Image Files</source>
        <translation>Pliki wideo/obrazów</translation>
    </message>
    <message>
        <source>Add Watermark to Image or Video</source>
        <translation>Dodaj znak wodny do obrazu lub wideo</translation>
    </message>
    <message>
        <source>PNG, JPEG, JPG, WebP, TIFF, BMP, MP4, MOV, AVI, MKV</source>
        <translation>PNG, JPEG, JPG, WebP, TIFF, BMP, MP4, MOV, AVI, MKV</translation>
    </message>
</context>
<context>
    <name>ContainerWd</name>
    <message>
        <source>Invalid file.</source>
        <translation>Nieprawidłowy plik.</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>Możesz zaznaczyć maksymalnie 10 obszarów.</translation>
    </message>
</context>
<context>
    <name>EditPropertyPage</name>
    <message>
        <source>Add text</source>
        <translation>Dodaj tekst</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>Dodaj obraz</translation>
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
        <source>Open file</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Pliki obrazów</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Nieprawidłowy plik.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Ten format nie jest obsługiwany.</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>Plik został usunięty!</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>Przetwarzanie nie powiodło się z powodu braku miejsca na dysku.</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>Gratulacje! Plik został wyeksportowany.</translation>
    </message>
</context>
<context>
    <name>ImagePropertyPage</name>
    <message>
        <source>Transparency</source>
        <translation>Przezroczystość</translation>
    </message>
</context>
<context>
    <name>MPVPlayer</name>
    <message>
        <source>Auto</source>
        <translation>Automatycznie</translation>
    </message>
</context>
<context>
    <name>PlayerWd</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Odtwórz / Wstrzymaj</translation>
    </message>
    <message>
        <source>Backward 5s</source>
        <translation>5 s do tyłu</translation>
    </message>
    <message>
        <source>Forward 5s</source>
        <translation>5 s do przodu</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Ten format nie jest obsługiwany.</translation>
    </message>
    <message>
        <source>This video could not be read completely. It can still be played, but no watermark can be placed on it or exported.</source>
        <translation>Nie udało się w pełni odczytać tego wideo. Nadal można je odtworzyć, ale nie można umieścić na nim znaku wodnego ani go wyeksportować.</translation>
    </message>
</context>
<context>
    <name>RemoveHomePage</name>
    <message>
        <source>Video Files (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</source>
        <translation>Pliki wideo (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</translation>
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
        <source>Erase Watermark from 
Video in 1 Click</source>
        <translation>Usuń znak wodny 
z wideo jednym kliknięciem</translation>
    </message>
    <message>
        <source>MP4, MOV, AVI, MKV</source>
        <translation>MP4, MOV, AVI, MKV</translation>
    </message>
</context>
<context>
    <name>RemoveVideoMarkPage</name>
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
        <source>Tool:</source>
        <translation>Narzędzie:</translation>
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
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>Masz niezapisane zmiany. Czy na pewno chcesz wyjść?</translation>
    </message>
    <message>
        <source>You have unsaved changes that will be lost if you decide to continue.</source>
        <translation>Masz niezapisane zmiany, które zostaną utracone, jeśli będziesz kontynuować.</translation>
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
        <source>Video Files (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</source>
        <translation>Pliki wideo (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)</translation>
    </message>
    <message>
        <source>The process failed due to insufficient disk space.</source>
        <translation>Przetwarzanie nie powiodło się z powodu braku miejsca na dysku.</translation>
    </message>
    <message>
        <source>The video has been deleted!</source>
        <translation>Wideo zostało usunięte!</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>Gratulacje! Plik został wyeksportowany.</translation>
    </message>
</context>
<context>
    <name>TextPropertyPage</name>
    <message>
        <source>Font:</source>
        <translation>Czcionka:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kolor:</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Wyrównanie:</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Przezroczystość:</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>Wybierz kolor</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Wyrównaj do lewej</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Wyśrodkuj</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Wyrównaj do prawej</translation>
    </message>
</context>
<context>
    <name>VideoHomePage</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>+ Add file</source>
        <translation>+ Dodaj plik</translation>
    </message>
    <message>
        <source>or drop a file</source>
        <translation>lub upuść plik tutaj</translation>
    </message>
    <message>
        <source>Supported formats:</source>
        <translation>Obsługiwane formaty:</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otwórz plik</translation>
    </message>
</context>
<context>
    <name>VideoRemovePage</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Nieprawidłowy plik.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Ten format nie jest obsługiwany.</translation>
    </message>
</context>
<context>
    <name>AddVideoMarkPage</name>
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
        <source>Invalid file.</source>
        <translation>Nieprawidłowy plik.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Ten format nie jest obsługiwany.</translation>
    </message>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>Możesz zaznaczyć maksymalnie 10 obszarów.</translation>
    </message>
    <message>
        <source>You have unsaved changes that will be lost if you decide to continue.</source>
        <translation>Masz niezapisane zmiany, które zostaną utracone, jeśli będziesz kontynuować.</translation>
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
        <source>Video/Image Files</source>
        <translation>Pliki wideo/obrazów</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>Masz niezapisane zmiany. Czy na pewno chcesz wyjść?</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2px.</source>
        <translation>Rozdzielczość obrazu może wynosić maksymalnie %1 x %2 px.</translation>
    </message>
</context>
<context>
    <name>VideoAddPage</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>ExportLengthCheck</name>
    <message>
        <source>The file has been exported, but it is shorter than the source video (%1 of %2). The source file may be incomplete or damaged.</source>
        <translation>Plik został wyeksportowany, ale jest krótszy niż wideo źródłowe (%1 z %2). Plik źródłowy może być niekompletny lub uszkodzony.</translation>
    </message>
</context>
<context>
    <name>VideoExportFailure</name>
    <message>
        <source>The video cannot be saved: the output folder &quot;%1&quot; cannot be written to.</source>
        <translation>Nie można zapisać wideo: nie można zapisywać w folderze wyjściowym „%1”.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; was moved or removed, so the export was stopped.</source>
        <translation>Folder wyjściowy „%1” został przeniesiony lub usunięty, więc eksport został zatrzymany.</translation>
    </message>
</context>
<context>
    <name>VideoExportLeave</name>
    <message>
        <source>An export is running. Leaving stops the export, and your unsaved changes will be lost. Are you sure you want to leave?</source>
        <translation>Trwa eksport. Opuszczenie strony zatrzyma eksport, a niezapisane zmiany zostaną utracone. Czy na pewno chcesz wyjść?</translation>
    </message>
</context>
</TS>
