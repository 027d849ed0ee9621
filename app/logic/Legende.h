#pragma once
// La légende de la carte : une petite boîte dans le coin haut droit du panneau
// qui explique le texte des communes « Commune[dép](familles-enfants-isolés) »,
// les marques « (EST) » et « (+) », et les couleurs.
#include <string>
#include <vector>

#include "ports/SurfaceDessin.h"

struct CLigneLegende {
    std::string texte;  // Windows-1252
    Couleur couleur;
};

// Les lignes de la légende, de haut en bas ; avecGroupes ajoute celle des
// « +N » de la carte lisible.
// datesEnFrancais : l'exemple de date estimée écrit comme les étiquettes en français.
std::vector<CLigneLegende> LignesLegende(bool avecGroupes, bool datesEnFrancais = false);

// Un point de la surface que la légende ne doit pas cacher (la commune de
// l'événement affiché), en pixels.
struct CPointEvite {
    double x = 0, y = 0;
};

// Où poser la légende : la boîte, la taille de ses textes et le nombre de
// lignes gardées ; aucune ligne quand elle ne tient pas.
struct CPlaceLegende {
    int x = 0, y = 0, largeur = 0, hauteur = 0;
    int taille = 8;        // points
    int hauteurLigne = 0;  // pixels
    int nbLignes = 0;
};

// La légende tient dans moins d'un quart du panneau : sa police passe à 7
// points, puis ses dernières lignes tombent ; dans le coin haut droit, ou le
// premier des coins haut gauche, bas droit, bas gauche où aucun point à
// éviter ne tombe sous elle. margeBas : pixels du bas de la surface que la
// carte ne montre pas (le bandeau du film) ; la légende reste au-dessus.
CPlaceLegende PlacerLegende(const SurfaceDessin& surface, const std::vector<CLigneLegende>& lignes,
                            const std::vector<CPointEvite>& aEviter, int margeBas = 0);

// Dessine la légende à sa place. Une surface sans taille (sans bord) n'a pas
// de coin : rien n'est dessiné.
void DessinerLegende(SurfaceDessin& surface, bool avecGroupes, const std::vector<CPointEvite>& aEviter = {},
                     bool datesEnFrancais = false, int margeBas = 0);
