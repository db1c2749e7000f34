<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>GuideOperationWd</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Choose proper AI mode</source>
        <translation>Kies de juiste AI-modus</translation>
    </message>
    <message>
        <source>Manual refinement</source>
        <translation>Handmatig verfijnen</translation>
    </message>
    <message>
        <source>Make the subject well-defined</source>
        <translation>Maak het onderwerp duidelijk</translation>
    </message>
    <message>
        <source>Resort to manual service</source>
        <translation>Gebruik de handmatige service</translation>
    </message>
    <message>
        <source>Switch between different modes for optimal cutouts.</source>
        <translation>Wissel tussen modi voor de beste uitsnede.</translation>
    </message>
    <message>
        <source>Select the area to erase/restore with an appropriate tool.</source>
        <translation>Selecteer met een geschikt hulpmiddel het gebied om te wissen of te herstellen.</translation>
    </message>
    <message>
        <source>Crop image to delete unwanted part first.</source>
        <translation>Snijd de afbeelding eerst bij om ongewenste delen te verwijderen.</translation>
    </message>
    <message>
        <source>Share your needs with our Manual Service and get a solution.</source>
        <translation>Deel uw wensen met onze handmatige service en krijg een oplossing.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
</context>
<context>
    <name>Image_bg_edit_wd</name>
    <message>
        <source> How to get the best result?</source>
        <translation> Hoe krijg ik het beste resultaat?</translation>
    </message>
    <message>
        <source>Wanna optimal result? &lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;1&quot;&gt;Try another AI mode&lt;/a&gt; to get the best result.</source>
        <translation>Wilt u een optimaal resultaat? &lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;1&quot;&gt;Probeer een andere AI-modus&lt;/a&gt; voor het beste resultaat.</translation>
    </message>
    <message>
        <source>Need a further refinement? Go to the &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;2&quot;&gt; Erase &amp; Restore tool&lt;/a&gt;.</source>
        <translation>Verder verfijnen? Ga naar het &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;2&quot;&gt; hulpmiddel Wissen en herstellen&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Still far from your expectation? Share your needs to our &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;3&quot;&gt; Manual Service&lt;/a&gt;.</source>
        <translation>Nog niet wat u verwacht? Deel uw wensen met onze &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;3&quot;&gt; handmatige service&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Want to optimize image cutout effect? &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;batch&quot;&gt; Switch to Mode II&lt;/a&gt;.</source>
        <translation>Wilt u de uitsnede verbeteren? &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;batch&quot;&gt; Schakel over naar modus II&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>Keyboard_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Snelle acties</translation>
    </message>
    <message>
        <source>Touchpad Gestures</source>
        <translation>Touchpadgebaren</translation>
    </message>
    <message>
        <source>Erase/Keep:</source>
        <translation>Wissen/behouden:</translation>
    </message>
    <message>
        <source>Double-tap and swipe with 2 fingers</source>
        <translation>Dubbeltik en veeg met 2 vingers</translation>
    </message>
    <message>
        <source>Zoom in/out:</source>
        <translation>In-/uitzoomen:</translation>
    </message>
    <message>
        <source>Spread/pinch with 2 fingers</source>
        <translation>Spreid/knijp met 2 vingers</translation>
    </message>
    <message>
        <source>Move subject:</source>
        <translation>Onderwerp verplaatsen:</translation>
    </message>
    <message>
        <source>Hold and drag with 1 finger</source>
        <translation>Vasthouden en slepen met 1 vinger</translation>
    </message>
    <message>
        <source>Move canva:</source>
        <translation>Canvas verplaatsen:</translation>
    </message>
    <message>
        <source>Hold and drag with 2 fingers</source>
        <translation>Vasthouden en slepen met 2 vingers</translation>
    </message>
    <message>
        <source>Ctrl + scroll up/down</source>
        <translation>Ctrl + omhoog/omlaag scrollen</translation>
    </message>
    <message>
        <source>Move horizontally:</source>
        <translation>Horizontaal verschuiven:</translation>
    </message>
    <message>
        <source>Shift + scroll up/down</source>
        <translation>Shift + omhoog/omlaag scrollen</translation>
    </message>
    <message>
        <source>Drag canvas:</source>
        <translation>Canvas slepen:</translation>
    </message>
    <message>
        <source>Spacebar + left click</source>
        <translation>Spatiebalk + linksklik</translation>
    </message>
</context>
</TS>
