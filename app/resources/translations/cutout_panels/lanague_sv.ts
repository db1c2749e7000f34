<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>Ai_recognition_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Switch AI Modes</source>
        <translation>Byt AI-läge</translation>
    </message>
    <message>
        <source>Mode I</source>
        <translation>Läge I</translation>
    </message>
    <message>
        <source>Mode II</source>
        <translation>Läge II</translation>
    </message>
    <message>
        <source>Remove Mode</source>
        <translation>Borttagningsläge</translation>
    </message>
    <message>
        <source>Erase Mode</source>
        <translation>Raderingsläge</translation>
    </message>
    <message>
        <source>Each AI tool excels with specific images due to unique learning models and training sets. Switch modes for optimal cutouts.</source>
        <translation>Varje AI-verktyg är bäst på vissa bilder tack vare egna inlärningsmodeller och träningsdata. Byt läge för bästa urklipp.</translation>
    </message>
    <message>
        <source>The effects of removing watermarks vary from different modes. In Mode II, the edited area looks smoother.</source>
        <translation>Resultatet av att ta bort vattenstämplar varierar mellan lägena. I läge II ser det redigerade området jämnare ut.</translation>
    </message>
</context>
<context>
    <name>Local_Matting_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Selective Cutout</source>
        <translation>Selektivt urklipp</translation>
    </message>
    <message>
        <source>Start Crop</source>
        <translation>Börja beskära</translation>
    </message>
    <message>
        <source>For precise cutout, crop the specific part of the image you want to keep. The tool will then erase the surrounding background.</source>
        <translation>För ett exakt urklipp beskär du den del av bilden du vill behålla. Verktyget raderar sedan bakgrunden runt omkring.</translation>
    </message>
</context>
<context>
    <name>Manually_edit_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Erase &amp; Restore</source>
        <translation>Radera och återställ</translation>
    </message>
    <message>
        <source>- Erase</source>
        <translation>- Radera</translation>
    </message>
    <message>
        <source>+ Restore</source>
        <translation>+ Återställ</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pensel</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Rektangel</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cirkel</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Markera</translation>
    </message>
    <message>
        <source>Brush Size</source>
        <translation>Penselstorlek</translation>
    </message>
    <message>
        <source>Auto recognition</source>
        <translation>Automatisk igenkänning</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Simply draw a few strokes over the items you want to remove or keep (precision is not required), and the tool will recognize and process it automatically.</source>
        <translation>Dra bara några penseldrag över det du vill ta bort eller behålla (precision krävs inte), så känner verktyget igen och bearbetar det automatiskt.</translation>
    </message>
</context>
</TS>