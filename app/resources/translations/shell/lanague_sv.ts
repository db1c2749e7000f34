<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>AiGenBg</name>
    <message>
        <source>AiGenBg from Image in Seconds</source>
        <translation>AI-bakgrund från en bild på några sekunder</translation>
    </message>
</context>
<context>
    <name>CBriaApi</name>
    <message>
        <source>File does not exist</source>
        <translation>Filen finns inte</translation>
    </message>
</context>
<context>
    <name>CDeepApi</name>
    <message>
        <source>File does not exist</source>
        <translation>Filen finns inte</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>SOON</source>
        <translation>SNART</translation>
    </message>
    <message>
        <source>AI Image Enhancer</source>
        <translation>AI-bildförbättring</translation>
    </message>
    <message>
        <source>AI Photo Colorizer</source>
        <translation>AI-färgläggning av foton</translation>
    </message>
    <message>
        <source>Add Watermark to Image</source>
        <translation>Lägg till vattenstämpel i bild</translation>
    </message>
    <message>
        <source>Add Watermark to Video</source>
        <translation>Lägg till vattenstämpel i video</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Radera nu</translation>
    </message>
    <message>
        <source>Erase Unwanted Items</source>
        <translation>Radera oönskade objekt</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Fler verktyg</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personer</translation>
    </message>
    <message>
        <source>Replace Unwanted Items</source>
        <translation>Ersätt oönskade objekt</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Tiktok Logo Remover</source>
        <translation>Ta bort TikTok-logga</translation>
    </message>
    <message>
        <source>Video Watermark Remover</source>
        <translation>Ta bort vattenstämpel från video</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Vattenstämpel</translation>
    </message>
</context>
<context>
    <name>HomePageItemBtn</name>
    <message>
        <source>Start Now</source>
        <translation>Starta nu</translation>
    </message>
</context>
<context>
    <name>HomePageMainBtn</name>
    <message>
        <source>Remove Image Background</source>
        <translation>Ta bort bildbakgrund</translation>
    </message>
    <message>
        <source>Single Mode</source>
        <translation>Enkelt läge</translation>
    </message>
</context>
<context>
    <name>HomePageSecondBtn</name>
    <message>
        <source>Change Background</source>
        <translation>Byt bakgrund</translation>
    </message>
</context>
<context>
    <name>ImageNewFunctionDialog</name>
    <message>
        <source>AI Image Enhancer</source>
        <translation>AI-bildförbättring</translation>
    </message>
    <message>
        <source>AI Image Extender</source>
        <translation>AI-bildutökning</translation>
    </message>
    <message>
        <source>AI Photo Colorizer</source>
        <translation>AI-färgläggning av foton</translation>
    </message>
    <message>
        <source>Blur Background</source>
        <translation>Gör bakgrunden suddig</translation>
    </message>
    <message>
        <source>Bulk Watermark Eraser</source>
        <translation>Radera vattenstämplar i bulk</translation>
    </message>
    <message>
        <source>Exciting new features coming soon!</source>
        <translation>Spännande nya funktioner kommer snart!</translation>
    </message>
    <message>
        <source>Image Compressor</source>
        <translation>Bildkomprimering</translation>
    </message>
    <message>
        <source>Network error, please check your network connection</source>
        <translation>Nätverksfel, kontrollera din nätverksanslutning</translation>
    </message>
    <message>
        <source>Share your email for quick contact (optional).</source>
        <translation>Dela din e-postadress för snabb kontakt (valfritt).</translation>
    </message>
    <message>
        <source>Share your experience or feedback on desired features (optional).</source>
        <translation>Dela din upplevelse eller önskemål om funktioner (valfritt).</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Tack för din feedback.</translation>
    </message>
    <message>
        <source>What are your most desired features?</source>
        <translation>Vilka funktioner önskar du mest?</translation>
    </message>
</context>
<context>
    <name>ImageOneFeedbackDialog</name>
    <message>
        <source>Cumbersome</source>
        <translation>Krångligt</translation>
    </message>
    <message>
        <source>Damaged cutout</source>
        <translation>Skadad urklippning</translation>
    </message>
    <message>
        <source>Exact as you wish</source>
        <translation>Precis som önskat</translation>
    </message>
    <message>
        <source>FeedBack</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>How satisfied are you with the final cutout?</source>
        <translation>Hur nöjd är du med den slutliga urklippningen?</translation>
    </message>
    <message>
        <source>How would you describe the operation in Vantorix?</source>
        <translation>Hur skulle du beskriva hanteringen i Vantorix?</translation>
    </message>
    <message>
        <source>Need helpful instructions</source>
        <translation>Behöver tydliga instruktioner</translation>
    </message>
    <message>
        <source>Network error, please check your network connection</source>
        <translation>Nätverksfel, kontrollera din nätverksanslutning</translation>
    </message>
    <message>
        <source>Share any specific issues and suggestions for improvement.</source>
        <translation>Beskriv specifika problem och förslag på förbättringar.</translation>
    </message>
    <message>
        <source>Share your email for quick contact (optional).</source>
        <translation>Dela din e-postadress för snabb kontakt (valfritt).</translation>
    </message>
    <message>
        <source>Smooth and efficient</source>
        <translation>Smidigt och effektivt</translation>
    </message>
    <message>
        <source>Specify your problem: (optional)</source>
        <translation>Beskriv ditt problem: (valfritt)</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Tack för din feedback.</translation>
    </message>
    <message>
        <source>Unwanted background remained</source>
        <translation>Oönskad bakgrund blev kvar</translation>
    </message>
    <message>
        <source>Your valuable feedback helps us improve the app and enhance your experience.</source>
        <translation>Din värdefulla feedback hjälper oss att förbättra appen och din upplevelse.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Processing failed, please send the error information to technical support. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</source>
        <translation>Bearbetningen misslyckades, skicka felinformationen till teknisk support. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Processing failed, please try again or contact &lt;u&gt;technical support&lt;/u&gt;. &lt;font color=&apos;#FF5555&apos;&gt;[Error %1]&lt;/font&gt;</source>
        <translation>Bearbetningen misslyckades, försök igen eller kontakta &lt;u&gt;teknisk support&lt;/u&gt;. &lt;font color=&apos;#FF5555&apos;&gt;[Fel %1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Processing failed, please try again or send the error information to technical support. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</source>
        <translation>Bearbetningen misslyckades, försök igen eller skicka felinformationen till teknisk support. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>RemoveBg</name>
    <message>
        <source>Delete Background for Clothes Image</source>
        <translation>Ta bort bakgrunden från klädbilder</translation>
    </message>
    <message>
        <source>Delete Background from Animal Picture Accurately</source>
        <translation>Ta bort bakgrunden från djurbilder med precision</translation>
    </message>
    <message>
        <source>Delete Complex Background from Car Image</source>
        <translation>Ta bort komplex bakgrund från bilbilder</translation>
    </message>
    <message>
        <source>Generate image background</source>
        <translation>Skapa bildbakgrund</translation>
    </message>
    <message>
        <source>Remove Background from Food Photo</source>
        <translation>Ta bort bakgrunden från matbilder</translation>
    </message>
    <message>
        <source>Remove Background from Person Image</source>
        <translation>Ta bort bakgrunden från personbilder</translation>
    </message>
    <message>
        <source>Remove Background from Text and Logos</source>
        <translation>Ta bort bakgrunden från text och logotyper</translation>
    </message>
    <message>
        <source>Remove Product Background in 1 Click</source>
        <translation>Ta bort produktbakgrund med 1 klick</translation>
    </message>
    <message>
        <source>Remove image background</source>
        <translation>Ta bort bildbakgrund</translation>
    </message>
    <message>
        <source>Take Background out of Furniture Picture</source>
        <translation>Ta bort bakgrunden från möbelbilder</translation>
    </message>
</context>
<context>
    <name>RemoveMark</name>
    <message>
        <source>Erase Object from Image in Seconds</source>
        <translation>Radera objekt från bilder på några sekunder</translation>
    </message>
    <message>
        <source>Erase People from Image in Seconds</source>
        <translation>Radera personer från bilder på några sekunder</translation>
    </message>
    <message>
        <source>Erase Text from Image in Seconds</source>
        <translation>Radera text från bilder på några sekunder</translation>
    </message>
    <message>
        <source>Erase Watermark from Image in Seconds</source>
        <translation>Radera vattenstämplar från bilder på några sekunder</translation>
    </message>
</context>
<context>
    <name>SettingsWarning</name>
    <message>
        <source>Vantorix cannot write to the folder %1. You can go on working, but your settings will not be kept when the program closes.</source>
        <translation>Vantorix kan inte skriva till mappen %1. Du kan fortsätta arbeta, men dina inställningar sparas inte när programmet stängs.</translation>
    </message>
</context>
<context>
    <name>std_icon_button</name>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
</context>
<context>
    <name>CrashNotice</name>
    <message>
        <source>I&apos;m so sorry, but the program crashed.</source>
        <translation>Vi ber om ursäkt, men programmet kraschade.</translation>
    </message>
    <message>
        <source>dump file path: %1</source>
        <translation>Sökväg till dumpfilen: %1</translation>
    </message>
    <message>
        <source>You can Email it to us.</source>
        <translation>Du kan skicka den till oss via e-post.</translation>
    </message>
</context>
<context>
    <name>LostOutputFolder</name>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The picture is saved in &quot;%2&quot; instead.</source>
        <translation>Utdatamappen &quot;%1&quot; finns inte längre. Bilden sparas i &quot;%2&quot; i stället.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The pictures are saved in &quot;%2&quot; instead.</source>
        <translation>Utdatamappen &quot;%1&quot; finns inte längre. Bilderna sparas i &quot;%2&quot; i stället.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The video is saved in &quot;%2&quot; instead.</source>
        <translation>Utdatamappen &quot;%1&quot; finns inte längre. Videon sparas i &quot;%2&quot; i stället.</translation>
    </message>
</context>
</TS>
