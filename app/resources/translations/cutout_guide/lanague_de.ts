<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>GuideOperationWd</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Choose proper AI mode</source>
        <translation>Passenden KI-Modus wählen</translation>
    </message>
    <message>
        <source>Manual refinement</source>
        <translation>Manuelle Nachbearbeitung</translation>
    </message>
    <message>
        <source>Make the subject well-defined</source>
        <translation>Motiv klar abgrenzen</translation>
    </message>
    <message>
        <source>Resort to manual service</source>
        <translation>Manuellen Service nutzen</translation>
    </message>
    <message>
        <source>Switch between different modes for optimal cutouts.</source>
        <translation>Wechseln Sie zwischen den Modi, um das beste Freistellergebnis zu erhalten.</translation>
    </message>
    <message>
        <source>Select the area to erase/restore with an appropriate tool.</source>
        <translation>Wählen Sie mit einem passenden Werkzeug den Bereich zum Radieren/Wiederherstellen.</translation>
    </message>
    <message>
        <source>Crop image to delete unwanted part first.</source>
        <translation>Schneiden Sie das Bild zuerst zu, um unerwünschte Teile zu entfernen.</translation>
    </message>
    <message>
        <source>Share your needs with our Manual Service and get a solution.</source>
        <translation>Schildern Sie unserem manuellen Service Ihr Anliegen und erhalten Sie eine Lösung.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>Image_bg_edit_wd</name>
    <message>
        <source> How to get the best result?</source>
        <translation> Wie erziele ich das beste Ergebnis?</translation>
    </message>
    <message>
        <source>Wanna optimal result? &lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;1&quot;&gt;Try another AI mode&lt;/a&gt; to get the best result.</source>
        <translation>Noch besser? &lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;1&quot;&gt;Probieren Sie einen anderen KI-Modus&lt;/a&gt; für das beste Ergebnis.</translation>
    </message>
    <message>
        <source>Need a further refinement? Go to the &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;2&quot;&gt; Erase &amp; Restore tool&lt;/a&gt;.</source>
        <translation>Noch Feinschliff nötig? Öffnen Sie das &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;2&quot;&gt; Werkzeug Radieren &amp; Wiederherstellen&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Still far from your expectation? Share your needs to our &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;3&quot;&gt; Manual Service&lt;/a&gt;.</source>
        <translation>Noch nicht wie erwartet? Schildern Sie Ihr Anliegen unserem &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;3&quot;&gt; manuellen Service&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Want to optimize image cutout effect? &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;batch&quot;&gt; Switch to Mode II&lt;/a&gt;.</source>
        <translation>Freistellergebnis verbessern? &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;batch&quot;&gt; Zu Modus II wechseln&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>Keyboard_wd</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Schnellaktionen</translation>
    </message>
    <message>
        <source>Touchpad Gestures</source>
        <translation>Touchpad-Gesten</translation>
    </message>
    <message>
        <source>Erase/Keep:</source>
        <translation>Radieren/Behalten:</translation>
    </message>
    <message>
        <source>Double-tap and swipe with 2 fingers</source>
        <translation>Mit 2 Fingern doppelt tippen und wischen</translation>
    </message>
    <message>
        <source>Zoom in/out:</source>
        <translation>Vergrößern/Verkleinern:</translation>
    </message>
    <message>
        <source>Spread/pinch with 2 fingers</source>
        <translation>Mit 2 Fingern spreizen/zusammenziehen</translation>
    </message>
    <message>
        <source>Move subject:</source>
        <translation>Motiv verschieben:</translation>
    </message>
    <message>
        <source>Hold and drag with 1 finger</source>
        <translation>Mit 1 Finger halten und ziehen</translation>
    </message>
    <message>
        <source>Move canva:</source>
        <translation>Arbeitsfläche verschieben:</translation>
    </message>
    <message>
        <source>Hold and drag with 2 fingers</source>
        <translation>Mit 2 Fingern halten und ziehen</translation>
    </message>
    <message>
        <source>Ctrl + scroll up/down</source>
        <translation>Strg + nach oben/unten scrollen</translation>
    </message>
    <message>
        <source>Move horizontally:</source>
        <translation>Waagerecht verschieben:</translation>
    </message>
    <message>
        <source>Shift + scroll up/down</source>
        <translation>Umschalt + auf/ab scrollen</translation>
    </message>
    <message>
        <source>Drag canvas:</source>
        <translation>Arbeitsfläche ziehen:</translation>
    </message>
    <message>
        <source>Spacebar + left click</source>
        <translation>Leertaste + Linksklick</translation>
    </message>
</context>
</TS>
