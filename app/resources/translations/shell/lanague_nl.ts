<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AiGenBg</name>
    <message>
        <source>AiGenBg from Image in Seconds</source>
        <translation>AI-achtergrond uit een afbeelding in seconden</translation>
    </message>
</context>
<context>
    <name>CBriaApi</name>
    <message>
        <source>File does not exist</source>
        <translation>Het bestand bestaat niet</translation>
    </message>
</context>
<context>
    <name>CDeepApi</name>
    <message>
        <source>File does not exist</source>
        <translation>Het bestand bestaat niet</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>SOON</source>
        <translation>BINNENKORT</translation>
    </message>
    <message>
        <source>AI Image Enhancer</source>
        <translation>AI-beeldverbeteraar</translation>
    </message>
    <message>
        <source>AI Photo Colorizer</source>
        <translation>AI-fotokleurder</translation>
    </message>
    <message>
        <source>Add Watermark to Image</source>
        <translation>Watermerk aan afbeelding toevoegen</translation>
    </message>
    <message>
        <source>Add Watermark to Video</source>
        <translation>Watermerk aan video toevoegen</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Nu wissen</translation>
    </message>
    <message>
        <source>Erase Unwanted Items</source>
        <translation>Ongewenste items wissen</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Meer hulpmiddelen</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Replace Unwanted Items</source>
        <translation>Ongewenste items vervangen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Tiktok Logo Remover</source>
        <translation>TikTok-logo verwijderen</translation>
    </message>
    <message>
        <source>Video Watermark Remover</source>
        <translation>Video-watermerk verwijderen</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Watermerk</translation>
    </message>
</context>
<context>
    <name>HomePageItemBtn</name>
    <message>
        <source>Start Now</source>
        <translation>Nu starten</translation>
    </message>
</context>
<context>
    <name>HomePageMainBtn</name>
    <message>
        <source>Remove Image Background</source>
        <translation>Achtergrond van afbeelding verwijderen</translation>
    </message>
    <message>
        <source>Single Mode</source>
        <translation>Enkele modus</translation>
    </message>
</context>
<context>
    <name>HomePageSecondBtn</name>
    <message>
        <source>Change Background</source>
        <translation>Achtergrond wijzigen</translation>
    </message>
</context>
<context>
    <name>ImageNewFunctionDialog</name>
    <message>
        <source>AI Image Enhancer</source>
        <translation>AI-beeldverbeteraar</translation>
    </message>
    <message>
        <source>AI Image Extender</source>
        <translation>AI-beelduitbreider</translation>
    </message>
    <message>
        <source>AI Photo Colorizer</source>
        <translation>AI-fotokleurder</translation>
    </message>
    <message>
        <source>Blur Background</source>
        <translation>Achtergrond vervagen</translation>
    </message>
    <message>
        <source>Bulk Watermark Eraser</source>
        <translation>Watermerken in bulk wissen</translation>
    </message>
    <message>
        <source>Exciting new features coming soon!</source>
        <translation>Binnenkort spannende nieuwe functies!</translation>
    </message>
    <message>
        <source>Image Compressor</source>
        <translation>Afbeeldingscompressor</translation>
    </message>
    <message>
        <source>Network error, please check your network connection</source>
        <translation>Netwerkfout, controleer je netwerkverbinding</translation>
    </message>
    <message>
        <source>Share your email for quick contact (optional).</source>
        <translation>Deel je e-mailadres voor snel contact (optioneel).</translation>
    </message>
    <message>
        <source>Share your experience or feedback on desired features (optional).</source>
        <translation>Deel je ervaring of wensen voor functies (optioneel).</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Bedankt voor je feedback.</translation>
    </message>
    <message>
        <source>What are your most desired features?</source>
        <translation>Welke functies wil je het liefst?</translation>
    </message>
</context>
<context>
    <name>ImageOneFeedbackDialog</name>
    <message>
        <source>Cumbersome</source>
        <translation>Omslachtig</translation>
    </message>
    <message>
        <source>Damaged cutout</source>
        <translation>Beschadigde uitsnede</translation>
    </message>
    <message>
        <source>Exact as you wish</source>
        <translation>Precies zoals gewenst</translation>
    </message>
    <message>
        <source>FeedBack</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>How satisfied are you with the final cutout?</source>
        <translation>Hoe tevreden ben je met de uiteindelijke uitsnede?</translation>
    </message>
    <message>
        <source>How would you describe the operation in Vantorix?</source>
        <translation>Hoe zou je de bediening van Vantorix omschrijven?</translation>
    </message>
    <message>
        <source>Need helpful instructions</source>
        <translation>Duidelijke uitleg nodig</translation>
    </message>
    <message>
        <source>Network error, please check your network connection</source>
        <translation>Netwerkfout, controleer je netwerkverbinding</translation>
    </message>
    <message>
        <source>Share any specific issues and suggestions for improvement.</source>
        <translation>Deel specifieke problemen en verbeterpunten.</translation>
    </message>
    <message>
        <source>Share your email for quick contact (optional).</source>
        <translation>Deel je e-mailadres voor snel contact (optioneel).</translation>
    </message>
    <message>
        <source>Smooth and efficient</source>
        <translation>Soepel en efficiënt</translation>
    </message>
    <message>
        <source>Specify your problem: (optional)</source>
        <translation>Beschrijf je probleem: (optioneel)</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Bedankt voor je feedback.</translation>
    </message>
    <message>
        <source>Unwanted background remained</source>
        <translation>Ongewenste achtergrond bleef over</translation>
    </message>
    <message>
        <source>Your valuable feedback helps us improve the app and enhance your experience.</source>
        <translation>Je waardevolle feedback helpt ons de app en je ervaring te verbeteren.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Processing failed, please send the error information to technical support. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</source>
        <translation>Verwerking mislukt, stuur de foutinformatie naar de technische ondersteuning. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Processing failed, please try again or contact &lt;u&gt;technical support&lt;/u&gt;. &lt;font color=&apos;#FF5555&apos;&gt;[Error %1]&lt;/font&gt;</source>
        <translation>Verwerking mislukt, probeer het opnieuw of neem contact op met de &lt;u&gt;technische ondersteuning&lt;/u&gt;. &lt;font color=&apos;#FF5555&apos;&gt;[Fout %1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Processing failed, please try again or send the error information to technical support. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</source>
        <translation>Verwerking mislukt, probeer het opnieuw of stuur de foutinformatie naar de technische ondersteuning. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>RemoveBg</name>
    <message>
        <source>Delete Background for Clothes Image</source>
        <translation>Achtergrond van kledingfoto&apos;s verwijderen</translation>
    </message>
    <message>
        <source>Delete Background from Animal Picture Accurately</source>
        <translation>Achtergrond van dierenfoto&apos;s nauwkeurig verwijderen</translation>
    </message>
    <message>
        <source>Delete Complex Background from Car Image</source>
        <translation>Complexe achtergrond van autofoto&apos;s verwijderen</translation>
    </message>
    <message>
        <source>Generate image background</source>
        <translation>Afbeeldingsachtergrond genereren</translation>
    </message>
    <message>
        <source>Remove Background from Food Photo</source>
        <translation>Achtergrond van eten-foto&apos;s verwijderen</translation>
    </message>
    <message>
        <source>Remove Background from Person Image</source>
        <translation>Achtergrond van personenfoto&apos;s verwijderen</translation>
    </message>
    <message>
        <source>Remove Background from Text and Logos</source>
        <translation>Achtergrond van tekst en logo&apos;s verwijderen</translation>
    </message>
    <message>
        <source>Remove Product Background in 1 Click</source>
        <translation>Productachtergrond met 1 klik verwijderen</translation>
    </message>
    <message>
        <source>Remove image background</source>
        <translation>Achtergrond van afbeelding verwijderen</translation>
    </message>
    <message>
        <source>Take Background out of Furniture Picture</source>
        <translation>Achtergrond uit meubelfoto&apos;s halen</translation>
    </message>
</context>
<context>
    <name>RemoveMark</name>
    <message>
        <source>Erase Object from Image in Seconds</source>
        <translation>Objecten in seconden uit afbeeldingen wissen</translation>
    </message>
    <message>
        <source>Erase People from Image in Seconds</source>
        <translation>Personen in seconden uit afbeeldingen wissen</translation>
    </message>
    <message>
        <source>Erase Text from Image in Seconds</source>
        <translation>Tekst in seconden uit afbeeldingen wissen</translation>
    </message>
    <message>
        <source>Erase Watermark from Image in Seconds</source>
        <translation>Watermerken in seconden uit afbeeldingen wissen</translation>
    </message>
</context>
<context>
    <name>SettingsWarning</name>
    <message>
        <source>Vantorix cannot write to the folder %1. You can go on working, but your settings will not be kept when the program closes.</source>
        <translation>Vantorix kan niet schrijven naar de map %1. Je kunt doorwerken, maar je instellingen worden niet bewaard als het programma sluit.</translation>
    </message>
</context>
<context>
    <name>std_icon_button</name>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
</context>
<context>
    <name>CrashNotice</name>
    <message>
        <source>I&apos;m so sorry, but the program crashed.</source>
        <translation>Het spijt ons zeer, maar het programma is vastgelopen.</translation>
    </message>
    <message>
        <source>dump file path: %1</source>
        <translation>Pad van het dumpbestand: %1</translation>
    </message>
    <message>
        <source>You can Email it to us.</source>
        <translation>U kunt het ons per e-mail sturen.</translation>
    </message>
</context>
<context>
    <name>LostOutputFolder</name>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The picture is saved in &quot;%2&quot; instead.</source>
        <translation>De uitvoermap &quot;%1&quot; bestaat niet meer. De afbeelding wordt in plaats daarvan opgeslagen in &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The pictures are saved in &quot;%2&quot; instead.</source>
        <translation>De uitvoermap &quot;%1&quot; bestaat niet meer. De afbeeldingen worden in plaats daarvan opgeslagen in &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The video is saved in &quot;%2&quot; instead.</source>
        <translation>De uitvoermap &quot;%1&quot; bestaat niet meer. De video wordt in plaats daarvan opgeslagen in &quot;%2&quot;.</translation>
    </message>
</context>
</TS>
