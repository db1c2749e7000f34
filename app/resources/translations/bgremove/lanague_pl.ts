<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Batch_add_images_dlg</name>
    <message>
        <source>Selected</source>
        <translation>Wybrano</translation>
    </message>
    <message>
        <source>images</source>
        <translation>obrazów</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Rozpocznij</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Dodaj plik(i)</translation>
    </message>
    <message>
        <source>Batch Background Changer</source>
        <translation>Zmiana tła wsadowo</translation>
    </message>
    <message>
        <source>Batch Background Remover</source>
        <translation>Usuwanie tła wsadowo</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wybierz</translation>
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
        <source>The file size exceeds 40MB.</source>
        <translation>Rozmiar pliku przekracza 40 MB.</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2 px.</source>
        <translation>Maksymalna rozdzielczość obrazu to %1 x %2 px.</translation>
    </message>
</context>
<context>
    <name>ImageBgRemoveHomePage</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Batch Background Remover</source>
        <translation>Usuwanie tła wsadowo</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Pliki obrazów</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>You can process up to %1 files simultaneously.If you have additional files to upload, please &lt;u&gt;contact us&lt;/u&gt; for assistance.</source>
        <translation>Możesz przetwarzać jednocześnie do %1 plików. Jeśli chcesz przesłać więcej plików, &lt;u&gt;skontaktuj się z nami&lt;/u&gt;.</translation>
    </message>
</context>
<context>
    <name>Single_remove_bg_home_page</name>
    <message>
        <source>+ Add File</source>
        <translation>+ Dodaj plik</translation>
    </message>
    <message>
        <source>drop a file or paste &lt;a style=&apos;color: #128CF1&apos; href=&quot;#&quot;&gt;URL&lt;/a&gt; (Ctrl+V)</source>
        <translation>upuść plik lub wklej &lt;a style=&apos;color: #128CF1&apos; href=&quot;#&quot;&gt;URL&lt;/a&gt; (Ctrl+V)</translation>
    </message>
    <message>
        <source>Recommendations for better cutout:</source>
        <translation>Zalecenia dla lepszego wycięcia:</translation>
    </message>
    <message>
        <source>Image with a subject in focus (Try Selective Cutout function)</source>
        <translation>Obraz z ostrym obiektem (wypróbuj funkcję Wycinanie selektywne)</translation>
    </message>
    <message>
        <source>Image with a sharp foreground and good lighting (&lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Learn more&gt;&lt;/a&gt;)</source>
        <translation>Obraz z ostrym pierwszym planem i dobrym oświetleniem (&lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Dowiedz się więcej&gt;&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>Recommendation for better cutout: Image with a subject in focus</source>
        <translation>Zalecenie dla lepszego wycięcia: obraz z ostrym obiektem</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: #FFFFFF;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Learn more&gt;&lt;/a&gt;</source>
        <translation>&lt;a style=&apos;color: #FFFFFF;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Dowiedz się więcej&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Remove Background from People</source>
        <translation>Usuń tło ze zdjęć osób</translation>
    </message>
    <message>
        <source>Remove Background from Product</source>
        <translation>Usuń tło ze zdjęć produktów</translation>
    </message>
    <message>
        <source>Remove Background from Logo/Stamp</source>
        <translation>Usuń tło z logo/pieczątki</translation>
    </message>
    <message>
        <source>Remove Background from Signature</source>
        <translation>Usuń tło z podpisu</translation>
    </message>
    <message>
        <source>Remove Background from Passport/ID Photo</source>
        <translation>Usuń tło ze zdjęcia do paszportu/dowodu</translation>
    </message>
    <message>
        <source>Change Image Background</source>
        <translation>Zmień tło obrazu</translation>
    </message>
    <message>
        <source>Generate Image Background</source>
        <translation>Wygeneruj tło obrazu</translation>
    </message>
    <message>
        <source>Remove Background from Image</source>
        <translation>Usuń tło z obrazu</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Pliki obrazów</translation>
    </message>
    <message>
        <source>Invalid image URL, please use a valid URL.</source>
        <translation>Nieprawidłowy adres URL obrazu, użyj prawidłowego adresu.</translation>
    </message>
    <message>
        <source>Failed to download image from URL, please retry or use another one.</source>
        <translation>Nie udało się pobrać obrazu z adresu URL, spróbuj ponownie lub użyj innego.</translation>
    </message>
</context>
</TS>
