<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Image_bg_effect_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Sharpen &amp; Soften</source>
        <translation>Netteté et flou</translation>
    </message>
    <message>
        <source>Sharpen Image</source>
        <translation>Accentuer l'image</translation>
    </message>
    <message>
        <source>Soften Edge</source>
        <translation>Adoucir les bords</translation>
    </message>
    <message>
        <source>Lighting Effects</source>
        <translation>Effets d'éclairage</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
</context>
<context>
    <name>default_image_size_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>image_size_change_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Prédéfini</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Dimension must be within 32px to 9,999px.</source>
        <translation>La dimension doit être comprise entre 32px et 9 999px.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>For Social Media</source>
        <translation>Pour les réseaux sociaux</translation>
    </message>
    <message>
        <source>For E-Commerce</source>
        <translation>Pour l'e-commerce</translation>
    </message>
    <message>
        <source>For ID Photo</source>
        <translation>Pour photo d'identité</translation>
    </message>
    <message>
        <source>For Signature</source>
        <translation>Pour signature</translation>
    </message>
    <message>
        <source>Dimension must be within 4mm to 846mm.</source>
        <translation>La dimension doit être comprise entre 4mm et 846mm.</translation>
    </message>
    <message>
        <source>Dimension must be within 0.2inch to 33inch.</source>
        <translation>La dimension doit être comprise entre 0.2inch et 33inch.</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>Déverrouiller les proportions</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Verrouiller les proportions</translation>
    </message>
    <message>
        <source>Reset size</source>
        <translation>Réinitialiser la taille</translation>
    </message>
</context>
</TS>
