<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Ai_recognition_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Switch AI Modes</source>
        <translation>AI-modus wisselen</translation>
    </message>
    <message>
        <source>Mode I</source>
        <translation>Modus I</translation>
    </message>
    <message>
        <source>Mode II</source>
        <translation>Modus II</translation>
    </message>
    <message>
        <source>Remove Mode</source>
        <translation>Verwijdermodus</translation>
    </message>
    <message>
        <source>Erase Mode</source>
        <translation>Wismodus</translation>
    </message>
    <message>
        <source>Each AI tool excels with specific images due to unique learning models and training sets. Switch modes for optimal cutouts.</source>
        <translation>Elke AI-tool blinkt uit bij bepaalde afbeeldingen dankzij eigen leermodellen en trainingsdata. Wissel van modus voor de beste uitsnede.</translation>
    </message>
    <message>
        <source>The effects of removing watermarks vary from different modes. In Mode II, the edited area looks smoother.</source>
        <translation>Het resultaat van watermerken verwijderen verschilt per modus. In modus II oogt het bewerkte gebied gladder.</translation>
    </message>
</context>
<context>
    <name>Local_Matting_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Selective Cutout</source>
        <translation>Selectieve uitsnede</translation>
    </message>
    <message>
        <source>Start Crop</source>
        <translation>Bijsnijden starten</translation>
    </message>
    <message>
        <source>For precise cutout, crop the specific part of the image you want to keep. The tool will then erase the surrounding background.</source>
        <translation>Voor een precieze uitsnede snijdt u het deel van de afbeelding bij dat u wilt houden. De tool wist daarna de achtergrond eromheen.</translation>
    </message>
</context>
<context>
    <name>Manually_edit_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Erase &amp; Restore</source>
        <translation>Wissen en herstellen</translation>
    </message>
    <message>
        <source>- Erase</source>
        <translation>- Wissen</translation>
    </message>
    <message>
        <source>+ Restore</source>
        <translation>+ Herstellen</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Penseel</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Rechthoek</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cirkel</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Brush Size</source>
        <translation>Penseelgrootte</translation>
    </message>
    <message>
        <source>Auto recognition</source>
        <translation>Automatische herkenning</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Opnieuw instellen</translation>
    </message>
    <message>
        <source>Simply draw a few strokes over the items you want to remove or keep (precision is not required), and the tool will recognize and process it automatically.</source>
        <translation>Trek gewoon een paar strepen over wat u wilt verwijderen of houden (precisie is niet nodig); de tool herkent en verwerkt het automatisch.</translation>
    </message>
</context>
</TS>