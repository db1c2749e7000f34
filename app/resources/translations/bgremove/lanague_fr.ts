<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Batch_add_images_dlg</name>
    <message>
        <source>Selected</source>
        <translation>Sélectionnées</translation>
    </message>
    <message>
        <source>images</source>
        <translation>images</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Batch Background Changer</source>
        <translation>Changement d&apos;arrière-plan par lot</translation>
    </message>
    <message>
        <source>Batch Background Remover</source>
        <translation>Suppression d&apos;arrière-plan par lot</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Fichiers image</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Fichier non valide.</translation>
    </message>
    <message>
        <source>The file size exceeds 40MB.</source>
        <translation>La taille du fichier dépasse 40 Mo.</translation>
    </message>
    <message>
        <source>The image resolution is up to %1 x %2 px.</source>
        <translation>La résolution de l&apos;image est limitée à %1 x %2 px.</translation>
    </message>
</context>
<context>
    <name>ImageBgRemoveHomePage</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Batch Background Remover</source>
        <translation>Suppression d&apos;arrière-plan par lot</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Fichiers image</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>You can process up to %1 files simultaneously.If you have additional files to upload, please &lt;u&gt;contact us&lt;/u&gt; for assistance.</source>
        <translation>Vous pouvez traiter jusqu&apos;à %1 fichiers à la fois. Si vous avez d&apos;autres fichiers à importer, veuillez &lt;u&gt;nous contacter&lt;/u&gt;.</translation>
    </message>
</context>
<context>
    <name>Single_remove_bg_home_page</name>
    <message>
        <source>+ Add File</source>
        <translation>+ Ajouter un fichier</translation>
    </message>
    <message>
        <source>drop a file or paste &lt;a style=&apos;color: #128CF1&apos; href=&quot;#&quot;&gt;URL&lt;/a&gt; (Ctrl+V)</source>
        <translation>déposez un fichier ou collez une &lt;a style=&apos;color: #128CF1&apos; href=&quot;#&quot;&gt;URL&lt;/a&gt; (Ctrl+V)</translation>
    </message>
    <message>
        <source>Recommendations for better cutout:</source>
        <translation>Conseils pour un meilleur détourage :</translation>
    </message>
    <message>
        <source>Image with a subject in focus (Try Selective Cutout function)</source>
        <translation>Image dont le sujet est net (essayez la fonction Détourage sélectif)</translation>
    </message>
    <message>
        <source>Image with a sharp foreground and good lighting (&lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Learn more&gt;&lt;/a&gt;)</source>
        <translation>Image avec un premier plan net et un bon éclairage (&lt;a style=&apos;color: #128CF1;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;En savoir plus&gt;&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>Recommendation for better cutout: Image with a subject in focus</source>
        <translation>Conseil pour un meilleur détourage : une image dont le sujet est net</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: #FFFFFF;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;Learn more&gt;&lt;/a&gt;</source>
        <translation>&lt;a style=&apos;color: #FFFFFF;text-decoration:underline;&apos; href=&quot;learnmore&quot;&gt;En savoir plus&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Remove Background from People</source>
        <translation>Supprimer l&apos;arrière-plan des personnes</translation>
    </message>
    <message>
        <source>Remove Background from Product</source>
        <translation>Supprimer l&apos;arrière-plan des produits</translation>
    </message>
    <message>
        <source>Remove Background from Logo/Stamp</source>
        <translation>Supprimer l&apos;arrière-plan d&apos;un logo/tampon</translation>
    </message>
    <message>
        <source>Remove Background from Signature</source>
        <translation>Supprimer l&apos;arrière-plan d&apos;une signature</translation>
    </message>
    <message>
        <source>Remove Background from Passport/ID Photo</source>
        <translation>Supprimer l&apos;arrière-plan d&apos;une photo d&apos;identité/passeport</translation>
    </message>
    <message>
        <source>Change Image Background</source>
        <translation>Changer l&apos;arrière-plan de l&apos;image</translation>
    </message>
    <message>
        <source>Generate Image Background</source>
        <translation>Générer un arrière-plan</translation>
    </message>
    <message>
        <source>Remove Background from Image</source>
        <translation>Supprimer l&apos;arrière-plan d&apos;une image</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Fichiers image</translation>
    </message>
    <message>
        <source>Invalid image URL, please use a valid URL.</source>
        <translation>URL d&apos;image non valide, veuillez utiliser une URL valide.</translation>
    </message>
    <message>
        <source>Failed to download image from URL, please retry or use another one.</source>
        <translation>Échec du téléchargement de l&apos;image depuis l&apos;URL, réessayez ou utilisez-en une autre.</translation>
    </message>
</context>
</TS>
