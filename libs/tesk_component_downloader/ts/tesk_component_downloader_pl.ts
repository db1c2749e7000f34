<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>DownloadGuideWd</name>
    <message>
        <source>Remove TikTok Logo</source>
        <translation>Usuń logo TikTok</translation>
    </message>
    <message>
        <source>Step 1: Copy the link from TikTok</source>
        <translation>Krok 1: Skopiuj link z TikToka</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step 2: Click &lt;span style=" font-weight:600;"&gt;+ Paste Link &lt;/span&gt;to download TikTok video without watermark&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Krok 2: Kliknij &lt;span style=" font-weight:600;"&gt;+ Wklej link &lt;/span&gt;aby pobrać film z TikToka bez znaku wodnego&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style="width:420px"&gt;&lt;p style="margin:0px;"&gt;Step 1: Copy the link from TikTok&lt;/p&gt;&lt;p style="margin-top:20px;"&gt;Step 2: Click &lt;span style=" font-weight:600;"&gt;+ Paste Link &lt;/span&gt;to download TikTok video without watermark&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style="width:420px"&gt;&lt;p style="margin:0px;"&gt;Krok 1: Skopiuj link z TikToka&lt;/p&gt;&lt;p style="margin-top:20px;"&gt;Krok 2: Kliknij &lt;span style=" font-weight:600;"&gt;+ Wklej link &lt;/span&gt;aby pobrać film z TikToka bez znaku wodnego&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Download mp4/mp3</source>
        <translation>Pobierz mp4/mp3</translation>
    </message>
    <message>
        <source>Step 1: Copy the link from the audio or video.</source>
        <translation>Krok 1: Skopiuj link do nagrania audio lub wideo.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step 2: Click &lt;b&gt;+ Paste Link &lt;/b&gt; to download from website.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Krok 2: Kliknij &lt;b&gt;+ Wklej link &lt;/b&gt; aby pobrać ze strony internetowej.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Step 2: Click &lt;b&gt;+ Paste Link &lt;/b&gt; to download from website.</source>
        <translation>Krok 2: Kliknij &lt;b&gt;+ Wklej link &lt;/b&gt; aby pobrać ze strony internetowej.</translation>
    </message>
</context>
<context>
    <name>DownloadTip</name>
    <message>
        <source>Download Complete Tips</source>
        <translation>Powiadomienie o zakończeniu pobierania</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Pobieranie pliku zakończone.</translation>
    </message>
</context>
<context>
    <name>DownloadTipWithCheck</name>
    <message>
        <source>Download Complete Tips</source>
        <translation>Powiadomienie o zakończeniu pobierania</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Pobieranie pliku zakończone.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Zobacz &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Otwórz lokalizację pliku</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiuj link</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Otwórz link w przeglądarce</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>DownloadedOperateWd</name>
    <message>
        <source>Open File Location</source>
        <translation>Otwórz lokalizację pliku</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>Items:</source>
        <translation>Elementy:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Szukaj plików lokalnych</translation>
    </message>
    <message>
        <source>We couldn't find a match for "</source>
        <translation>Nie znaleziono wyników dla "</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>Plik został usunięty!</translation>
    </message>
</context>
<context>
    <name>DownloaderWd</name>
    <message>
        <source>DownloaderWd</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>+ Paste Link</source>
        <translation>+ Wklej link</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Pobrane</translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation>Tryb inteligentny</translation>
    </message>
    <message>
        <source>The video download from this link is in process. Please paste a new one.</source>
        <translation>Film z tego linku jest już pobierany. Wklej inny link.</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Pobieranie pliku zakończone.</translation>
    </message>
    <message>
        <source>Task added to download queue.</source>
        <translation>Zadanie dodano do kolejki pobierania.</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation>Menu pobierania</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Zakończ pobieranie</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>Otwórz link w przeglądarce</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiuj link</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>Wyczyść wszystkie zadania</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>LIVE</source>
        <translation>NA ŻYWO</translation>
    </message>
    <message>
        <source>Report &gt;</source>
        <translation>Zgłoś &gt;</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Zakończ pobieranie</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>Oczekuje w kolejce</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Konwertowanie muzyki</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Łączenie wideo</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>The connection broke off. Start again to resume.</source>
        <translation>Połączenie zostało przerwane. Uruchom ponownie, aby wznowić.</translation>
    </message>
    <message>
        <source>The server stopped sending. Start again to resume.</source>
        <translation>Serwer przestał wysyłać dane. Uruchom ponownie, aby wznowić.</translation>
    </message>
    <message>
        <source>The file could not be saved. Is the disk full?</source>
        <translation>Nie można zapisać pliku. Czy dysk jest pełny?</translation>
    </message>
    <message>
        <source>The download folder cannot be written to.</source>
        <translation>Nie można zapisywać w folderze pobierania.</translation>
    </message>
    <message>
        <source>The download broke off. Start again to retry.</source>
        <translation>Pobieranie zostało przerwane. Uruchom ponownie, aby spróbować jeszcze raz.</translation>
    </message>
    <message>
        <source>No video found at this address.</source>
        <translation>Pod tym adresem nie znaleziono filmu.</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Lokalizacja pliku:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Uruchom wszystkie</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Wstrzymaj wszystkie</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>Oczekuje w kolejce</translation>
    </message>
    <message>
        <source>Change folder</source>
        <translation>Zmień folder</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Czy na pewno chcesz usunąć listę?</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Konwertowanie muzyki ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Łączenie wideo ...</translation>
    </message>
    <message>
        <source>The download folder no longer exists and cannot be made again.</source>
        <translation>Folder pobierania już nie istnieje i nie można go utworzyć ponownie.</translation>
    </message>
</context>
<context>
    <name>ParseUrlDialog</name>
    <message>
        <source>Download in Batches</source>
        <translation>Pobieranie wsadowe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>Wklej tutaj adresy URL filmów (jeden w wierszu).</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>Nieprawidłowy adres URL. Skopiuj adres taki jak:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Download Subtitles if available</source>
        <translation>Pobierz napisy, jeśli są dostępne</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
</context>
<context>
    <name>ParseUrlWithoutFormatDialog</name>
    <message>
        <source>Remove Tiktok Logos in Batches</source>
        <translation>Usuwanie logo TikTok wsadowo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>Wklej tutaj adresy URL filmów (jeden w wierszu).</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Nieprawidłowy adres URL</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>Paste Tips</source>
        <translation>Wskazówka wklejania</translation>
    </message>
    <message>
        <source>No valid URL detected. </source>
        <translation>Nie wykryto prawidłowego adresu URL.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click "Paste Link" to paste.</source>
        <translation>Skopiuj link do muzyki lub wideo i kliknij "Wklej link", aby go wkleić.</translation>
    </message>
    <message>
        <source>Copy a TikTok link, and then click "Paste Link" to download.</source>
        <translation>Skopiuj link z TikToka, a następnie kliknij "Wklej link", aby pobrać.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The video download from this link is in process. Please paste a new one.</source>
        <translation>Film z tego linku jest już pobierany. Wklej inny link.</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Zgłoś problem</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Jeśli pobieranie się nie powiedzie, zgłoś nam problem.</translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Zgłoszenie zostanie wysłane do zespołu wsparcia</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Opisz szczegółowo problem (maks. 1000 znaków)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Wpisz swoje pytanie (opcjonalnie)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Podaj swój kontaktowy adres e-mail</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Wpisz swój e-mail (wymagane)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Email can't be empty.</source>
        <translation>Adres e-mail nie może być pusty.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Błąd sieci. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Wysłano</translation>
    </message>
</context>
<context>
    <name>SmartModeDialog</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Smart Mode allows you to download videos with one click. You just need to choose format, quality only one time and the app will apply your settings to all downdloads.</source>
        <translation>Tryb inteligentny pozwala pobierać filmy jednym kliknięciem. Wystarczy raz wybrać format i jakość, a aplikacja zastosuje te ustawienia do wszystkich pobrań.</translation>
    </message>
    <message>
        <source>Enable Smart Mode</source>
        <translation>Włącz tryb inteligentny</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Some videos may not be available in the selected quality. In such cases, the closest  quality will be selected if the selected quality is unavailable.</source>
        <translation>Niektóre filmy mogą być niedostępne w wybranej jakości. W takim przypadku zostanie wybrana najbliższa jakość.</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Napisy</translation>
    </message>
    <message>
        <source>The original subtitles will be selected if this option is unavailable.</source>
        <translation>Jeśli ta opcja jest niedostępna, zostaną wybrane oryginalne napisy.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SmartModeWithoutFormatDialog</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Smart Mode allows you to download videos with one click.</source>
        <translation>Tryb inteligentny pozwala pobierać filmy jednym kliknięciem.</translation>
    </message>
    <message>
        <source>Enable Smart Mode</source>
        <translation>Włącz tryb inteligentny</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>