<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>GuideOperationWd</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Choose proper AI mode</source>
        <translation>Choisissez le bon mode IA</translation>
    </message>
    <message>
        <source>Manual refinement</source>
        <translation>Retouche manuelle</translation>
    </message>
    <message>
        <source>Make the subject well-defined</source>
        <translation>Isolez bien le sujet</translation>
    </message>
    <message>
        <source>Resort to manual service</source>
        <translation>Faites appel au service manuel</translation>
    </message>
    <message>
        <source>Switch between different modes for optimal cutouts.</source>
        <translation>Passez d&apos;un mode à l&apos;autre pour un détourage optimal.</translation>
    </message>
    <message>
        <source>Select the area to erase/restore with an appropriate tool.</source>
        <translation>Sélectionnez la zone à effacer ou restaurer avec l&apos;outil adapté.</translation>
    </message>
    <message>
        <source>Crop image to delete unwanted part first.</source>
        <translation>Recadrez d&apos;abord l&apos;image pour supprimer les parties inutiles.</translation>
    </message>
    <message>
        <source>Share your needs with our Manual Service and get a solution.</source>
        <translation>Confiez vos besoins à notre service manuel et obtenez une solution.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>Image_bg_edit_wd</name>
    <message>
        <source> How to get the best result?</source>
        <translation> Comment obtenir le meilleur résultat ?</translation>
    </message>
    <message>
        <source>Wanna optimal result? &lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;1&quot;&gt;Try another AI mode&lt;/a&gt; to get the best result.</source>
        <translation>Envie d&apos;un résultat optimal ? &lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;1&quot;&gt;Essayez un autre mode IA&lt;/a&gt; pour obtenir le meilleur résultat.</translation>
    </message>
    <message>
        <source>Need a further refinement? Go to the &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;2&quot;&gt; Erase &amp; Restore tool&lt;/a&gt;.</source>
        <translation>Besoin d&apos;affiner encore ? Utilisez l&apos;outil &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;2&quot;&gt; Effacer et restaurer&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Still far from your expectation? Share your needs to our &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;3&quot;&gt; Manual Service&lt;/a&gt;.</source>
        <translation>Toujours loin de vos attentes ? Confiez vos besoins à notre &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;3&quot;&gt; service manuel&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Want to optimize image cutout effect? &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;batch&quot;&gt; Switch to Mode II&lt;/a&gt;.</source>
        <translation>Envie d&apos;améliorer le détourage ? &lt;a style=&apos;color:#128CF1;text-decoration:underline;&apos; href=&quot;batch&quot;&gt; Passez au mode II&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>Keyboard_wd</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Actions rapides</translation>
    </message>
    <message>
        <source>Touchpad Gestures</source>
        <translation>Gestes du pavé tactile</translation>
    </message>
    <message>
        <source>Erase/Keep:</source>
        <translation>Effacer/conserver :</translation>
    </message>
    <message>
        <source>Double-tap and swipe with 2 fingers</source>
        <translation>Double-tapez et balayez avec 2 doigts</translation>
    </message>
    <message>
        <source>Zoom in/out:</source>
        <translation>Zoom avant/arrière :</translation>
    </message>
    <message>
        <source>Spread/pinch with 2 fingers</source>
        <translation>Écartez/pincez avec 2 doigts</translation>
    </message>
    <message>
        <source>Move subject:</source>
        <translation>Déplacer le sujet :</translation>
    </message>
    <message>
        <source>Hold and drag with 1 finger</source>
        <translation>Maintenez et faites glisser avec 1 doigt</translation>
    </message>
    <message>
        <source>Move canva:</source>
        <translation>Déplacer le canevas :</translation>
    </message>
    <message>
        <source>Hold and drag with 2 fingers</source>
        <translation>Maintenez et faites glisser avec 2 doigts</translation>
    </message>
    <message>
        <source>Ctrl + scroll up/down</source>
        <translation>Ctrl + défilement haut/bas</translation>
    </message>
    <message>
        <source>Move horizontally:</source>
        <translation>Déplacer horizontalement :</translation>
    </message>
    <message>
        <source>Shift + scroll up/down</source>
        <translation>Maj + défilement haut/bas</translation>
    </message>
    <message>
        <source>Drag canvas:</source>
        <translation>Déplacer le canevas :</translation>
    </message>
    <message>
        <source>Spacebar + left click</source>
        <translation>Espace + clic gauche</translation>
    </message>
</context>
</TS>
