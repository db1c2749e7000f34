<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>PhotoListItem</name>
    <message>
        <source>Upload</source>
        <translation>Prześlij</translation>
    </message>
</context>
<context>
    <name>StdPlainTxtSearchWd</name>
    <message>
        <source>Custom Background</source>
        <translation>Własne tło</translation>
    </message>
    <message>
        <source>Describe your background</source>
        <translation>Opisz swoje tło</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generuj</translation>
    </message>
    <message>
        <source>Generate More</source>
        <translation>Generuj więcej</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Błąd sieci</translation>
    </message>
    <message>
        <source>Describe the scene you want in a few words, and AI will paint two new backgrounds for your image with each press.</source>
        <translation>Opisz w kilku słowach wybraną scenę, a AI przy każdym kliknięciu namaluje dwa nowe tła dla Twojego obrazu.</translation>
    </message>
</context>
<context>
    <name>image_bg_change_wd</name>
    <message>
        <source>Search Backgrounds</source>
        <translation>Szukaj teł</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>No related backgrounds yet</source>
        <translation>Brak pasujących teł</translation>
    </message>
    <message>
        <source>Rate this result:</source>
        <translation>Oceń ten wynik:</translation>
    </message>
    <message>
        <source>Currently no results found</source>
        <translation>Obecnie nie znaleziono wyników</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>The search failed. Please search again.</source>
        <translation>Wyszukiwanie nie powiodło się. Wyszukaj ponownie.</translation>
    </message>
</context>
</TS>
