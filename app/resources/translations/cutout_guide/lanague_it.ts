<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>GuideOperationWd</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Choose proper AI mode</source>
        <translation>Scegli la modalità IA adatta</translation>
    </message>
    <message>
        <source>Manual refinement</source>
        <translation>Rifinitura manuale</translation>
    </message>
    <message>
        <source>Make the subject well-defined</source>
        <translation>Delimita bene il soggetto</translation>
    </message>
    <message>
        <source>Resort to manual service</source>
        <translation>Ricorri al servizio manuale</translation>
    </message>
    <message>
        <source>Switch between different modes for optimal cutouts.</source>
        <translation>Passa da una modalità all&apos;altra per ritagli ottimali.</translation>
    </message>
    <message>
        <source>Select the area to erase/restore with an appropriate tool.</source>
        <translation>Seleziona l&apos;area da cancellare o ripristinare con lo strumento adatto.</translation>
    </message>
    <message>
        <source>Crop image to delete unwanted part first.</source>
        <translation>Ritaglia prima l&apos;immagine per eliminare le parti indesiderate.</translation>
    </message>
    <message>
        <source>Share your needs with our Manual Service and get a solution.</source>
        <translation>Descrivi le tue esigenze al nostro servizio manuale e ottieni una soluzione.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
</context>
<context>
    <name>Image_bg_edit_wd</name>
    <message>
        <source> How to get the best result?</source>
        <translation> Come ottenere il risultato migliore?</translation>
    </message>
    <message>
        <source>Wanna optimal result? &lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;1&quot;&gt;Try another AI mode&lt;/a&gt; to get the best result.</source>
        <translation>Vuoi un risultato ottimale? &lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;1&quot;&gt;Prova un&apos;altra modalità IA&lt;/a&gt; per ottenere il risultato migliore.</translation>
    </message>
    <message>
        <source>Need a further refinement? Go to the &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;2&quot;&gt; Erase &amp; Restore tool&lt;/a&gt;.</source>
        <translation>Serve un&apos;ulteriore rifinitura? Usa lo strumento &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;2&quot;&gt; Cancella e ripristina&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Still far from your expectation? Share your needs to our &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;3&quot;&gt; Manual Service&lt;/a&gt;.</source>
        <translation>Ancora lontano da ciò che ti aspetti? Descrivi le tue esigenze al nostro &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;3&quot;&gt; servizio manuale&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Want to optimize image cutout effect? &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;batch&quot;&gt; Switch to Mode II&lt;/a&gt;.</source>
        <translation>Vuoi migliorare il ritaglio? &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;batch&quot;&gt; Passa alla modalità II&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>Keyboard_wd</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Azioni rapide</translation>
    </message>
    <message>
        <source>Touchpad Gestures</source>
        <translation>Gesti del touchpad</translation>
    </message>
    <message>
        <source>Erase/Keep:</source>
        <translation>Cancella/mantieni:</translation>
    </message>
    <message>
        <source>Double-tap and swipe with 2 fingers</source>
        <translation>Doppio tocco e scorrimento con 2 dita</translation>
    </message>
    <message>
        <source>Zoom in/out:</source>
        <translation>Zoom avanti/indietro:</translation>
    </message>
    <message>
        <source>Spread/pinch with 2 fingers</source>
        <translation>Allarga/avvicina 2 dita</translation>
    </message>
    <message>
        <source>Move subject:</source>
        <translation>Sposta il soggetto:</translation>
    </message>
    <message>
        <source>Hold and drag with 1 finger</source>
        <translation>Tieni premuto e trascina con 1 dito</translation>
    </message>
    <message>
        <source>Move canva:</source>
        <translation>Sposta la tela:</translation>
    </message>
    <message>
        <source>Hold and drag with 2 fingers</source>
        <translation>Tieni premuto e trascina con 2 dita</translation>
    </message>
    <message>
        <source>Ctrl + scroll up/down</source>
        <translation>Ctrl + scorri su/giù</translation>
    </message>
    <message>
        <source>Move horizontally:</source>
        <translation>Sposta in orizzontale:</translation>
    </message>
    <message>
        <source>Shift + scroll up/down</source>
        <translation>Maiusc + scorri su/giù</translation>
    </message>
    <message>
        <source>Drag canvas:</source>
        <translation>Trascina la tela:</translation>
    </message>
    <message>
        <source>Spacebar + left click</source>
        <translation>Barra spaziatrice + clic sinistro</translation>
    </message>
</context>
</TS>
