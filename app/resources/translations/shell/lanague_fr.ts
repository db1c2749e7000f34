<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AiGenBg</name>
    <message>
        <source>AiGenBg from Image in Seconds</source>
        <translation>Arrière-plan IA à partir d&apos;une image en quelques secondes</translation>
    </message>
</context>
<context>
    <name>CBriaApi</name>
    <message>
        <source>File does not exist</source>
        <translation>Le fichier n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>CDeepApi</name>
    <message>
        <source>File does not exist</source>
        <translation>Le fichier n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>SOON</source>
        <translation>BIENTÔT</translation>
    </message>
    <message>
        <source>AI Image Enhancer</source>
        <translation>Amélioration d&apos;image par IA</translation>
    </message>
    <message>
        <source>AI Photo Colorizer</source>
        <translation>Colorisation de photos par IA</translation>
    </message>
    <message>
        <source>Add Watermark to Image</source>
        <translation>Ajouter un filigrane à une image</translation>
    </message>
    <message>
        <source>Add Watermark to Video</source>
        <translation>Ajouter un filigrane à une vidéo</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Effacer maintenant</translation>
    </message>
    <message>
        <source>Erase Unwanted Items</source>
        <translation>Effacer les éléments indésirables</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Plus d&apos;outils</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Replace Unwanted Items</source>
        <translation>Remplacer les éléments indésirables</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Tiktok Logo Remover</source>
        <translation>Suppression du logo TikTok</translation>
    </message>
    <message>
        <source>Video Watermark Remover</source>
        <translation>Suppression de filigrane vidéo</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Filigrane</translation>
    </message>
</context>
<context>
    <name>HomePageItemBtn</name>
    <message>
        <source>Start Now</source>
        <translation>Commencer</translation>
    </message>
</context>
<context>
    <name>HomePageMainBtn</name>
    <message>
        <source>Remove Image Background</source>
        <translation>Supprimer l&apos;arrière-plan de l&apos;image</translation>
    </message>
    <message>
        <source>Single Mode</source>
        <translation>Mode unique</translation>
    </message>
</context>
<context>
    <name>HomePageSecondBtn</name>
    <message>
        <source>Change Background</source>
        <translation>Changer l&apos;arrière-plan</translation>
    </message>
</context>
<context>
    <name>ImageNewFunctionDialog</name>
    <message>
        <source>AI Image Enhancer</source>
        <translation>Amélioration d&apos;image par IA</translation>
    </message>
    <message>
        <source>AI Image Extender</source>
        <translation>Extension d&apos;image par IA</translation>
    </message>
    <message>
        <source>AI Photo Colorizer</source>
        <translation>Colorisation de photos par IA</translation>
    </message>
    <message>
        <source>Blur Background</source>
        <translation>Flouter l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Bulk Watermark Eraser</source>
        <translation>Effaceur de filigranes par lot</translation>
    </message>
    <message>
        <source>Exciting new features coming soon!</source>
        <translation>De nouvelles fonctionnalités passionnantes arrivent bientôt !</translation>
    </message>
    <message>
        <source>Image Compressor</source>
        <translation>Compresseur d&apos;images</translation>
    </message>
    <message>
        <source>Network error, please check your network connection</source>
        <translation>Erreur réseau, veuillez vérifier votre connexion</translation>
    </message>
    <message>
        <source>Share your email for quick contact (optional).</source>
        <translation>Indiquez votre e-mail pour un contact rapide (facultatif).</translation>
    </message>
    <message>
        <source>Share your experience or feedback on desired features (optional).</source>
        <translation>Partagez votre expérience ou vos souhaits de fonctionnalités (facultatif).</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Merci pour votre avis.</translation>
    </message>
    <message>
        <source>What are your most desired features?</source>
        <translation>Quelles fonctionnalités souhaitez-vous le plus ?</translation>
    </message>
</context>
<context>
    <name>ImageOneFeedbackDialog</name>
    <message>
        <source>Cumbersome</source>
        <translation>Laborieux</translation>
    </message>
    <message>
        <source>Damaged cutout</source>
        <translation>Détourage abîmé</translation>
    </message>
    <message>
        <source>Exact as you wish</source>
        <translation>Exactement comme souhaité</translation>
    </message>
    <message>
        <source>FeedBack</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>How satisfied are you with the final cutout?</source>
        <translation>Êtes-vous satisfait du détourage final ?</translation>
    </message>
    <message>
        <source>How would you describe the operation in Vantorix?</source>
        <translation>Comment décririez-vous l&apos;utilisation de Vantorix ?</translation>
    </message>
    <message>
        <source>Need helpful instructions</source>
        <translation>Besoin d&apos;instructions utiles</translation>
    </message>
    <message>
        <source>Network error, please check your network connection</source>
        <translation>Erreur réseau, veuillez vérifier votre connexion</translation>
    </message>
    <message>
        <source>Share any specific issues and suggestions for improvement.</source>
        <translation>Décrivez tout problème précis et vos suggestions d&apos;amélioration.</translation>
    </message>
    <message>
        <source>Share your email for quick contact (optional).</source>
        <translation>Indiquez votre e-mail pour un contact rapide (facultatif).</translation>
    </message>
    <message>
        <source>Smooth and efficient</source>
        <translation>Fluide et efficace</translation>
    </message>
    <message>
        <source>Specify your problem: (optional)</source>
        <translation>Précisez votre problème : (facultatif)</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Merci pour votre avis.</translation>
    </message>
    <message>
        <source>Unwanted background remained</source>
        <translation>Un arrière-plan indésirable est resté</translation>
    </message>
    <message>
        <source>Your valuable feedback helps us improve the app and enhance your experience.</source>
        <translation>Votre avis précieux nous aide à améliorer l&apos;application et votre expérience.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Processing failed, please send the error information to technical support. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</source>
        <translation>Le traitement a échoué, veuillez envoyer les informations d&apos;erreur au support technique. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Processing failed, please try again or contact &lt;u&gt;technical support&lt;/u&gt;. &lt;font color=&apos;#FF5555&apos;&gt;[Error %1]&lt;/font&gt;</source>
        <translation>Le traitement a échoué, veuillez réessayer ou contacter le &lt;u&gt;support technique&lt;/u&gt;. &lt;font color=&apos;#FF5555&apos;&gt;[Erreur %1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Processing failed, please try again or send the error information to technical support. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</source>
        <translation>Le traitement a échoué, veuillez réessayer ou envoyer les informations d&apos;erreur au support technique. &lt;font color=&apos;#FF5555&apos;&gt;[%1]&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>RemoveBg</name>
    <message>
        <source>Delete Background for Clothes Image</source>
        <translation>Supprimer l&apos;arrière-plan des photos de vêtements</translation>
    </message>
    <message>
        <source>Delete Background from Animal Picture Accurately</source>
        <translation>Supprimer précisément l&apos;arrière-plan des photos d&apos;animaux</translation>
    </message>
    <message>
        <source>Delete Complex Background from Car Image</source>
        <translation>Supprimer un arrière-plan complexe d&apos;une photo de voiture</translation>
    </message>
    <message>
        <source>Generate image background</source>
        <translation>Générer un arrière-plan d&apos;image</translation>
    </message>
    <message>
        <source>Remove Background from Food Photo</source>
        <translation>Supprimer l&apos;arrière-plan d&apos;une photo culinaire</translation>
    </message>
    <message>
        <source>Remove Background from Person Image</source>
        <translation>Supprimer l&apos;arrière-plan d&apos;une photo de personne</translation>
    </message>
    <message>
        <source>Remove Background from Text and Logos</source>
        <translation>Supprimer l&apos;arrière-plan de textes et logos</translation>
    </message>
    <message>
        <source>Remove Product Background in 1 Click</source>
        <translation>Supprimer l&apos;arrière-plan d&apos;un produit en 1 clic</translation>
    </message>
    <message>
        <source>Remove image background</source>
        <translation>Supprimer l&apos;arrière-plan de l&apos;image</translation>
    </message>
    <message>
        <source>Take Background out of Furniture Picture</source>
        <translation>Retirer l&apos;arrière-plan d&apos;une photo de meuble</translation>
    </message>
</context>
<context>
    <name>RemoveMark</name>
    <message>
        <source>Erase Object from Image in Seconds</source>
        <translation>Effacer un objet d&apos;une image en quelques secondes</translation>
    </message>
    <message>
        <source>Erase People from Image in Seconds</source>
        <translation>Effacer des personnes d&apos;une image en quelques secondes</translation>
    </message>
    <message>
        <source>Erase Text from Image in Seconds</source>
        <translation>Effacer du texte d&apos;une image en quelques secondes</translation>
    </message>
    <message>
        <source>Erase Watermark from Image in Seconds</source>
        <translation>Effacer un filigrane d&apos;une image en quelques secondes</translation>
    </message>
</context>
<context>
    <name>SettingsWarning</name>
    <message>
        <source>Vantorix cannot write to the folder %1. You can go on working, but your settings will not be kept when the program closes.</source>
        <translation>Vantorix ne peut pas écrire dans le dossier %1. Vous pouvez continuer à travailler, mais vos réglages ne seront pas conservés à la fermeture.</translation>
    </message>
</context>
<context>
    <name>std_icon_button</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
</context>
<context>
    <name>CrashNotice</name>
    <message>
        <source>I&apos;m so sorry, but the program crashed.</source>
        <translation>Nous sommes vraiment désolés, le programme a planté.</translation>
    </message>
    <message>
        <source>dump file path: %1</source>
        <translation>Chemin du fichier de vidage : %1</translation>
    </message>
    <message>
        <source>You can Email it to us.</source>
        <translation>Vous pouvez nous l&apos;envoyer par e-mail.</translation>
    </message>
</context>
<context>
    <name>LostOutputFolder</name>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The picture is saved in &quot;%2&quot; instead.</source>
        <translation>Le dossier de sortie « %1 » n’existe plus. L’image est enregistrée dans « %2 » à la place.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The pictures are saved in &quot;%2&quot; instead.</source>
        <translation>Le dossier de sortie « %1 » n’existe plus. Les images sont enregistrées dans « %2 » à la place.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; no longer exists. The video is saved in &quot;%2&quot; instead.</source>
        <translation>Le dossier de sortie « %1 » n’existe plus. La vidéo est enregistrée dans « %2 » à la place.</translation>
    </message>
</context>
</TS>
