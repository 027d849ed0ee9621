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
std::vector<CLigneLegende> LignesLegende(bool avecGroupes);

// Dessine la légende dans le coin haut droit de la surface. Une surface sans
// taille (sans bord) n'a pas de coin : rien n'est dessiné.
void DessinerLegende(SurfaceDessin& surface, bool avecGroupes);
