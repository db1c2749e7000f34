<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>GuideOperationWd</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Choose proper AI mode</source>
        <translation>Wybierz odpowiedni tryb AI</translation>
    </message>
    <message>
        <source>Manual refinement</source>
        <translation>Ręczne poprawki</translation>
    </message>
    <message>
        <source>Make the subject well-defined</source>
        <translation>Wyraźnie wyodrębnij obiekt</translation>
    </message>
    <message>
        <source>Resort to manual service</source>
        <translation>Skorzystaj z usługi ręcznej</translation>
    </message>
    <message>
        <source>Switch between different modes for optimal cutouts.</source>
        <translation>Przełączaj tryby, aby uzyskać najlepsze wycięcie.</translation>
    </message>
    <message>
        <source>Select the area to erase/restore with an appropriate tool.</source>
        <translation>Zaznacz odpowiednim narzędziem obszar do wymazania lub przywrócenia.</translation>
    </message>
    <message>
        <source>Crop image to delete unwanted part first.</source>
        <translation>Najpierw przytnij obraz, aby usunąć zbędne części.</translation>
    </message>
    <message>
        <source>Share your needs with our Manual Service and get a solution.</source>
        <translation>Opisz swoje potrzeby naszej usłudze ręcznej i otrzymaj rozwiązanie.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>Image_bg_edit_wd</name>
    <message>
        <source> How to get the best result?</source>
        <translation> Jak uzyskać najlepszy efekt?</translation>
    </message>
    <message>
        <source>Wanna optimal result? &lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;1&quot;&gt;Try another AI mode&lt;/a&gt; to get the best result.</source>
        <translation>Chcesz lepszy efekt? &lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;1&quot;&gt;Wypróbuj inny tryb AI&lt;/a&gt;, aby uzyskać najlepszy rezultat.</translation>
    </message>
    <message>
        <source>Need a further refinement? Go to the &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;2&quot;&gt; Erase &amp; Restore tool&lt;/a&gt;.</source>
        <translation>Potrzebujesz dalszych poprawek? Przejdź do narzędzia &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;2&quot;&gt; Wymaż i przywróć&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Still far from your expectation? Share your needs to our &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;3&quot;&gt; Manual Service&lt;/a&gt;.</source>
        <translation>Wciąż nie tak, jak oczekujesz? Opisz swoje potrzeby naszej &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;3&quot;&gt; usłudze ręcznej&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Want to optimize image cutout effect? &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;batch&quot;&gt; Switch to Mode II&lt;/a&gt;.</source>
        <translation>Chcesz poprawić efekt wycięcia? &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;batch&quot;&gt; Przełącz na tryb II&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>Keyboard_wd</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Szybkie akcje</translation>
    </message>
    <message>
        <source>Touchpad Gestures</source>
        <translation>Gesty touchpada</translation>
    </message>
    <message>
        <source>Erase/Keep:</source>
        <translation>Wymaż/zachowaj:</translation>
    </message>
    <message>
        <source>Double-tap and swipe with 2 fingers</source>
        <translation>Stuknij dwukrotnie i przesuń 2 palcami</translation>
    </message>
    <message>
        <source>Zoom in/out:</source>
        <translation>Powiększ/pomniejsz:</translation>
    </message>
    <message>
        <source>Spread/pinch with 2 fingers</source>
        <translation>Rozsuń/zsuń 2 palce</translation>
    </message>
    <message>
        <source>Move subject:</source>
        <translation>Przesuń obiekt:</translation>
    </message>
    <message>
        <source>Hold and drag with 1 finger</source>
        <translation>Przytrzymaj i przeciągnij 1 palcem</translation>
    </message>
    <message>
        <source>Move canva:</source>
        <translation>Przesuń obszar roboczy:</translation>
    </message>
    <message>
        <source>Hold and drag with 2 fingers</source>
        <translation>Przytrzymaj i przeciągnij 2 palcami</translation>
    </message>
    <message>
        <source>Ctrl + scroll up/down</source>
        <translation>Ctrl + przewijanie w górę/w dół</translation>
    </message>
    <message>
        <source>Move horizontally:</source>
        <translation>Przesuń w poziomie:</translation>
    </message>
    <message>
        <source>Shift + scroll up/down</source>
        <translation>Shift + przewijanie w górę/w dół</translation>
    </message>
    <message>
        <source>Drag canvas:</source>
        <translation>Przeciągnij obszar roboczy:</translation>
    </message>
    <message>
        <source>Spacebar + left click</source>
        <translation>Spacja + lewy przycisk</translation>
    </message>
</context>
</TS>
