<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>GuideOperationWd</name>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Choose proper AI mode</source>
        <translation>Välj rätt AI-läge</translation>
    </message>
    <message>
        <source>Manual refinement</source>
        <translation>Manuell finjustering</translation>
    </message>
    <message>
        <source>Make the subject well-defined</source>
        <translation>Gör motivet tydligt</translation>
    </message>
    <message>
        <source>Resort to manual service</source>
        <translation>Använd den manuella tjänsten</translation>
    </message>
    <message>
        <source>Switch between different modes for optimal cutouts.</source>
        <translation>Växla mellan lägena för bästa frilägging.</translation>
    </message>
    <message>
        <source>Select the area to erase/restore with an appropriate tool.</source>
        <translation>Markera området som ska raderas eller återställas med ett lämpligt verktyg.</translation>
    </message>
    <message>
        <source>Crop image to delete unwanted part first.</source>
        <translation>Beskär först bilden för att ta bort oönskade delar.</translation>
    </message>
    <message>
        <source>Share your needs with our Manual Service and get a solution.</source>
        <translation>Berätta vad du behöver för vår manuella tjänst och få en lösning.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
</context>
<context>
    <name>Image_bg_edit_wd</name>
    <message>
        <source> How to get the best result?</source>
        <translation> Hur får jag bästa resultat?</translation>
    </message>
    <message>
        <source>Wanna optimal result? &lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;1&quot;&gt;Try another AI mode&lt;/a&gt; to get the best result.</source>
        <translation>Vill du ha ett bättre resultat? &lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;1&quot;&gt;Prova ett annat AI-läge&lt;/a&gt; för bästa resultat.</translation>
    </message>
    <message>
        <source>Need a further refinement? Go to the &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;2&quot;&gt; Erase &amp; Restore tool&lt;/a&gt;.</source>
        <translation>Behöver du finjustera mer? Gå till verktyget &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;2&quot;&gt; Radera och återställ&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Still far from your expectation? Share your needs to our &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;3&quot;&gt; Manual Service&lt;/a&gt;.</source>
        <translation>Fortfarande inte som du tänkt dig? Berätta vad du behöver för vår &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;3&quot;&gt; manuella tjänst&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Want to optimize image cutout effect? &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;batch&quot;&gt; Switch to Mode II&lt;/a&gt;.</source>
        <translation>Vill du förbättra friläggningen? &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;batch&quot;&gt; Byt till läge II&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>Keyboard_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Snabbåtgärder</translation>
    </message>
    <message>
        <source>Touchpad Gestures</source>
        <translation>Pekplatta-gester</translation>
    </message>
    <message>
        <source>Erase/Keep:</source>
        <translation>Radera/behåll:</translation>
    </message>
    <message>
        <source>Double-tap and swipe with 2 fingers</source>
        <translation>Dubbeltryck och svep med 2 fingrar</translation>
    </message>
    <message>
        <source>Zoom in/out:</source>
        <translation>Zooma in/ut:</translation>
    </message>
    <message>
        <source>Spread/pinch with 2 fingers</source>
        <translation>Dra isär/nyp ihop med 2 fingrar</translation>
    </message>
    <message>
        <source>Move subject:</source>
        <translation>Flytta motivet:</translation>
    </message>
    <message>
        <source>Hold and drag with 1 finger</source>
        <translation>Håll och dra med 1 finger</translation>
    </message>
    <message>
        <source>Move canva:</source>
        <translation>Flytta arbetsytan:</translation>
    </message>
    <message>
        <source>Hold and drag with 2 fingers</source>
        <translation>Håll och dra med 2 fingrar</translation>
    </message>
    <message>
        <source>Ctrl + scroll up/down</source>
        <translation>Ctrl + skrolla upp/ned</translation>
    </message>
    <message>
        <source>Move horizontally:</source>
        <translation>Flytta vågrätt:</translation>
    </message>
    <message>
        <source>Shift + scroll up/down</source>
        <translation>Skift + skrolla upp/ned</translation>
    </message>
    <message>
        <source>Drag canvas:</source>
        <translation>Dra arbetsytan:</translation>
    </message>
    <message>
        <source>Spacebar + left click</source>
        <translation>Mellanslag + vänsterklick</translation>
    </message>
</context>
</TS>
