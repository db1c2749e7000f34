<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>DetailWindow</name>
    <message>
        <source>Are you sure you want to leave the current page to view the download task?</source>
        <translation>Czy na pewno chcesz opuścić bieżącą stronę, aby zobaczyć zadanie pobierania?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centrum pomocy</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Your password is not remembered: no secret store (keyring) runs on this desktop.</source>
        <translation>Hasło nie zostanie zapamiętane: na tym pulpicie nie działa magazyn haseł (pęk kluczy).</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Login</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Pomoc i wsparcie</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centrum pomocy</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Manual Service</source>
        <translation>Usługa ręczna</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>O nas</translation>
    </message>
    <message>
        <source>The manual service offers a considerate solution for your needs. Do you want to try it?</source>
        <translation>Usługa ręczna oferuje przemyślane rozwiązanie dla Twoich potrzeb. Czy chcesz jej spróbować?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>The program is still running. Do you want to close it?</source>
        <translation>Program nadal działa. Czy chcesz go zamknąć?</translation>
    </message>
    <message>
        <source>You have unsaved changes. Are you sure you want to leave?</source>
        <translation>Masz niezapisane zmiany. Czy na pewno chcesz wyjść?</translation>
    </message>
    <message>
        <source>No web browser could be started. Please open %1 in a browser.</source>
        <translation>Nie można uruchomić przeglądarki internetowej. Otwórz %1 w przeglądarce.</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Ładowanie</translation>
    </message>
</context>
<context>
    <name>NewLoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Ładowanie</translation>
    </message>
    <message>
        <source> Boost Speed</source>
        <translation> Przyspiesz</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Przesyłanie</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Przetwarzanie...</translation>
    </message>
    <message>
        <source>File uploading, please wait.</source>
        <translation>Przesyłanie pliku, proszę czekać.</translation>
    </message>
    <message>
        <source>If the file is too big, the process will take several minutes. </source>
        <translation>Przy dużym pliku potrwa to kilka minut. </translation>
    </message>
    <message>
        <source> Speeding up... </source>
        <translation> Przyspieszanie... </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Note: Low GPU memory may cause the thumbnail to appear black, but don't worry - the final export will be perfect.</source>
        <translation>Uwaga: przy małej ilości pamięci GPU miniatura może być czarna, ale końcowy eksport będzie poprawny.</translation>
    </message>
    <message>
        <source>Note: High memory usage is slowing down the export process. Close other programs to speed it up.</source>
        <translation>Uwaga: duże użycie pamięci spowalnia eksport. Zamknij inne programy, aby go przyspieszyć.</translation>
    </message>
</context>
<context>
    <name>ImageSettingDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lokalizacja</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>PNG (Bigger file size, transparency is saved)</source>
        <translation>PNG (większy plik, przezroczystość zachowana)</translation>
    </message>
    <message>
        <source>JPG (Smaller file size, transparency is not saved)</source>
        <translation>JPG (mniejszy plik, bez przezroczystości)</translation>
    </message>
    <message>
        <source>SVG (No loss of quality, transparency is saved)</source>
        <translation>SVG (bez utraty jakości, przezroczystość zachowana)</translation>
    </message>
    <message>
        <source>BMP (Transparency is not saved)</source>
        <translation>BMP (bez przezroczystości)</translation>
    </message>
    <message>
        <source>TIFF (Suitable for HD pictures, transparency is saved)</source>
        <translation>TIFF (do zdjęć HD, przezroczystość zachowana)</translation>
    </message>
    <message>
        <source>Source File</source>
        <translation>Plik źródłowy</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Zmień lokalizację pliku</translation>
    </message>
    <message>
        <source>The specified path does not exist.</source>
        <translation>Podana ścieżka nie istnieje.</translation>
    </message>
</context>
<context>
    <name>video_setting_dialog</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lokalizacja</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Source File</source>
        <translation>Plik źródłowy</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Niestandardowa</translation>
    </message>
    <message>
        <source>MP4 (High-definition video)</source>
        <translation>MP4 (wideo w wysokiej rozdzielczości)</translation>
    </message>
    <message>
        <source>MOV (Best for Apple devices)</source>
        <translation>MOV (najlepszy dla urządzeń Apple)</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Zmień lokalizację pliku</translation>
    </message>
    <message>
        <source>The specified path does not exist.</source>
        <translation>Podana ścieżka nie istnieje.</translation>
    </message>
</context>
<context>
    <name>OpenImageUrlWd</name>
    <message>
        <source>Please paste the image URL</source>
        <translation>Wklej adres URL obrazu</translation>
    </message>
    <message>
        <source>Paste only one image URL</source>
        <translation>Wklej tylko jeden adres URL obrazu</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Please paste a web address starting with http:// or https://.</source>
        <translation>Wklej adres internetowy zaczynający się od http:// lub https://.</translation>
    </message>
</context>
</TS>
