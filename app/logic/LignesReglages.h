#pragma once
// Les lignes du fichier des réglages de la fenêtre (format « clé=valeur »
// rangé en groupes « [groupe] »), triées avant d'être données à wxWidgets : un
// fichier abîmé (octets au hasard, ligne « =1 », texte qui n'est pas de
// l'UTF-8) ne produit ni erreur à chaque démarrage ni assertion, et ses
// mauvaises lignes ne sont jamais réécrites.
#include <string>
#include <string_view>

struct CLignesReglages {
    std::string texte;       // les seules bonnes lignes, chacune finie par « \n »
    int nbEcartees = 0;      // lignes écartées
    int premiereEcartee = 0; // numéro de la première (1 : la première du fichier)
};

// Garde les lignes vides, les commentaires (« # », « ; »), les groupes
// « [nom] » et les lignes « clé=valeur » à clé non vide ; toutes en UTF-8
// valide, sans caractère de commande (hors tabulation).
CLignesReglages TrierLignesReglages(std::string_view contenu);
