<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>PhotoListItem</name>
    <message>
        <source>Upload</source>
        <translation>Importer</translation>
    </message>
</context>
<context>
    <name>StdPlainTxtSearchWd</name>
    <message>
        <source>Custom Background</source>
        <translation>Arrière-plan personnalisé</translation>
    </message>
    <message>
        <source>Describe your background</source>
        <translation>Décrivez votre arrière-plan</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Generate More</source>
        <translation>Générer plus</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Erreur réseau</translation>
    </message>
    <message>
        <source>Describe the scene you want in a few words, and AI will paint two new backgrounds for your image with each press.</source>
        <translation>Décrivez en quelques mots la scène souhaitée : l’IA peindra deux nouveaux arrière-plans pour votre image à chaque clic.</translation>
    </message>
</context>
<context>
    <name>image_bg_change_wd</name>
    <message>
        <source>Search Backgrounds</source>
        <translation>Rechercher des arrière-plans</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>No related backgrounds yet</source>
        <translation>Aucun arrière-plan correspondant pour le moment</translation>
    </message>
    <message>
        <source>Rate this result:</source>
        <translation>Évaluez ce résultat :</translation>
    </message>
    <message>
        <source>Currently no results found</source>
        <translation>Aucun résultat trouvé pour le moment</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>The search failed. Please search again.</source>
        <translation>La recherche a échoué. Veuillez relancer la recherche.</translation>
    </message>
</context>
</TS>
