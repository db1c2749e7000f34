<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AiGenBg</name>
    <message>
        <source>AiGenBg from Image in Seconds</source>
        <translation>KI-Hintergrund aus einem Bild in Sekunden</translation>
    </message>
</context>
<context>
    <name>CBriaApi</name>
    <message>
        <source>File does not exist</source>
        <translation>Die Datei existiert nicht</translation>
    </message>
</context>
<context>
    <name>CDeepApi</name>
    <message>
        <source>File does not exist</source>
        <translation>Die Datei existiert nicht</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>SOON</source>
        <translation>BALD</translation>
    </message>
    <message>
        <source>AI Image Enhancer</source>
        <translation>KI-Bildverbesserer</translation>
    </message>
    <message>
        <source>AI Photo Colorizer</source>
        <translation>KI-Fotokolorierung</translation>
    </message>
    <message>
        <source>Add Watermark to Image</source>
        <translation>Wasserzeichen zum Bild hinzufügen</translation>
    </message>
    <message>
        <source>Add Watermark to Video</source>
        <translation>Wasserzeichen zum Video hinzufügen</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Jetzt entfernen</translation>
    </message>
    <message>
        <source>Erase Unwanted Items</source>
        <translation>Unerwünschte Objekte entfernen</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Weitere Werkzeuge</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Replace Unwanted Items</source>
        <translation>Unerwünschte Objekte ersetzen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Tiktok Logo Remover</source>
        <translation>TikTok-Logo-Entferner</translation>
    </message>
    <message>
        <source>Video Watermark Remover</source>
        <translation>Video-Wasserzeichen-Entferner</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Wasserzeichen</translation>
    </message>
</context>
<context>
    <name>HomePageItemBtn</name>
    <message>
        <source>Start Now</source>
        <translation>Jetzt starten</translation>
    </message>
</context>
<context>
    <name>HomePageMainBtn</name>
    <message>
        <source>Remove Image Background</source>
        <translation>Bildhintergrund entfernen</translation>
    </message>
    <message>
        <source>Single Mode</source>
        <translation>Einzelmodus</translation>
    </message>
</context>
<context>
    <name>HomePageSecondBtn</name>
    <message>
        <source>Change Background</source>
        <translation>Hintergrund ändern</translation>
    </message>
</context>
<context>
    <name>ImageNewFunctionDialog</name>
    <message>
        <source>AI Image Enhancer</source>
        <translation>KI-Bildverbesserer</translation>
    </message>
    <message>
        <source>AI Image Extender</source>
        <translation>KI-Bilderweiterung</translation>
    </message>
    <message>
        <source>AI Photo Colorizer</source>
        <translation>KI-Fotokolorierung</translation>
    </message>
    <message>
        <source>Blur Background</source>
        <translation>Hintergrund weichzeichnen</translation>
    </message>
    <message>
        <source>Bulk Watermark Eraser</source>
        <translation>Stapel-Wasserzeichen-Entferner</translation>
    </message>
    <message>
        <source>Exciting new features coming soon!</source>
        <translation>Spannende neue Funktionen kommen bald!</translation>
    </message>
    <message>
        <source>Image Compressor</source>
        <translation>Bildkomprimierung</translation>
    </message>
    <message>
        <source>Network error, please check your network connection</source>
        <translation>Netzwerkfehler, bitte prüfen Sie Ihre Netzwerkverbindung</translation>
    </message>
    <message>
        <source>Share your email for quick contact (optional).</source>
        <translation>Teilen Sie Ihre E-Mail-Adresse für eine schnelle Kontaktaufnahme (optional).</translation>
    </message>
    <message>
        <source>Share your experience or feedback on desired features (optional).</source>
        <translation>Teilen Sie Ihre Erfahrungen oder Wünsche zu Funktionen mit (optional).</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Vielen Dank für Ihr Feedback.</translation>
    </message>
    <message>
        <source>What are your most desired features?</source>
        <translation>Welche Funktionen wünschen Sie sich am meisten?</translation>
    </message>
</context>
<context>
    <name>ImageOneFeedbackDialog</name>
    <message>
        <source>Cumbersome</source>
        <translation>Umständlich</translation>
    </message>
    <message>
        <source>Damaged cutout</source>
        <translation>Beschädigter Ausschnitt</translation>
    </message>
    <message>
        <source>Exact as you wish</source>
        <translation>Genau wie gewünscht</translation>
    </message>
    <message>
        <source>FeedBack</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>How satisfied are you with the final cutout?</source>
        <translation>Wie zufrieden sind Sie mit dem fertigen Ausschnitt?</translation>
    </message>
    <message>
        <source>How would you describe the operation in Vantorix?</source>
        <translation>Wie würden Sie die Bedienung in Vantorix beschreiben?</translation>
    </message>
    <message>
        <source>Need helpful instructions</source>
        <translation>Hilfreiche Anleitung nötig</translation>
    </message>
    <message>
        <source>Network error, please check your network connection</source>
        <translation>Netzwerkfehler, bitte prüfen Sie Ihre Netzwerkverbindung</translation>
    </message>
    <message>
        <source>Share any specific issues and suggestions for improvement.</source>
        <translation>Beschreiben Sie konkrete Probleme und Verbesserungsvorschläge.</translation>
    </message>
    <message>
        <source>Share your email for quick contact (optional).</source>
        <translation>Teilen Sie Ihre E-Mail-Adresse für eine schnelle Kontaktaufnahme (optional).</translation>
    </message>
    <message>
        <source>Smooth and efficient</source>
        <translation>Reibungslos und effizient</translation>
    </message>
    <message>
        <source>Specify your problem: (optional)</source>
        <translation>Beschreiben Sie Ihr Problem: (optional)</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Vielen Dank für Ihr Feedback.</translation>
    </message>
    <message>
        <source>Unwanted background remained</source>
        <translation>Unerwünschter Hintergrund blieb übrig</translation>
    </message>
    <message>
        <source>Your valuable feedback helps us improve the app and enhance your experience.</source>
        <translation>Ihr wertvolles Feedback hilft uns, die App und Ihr Erlebnis zu verbessern.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Processing failed, please send the error information to technical support. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</source>
        <translation>Die Verarbeitung ist fehlgeschlagen. Bitte senden Sie die Fehlerinformationen an den technischen Support. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Processing failed, please try again or contact &lt;u&gt;technical support&lt;/u&gt;. &lt;font color=&apos;#FF5555&apos;&gt;[Error %1]&lt;/font&gt;</source>
        <translation>Die Verarbeitung ist fehlgeschlagen. Bitte versuchen Sie es erneut oder wenden Sie sich an den &lt;u&gt;technischen Support&lt;/u&gt;. &lt;font color=&apos;#FF5555&apos;&gt;[Fehler %1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Processing failed, please try again or send the error information to technical support. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</source>
        <translation>Die Verarbeitung ist fehlgeschlagen. Bitte versuchen Sie es erneut oder senden Sie die Fehlerinformationen an den technischen Support. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>RemoveBg</name>
    <message>
        <source>Delete Background for Clothes Image</source>
        <translation>Hintergrund von Kleidungsbildern entfernen</translation>
    </message>
    <message>
        <source>Delete Background from Animal Picture Accurately</source>
        <translation>Hintergrund von Tierbildern präzise entfernen</translation>
    </message>
    <message>
        <source>Delete Complex Background from Car Image</source>
        <translation>Komplexen Hintergrund von Autobildern entfernen</translation>
    </message>
    <message>
        <source>Generate image background</source>
        <translation>Bildhintergrund erzeugen</translation>
    </message>
    <message>
        <source>Remove Background from Food Photo</source>
        <translation>Hintergrund von Essensfotos entfernen</translation>
    </message>
    <message>
        <source>Remove Background from Person Image</source>
        <translation>Hintergrund von Personenbildern entfernen</translation>
    </message>
    <message>
        <source>Remove Background from Text and Logos</source>
        <translation>Hintergrund von Text und Logos entfernen</translation>
    </message>
    <message>
        <source>Remove Product Background in 1 Click</source>
        <translation>Produkthintergrund mit 1 Klick entfernen</translation>
    </message>
    <message>
        <source>Remove image background</source>
        <translation>Bildhintergrund entfernen</translation>
    </message>
    <message>
        <source>Take Background out of Furniture Picture</source>
        <translation>Hintergrund aus Möbelbildern entfernen</translation>
    </message>
</context>
<context>
    <name>RemoveMark</name>
    <message>
        <source>Erase Object from Image in Seconds</source>
        <translation>Objekte in Sekunden aus Bildern entfernen</translation>
    </message>
    <message>
        <source>Erase People from Image in Seconds</source>
        <translation>Personen in Sekunden aus Bildern entfernen</translation>
    </message>
    <message>
        <source>Erase Text from Image in Seconds</source>
        <translation>Text in Sekunden aus Bildern entfernen</translation>
    </message>
    <message>
        <source>Erase Watermark from Image in Seconds</source>
        <translation>Wasserzeichen in Sekunden aus Bildern entfernen</translation>
    </message>
</context>
<context>
    <name>SettingsWarning</name>
    <message>
        <source>Vantorix cannot write to the folder %1. You can go on working, but your settings will not be kept when the program closes.</source>
        <translation>Vantorix kann nicht in den Ordner %1 schreiben. Sie können weiterarbeiten, aber Ihre Einstellungen gehen beim Beenden verloren.</translation>
    </message>
</context>
<context>
    <name>std_icon_button</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
</context>
<context>
    <name>CrashNotice</name>
    <message>
        <source>I&apos;m so sorry, but the program crashed.</source>
        <translation>Es tut uns sehr leid, aber das Programm ist abgestürzt.</translation>
    </message>
    <message>
        <source>dump file path: %1</source>
        <translation>Pfad der Absturzdatei: %1</translation>
    </message>
    <message>
        <source>You can Email it to us.</source>
        <translation>Sie können sie uns per E-Mail schicken.</translation>
    </message>
</context>
<context>
    <name>LostOutputFolder</name>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The picture is saved in &quot;%2&quot; instead.</source>
        <translation>Der Ausgabeordner „%1“ existiert nicht mehr. Das Bild wird stattdessen in „%2“ gespeichert.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The pictures are saved in &quot;%2&quot; instead.</source>
        <translation>Der Ausgabeordner „%1“ existiert nicht mehr. Die Bilder werden stattdessen in „%2“ gespeichert.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The video is saved in &quot;%2&quot; instead.</source>
        <translation>Der Ausgabeordner „%1“ existiert nicht mehr. Das Video wird stattdessen in „%2“ gespeichert.</translation>
    </message>
</context>
</TS>
