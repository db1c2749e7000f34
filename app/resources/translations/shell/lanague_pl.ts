<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AiGenBg</name>
    <message>
        <source>AiGenBg from Image in Seconds</source>
        <translation>Tło AI z obrazu w kilka sekund</translation>
    </message>
</context>
<context>
    <name>CBriaApi</name>
    <message>
        <source>File does not exist</source>
        <translation>Plik nie istnieje</translation>
    </message>
</context>
<context>
    <name>CDeepApi</name>
    <message>
        <source>File does not exist</source>
        <translation>Plik nie istnieje</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>SOON</source>
        <translation>WKRÓTCE</translation>
    </message>
    <message>
        <source>AI Image Enhancer</source>
        <translation>Ulepszanie obrazów AI</translation>
    </message>
    <message>
        <source>AI Photo Colorizer</source>
        <translation>Koloryzacja zdjęć AI</translation>
    </message>
    <message>
        <source>Add Watermark to Image</source>
        <translation>Dodaj znak wodny do obrazu</translation>
    </message>
    <message>
        <source>Add Watermark to Video</source>
        <translation>Dodaj znak wodny do wideo</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Usuń teraz</translation>
    </message>
    <message>
        <source>Erase Unwanted Items</source>
        <translation>Usuń niechciane elementy</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Więcej narzędzi</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Obiekt</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Osoby</translation>
    </message>
    <message>
        <source>Replace Unwanted Items</source>
        <translation>Zastąp niechciane elementy</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Tiktok Logo Remover</source>
        <translation>Usuwanie logo TikTok</translation>
    </message>
    <message>
        <source>Video Watermark Remover</source>
        <translation>Usuwanie znaków wodnych z wideo</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Znak wodny</translation>
    </message>
</context>
<context>
    <name>HomePageItemBtn</name>
    <message>
        <source>Start Now</source>
        <translation>Zacznij teraz</translation>
    </message>
</context>
<context>
    <name>HomePageMainBtn</name>
    <message>
        <source>Remove Image Background</source>
        <translation>Usuń tło obrazu</translation>
    </message>
    <message>
        <source>Single Mode</source>
        <translation>Tryb pojedynczy</translation>
    </message>
</context>
<context>
    <name>HomePageSecondBtn</name>
    <message>
        <source>Change Background</source>
        <translation>Zmień tło</translation>
    </message>
</context>
<context>
    <name>ImageNewFunctionDialog</name>
    <message>
        <source>AI Image Enhancer</source>
        <translation>Ulepszanie obrazów AI</translation>
    </message>
    <message>
        <source>AI Image Extender</source>
        <translation>Rozszerzanie obrazów AI</translation>
    </message>
    <message>
        <source>AI Photo Colorizer</source>
        <translation>Koloryzacja zdjęć AI</translation>
    </message>
    <message>
        <source>Blur Background</source>
        <translation>Rozmyj tło</translation>
    </message>
    <message>
        <source>Bulk Watermark Eraser</source>
        <translation>Masowe usuwanie znaków wodnych</translation>
    </message>
    <message>
        <source>Exciting new features coming soon!</source>
        <translation>Wkrótce nowe, ekscytujące funkcje!</translation>
    </message>
    <message>
        <source>Image Compressor</source>
        <translation>Kompresor obrazów</translation>
    </message>
    <message>
        <source>Network error, please check your network connection</source>
        <translation>Błąd sieci, sprawdź połączenie sieciowe</translation>
    </message>
    <message>
        <source>Share your email for quick contact (optional).</source>
        <translation>Podaj swój e-mail, abyśmy mogli szybko się skontaktować (opcjonalnie).</translation>
    </message>
    <message>
        <source>Share your experience or feedback on desired features (optional).</source>
        <translation>Podziel się swoimi wrażeniami lub opinią o pożądanych funkcjach (opcjonalnie).</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Dziękujemy za opinię.</translation>
    </message>
    <message>
        <source>What are your most desired features?</source>
        <translation>Jakich funkcji brakuje Ci najbardziej?</translation>
    </message>
</context>
<context>
    <name>ImageOneFeedbackDialog</name>
    <message>
        <source>Cumbersome</source>
        <translation>Uciążliwe</translation>
    </message>
    <message>
        <source>Damaged cutout</source>
        <translation>Uszkodzone wycięcie</translation>
    </message>
    <message>
        <source>Exact as you wish</source>
        <translation>Dokładnie tak, jak chcesz</translation>
    </message>
    <message>
        <source>FeedBack</source>
        <translation>Opinia</translation>
    </message>
    <message>
        <source>How satisfied are you with the final cutout?</source>
        <translation>Jak bardzo jesteś zadowolony z końcowego wycięcia?</translation>
    </message>
    <message>
        <source>How would you describe the operation in Vantorix?</source>
        <translation>Jak opisałbyś obsługę Vantorix?</translation>
    </message>
    <message>
        <source>Need helpful instructions</source>
        <translation>Potrzebne pomocne instrukcje</translation>
    </message>
    <message>
        <source>Network error, please check your network connection</source>
        <translation>Błąd sieci, sprawdź połączenie sieciowe</translation>
    </message>
    <message>
        <source>Share any specific issues and suggestions for improvement.</source>
        <translation>Opisz konkretne problemy i sugestie ulepszeń.</translation>
    </message>
    <message>
        <source>Share your email for quick contact (optional).</source>
        <translation>Podaj swój e-mail, abyśmy mogli szybko się skontaktować (opcjonalnie).</translation>
    </message>
    <message>
        <source>Smooth and efficient</source>
        <translation>Płynnie i sprawnie</translation>
    </message>
    <message>
        <source>Specify your problem: (optional)</source>
        <translation>Opisz swój problem: (opcjonalnie)</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Dziękujemy za opinię.</translation>
    </message>
    <message>
        <source>Unwanted background remained</source>
        <translation>Zostało niechciane tło</translation>
    </message>
    <message>
        <source>Your valuable feedback helps us improve the app and enhance your experience.</source>
        <translation>Twoja cenna opinia pomaga nam ulepszać aplikację i Twoje doświadczenia.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Processing failed, please send the error information to technical support. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</source>
        <translation>Przetwarzanie nie powiodło się, wyślij informacje o błędzie do pomocy technicznej. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Processing failed, please try again or contact &lt;u&gt;technical support&lt;/u&gt;. &lt;font color=&apos;#FF5555&apos;&gt;[Error %1]&lt;/font&gt;</source>
        <translation>Przetwarzanie nie powiodło się, spróbuj ponownie lub skontaktuj się z &lt;u&gt;pomocą techniczną&lt;/u&gt;. &lt;font color=&apos;#FF5555&apos;&gt;[Błąd %1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Processing failed, please try again or send the error information to technical support. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</source>
        <translation>Przetwarzanie nie powiodło się, spróbuj ponownie lub wyślij informacje o błędzie do pomocy technicznej. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>RemoveBg</name>
    <message>
        <source>Delete Background for Clothes Image</source>
        <translation>Usuń tło ze zdjęć ubrań</translation>
    </message>
    <message>
        <source>Delete Background from Animal Picture Accurately</source>
        <translation>Precyzyjnie usuń tło ze zdjęć zwierząt</translation>
    </message>
    <message>
        <source>Delete Complex Background from Car Image</source>
        <translation>Usuń złożone tło ze zdjęć samochodów</translation>
    </message>
    <message>
        <source>Generate image background</source>
        <translation>Wygeneruj tło obrazu</translation>
    </message>
    <message>
        <source>Remove Background from Food Photo</source>
        <translation>Usuń tło ze zdjęć jedzenia</translation>
    </message>
    <message>
        <source>Remove Background from Person Image</source>
        <translation>Usuń tło ze zdjęć osób</translation>
    </message>
    <message>
        <source>Remove Background from Text and Logos</source>
        <translation>Usuń tło z tekstu i logo</translation>
    </message>
    <message>
        <source>Remove Product Background in 1 Click</source>
        <translation>Usuń tło produktu 1 kliknięciem</translation>
    </message>
    <message>
        <source>Remove image background</source>
        <translation>Usuń tło obrazu</translation>
    </message>
    <message>
        <source>Take Background out of Furniture Picture</source>
        <translation>Usuń tło ze zdjęć mebli</translation>
    </message>
</context>
<context>
    <name>RemoveMark</name>
    <message>
        <source>Erase Object from Image in Seconds</source>
        <translation>Usuń obiekty z obrazu w kilka sekund</translation>
    </message>
    <message>
        <source>Erase People from Image in Seconds</source>
        <translation>Usuń osoby z obrazu w kilka sekund</translation>
    </message>
    <message>
        <source>Erase Text from Image in Seconds</source>
        <translation>Usuń tekst z obrazu w kilka sekund</translation>
    </message>
    <message>
        <source>Erase Watermark from Image in Seconds</source>
        <translation>Usuń znak wodny z obrazu w kilka sekund</translation>
    </message>
</context>
<context>
    <name>SettingsWarning</name>
    <message>
        <source>Vantorix cannot write to the folder %1. You can go on working, but your settings will not be kept when the program closes.</source>
        <translation>Vantorix nie może zapisywać w folderze %1. Możesz dalej pracować, ale ustawienia nie zostaną zachowane po zamknięciu programu.</translation>
    </message>
</context>
<context>
    <name>std_icon_button</name>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
</context>
<context>
    <name>CrashNotice</name>
    <message>
        <source>I&apos;m so sorry, but the program crashed.</source>
        <translation>Bardzo nam przykro, ale program uległ awarii.</translation>
    </message>
    <message>
        <source>dump file path: %1</source>
        <translation>Ścieżka pliku zrzutu: %1</translation>
    </message>
    <message>
        <source>You can Email it to us.</source>
        <translation>Możesz wysłać go do nas e-mailem.</translation>
    </message>
</context>
<context>
    <name>LostOutputFolder</name>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The picture is saved in &quot;%2&quot; instead.</source>
        <translation>Folder wyjściowy „%1” już nie istnieje. Obraz zostanie zapisany w „%2”.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The pictures are saved in &quot;%2&quot; instead.</source>
        <translation>Folder wyjściowy „%1” już nie istnieje. Obrazy zostaną zapisane w „%2”.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The video is saved in &quot;%2&quot; instead.</source>
        <translation>Folder wyjściowy „%1” już nie istnieje. Wideo zostanie zapisane w „%2”.</translation>
    </message>
</context>
</TS>
