<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Ai_recognition_wd</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Switch AI Modes</source>
        <translation>Przełącz tryb AI</translation>
    </message>
    <message>
        <source>Mode I</source>
        <translation>Tryb I</translation>
    </message>
    <message>
        <source>Mode II</source>
        <translation>Tryb II</translation>
    </message>
    <message>
        <source>Remove Mode</source>
        <translation>Tryb usuwania</translation>
    </message>
    <message>
        <source>Erase Mode</source>
        <translation>Tryb wymazywania</translation>
    </message>
    <message>
        <source>Each AI tool excels with specific images due to unique learning models and training sets. Switch modes for optimal cutouts.</source>
        <translation>Każde narzędzie AI najlepiej radzi sobie z innymi obrazami dzięki własnym modelom i danym treningowym. Zmień tryb, aby uzyskać najlepsze wycięcie.</translation>
    </message>
    <message>
        <source>The effects of removing watermarks vary from different modes. In Mode II, the edited area looks smoother.</source>
        <translation>Efekt usuwania znaków wodnych zależy od trybu. W trybie II edytowany obszar wygląda gładziej.</translation>
    </message>
</context>
<context>
    <name>Local_Matting_wd</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Selective Cutout</source>
        <translation>Wycinanie fragmentu</translation>
    </message>
    <message>
        <source>Start Crop</source>
        <translation>Rozpocznij kadrowanie</translation>
    </message>
    <message>
        <source>For precise cutout, crop the specific part of the image you want to keep. The tool will then erase the surrounding background.</source>
        <translation>Aby wyciąć precyzyjnie, wykadruj fragment obrazu, który chcesz zachować. Narzędzie usunie potem otaczające tło.</translation>
    </message>
</context>
<context>
    <name>Manually_edit_wd</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Erase &amp; Restore</source>
        <translation>Wymaż i przywróć</translation>
    </message>
    <message>
        <source>- Erase</source>
        <translation>- Wymaż</translation>
    </message>
    <message>
        <source>+ Restore</source>
        <translation>+ Przywróć</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pędzel</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Okrąg</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Zaznacz</translation>
    </message>
    <message>
        <source>Brush Size</source>
        <translation>Rozmiar pędzla</translation>
    </message>
    <message>
        <source>Auto recognition</source>
        <translation>Automatyczne rozpoznawanie</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Simply draw a few strokes over the items you want to remove or keep (precision is not required), and the tool will recognize and process it automatically.</source>
        <translation>Wystarczy kilka pociągnięć po elementach, które chcesz usunąć lub zachować (precyzja nie jest wymagana), a narzędzie samo je rozpozna i przetworzy.</translation>
    </message>
</context>
</TS>