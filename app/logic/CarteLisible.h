#pragma once
// La couche des communes de la carte lisible : au lieu d'écrire le nom de
// chaque commune et ses étiquettes à des places fixes, les unes sur les
// autres, chaque commune reçoit une place libre autour de son point (voir
// PlacementEtiquettes.h) ; celles qui n'en trouvent pas gardent leur croix et
// sont comptées dans un « +N » ; la commune survolée montre toute son
// étiquette par-dessus le reste.
#include <string>
#include <vector>

#include "ports/SurfaceDessin.h"

// Une étiquette d'enregistrement (famille, enfant, individu isolé) gardée pour
// sa commune.
struct CLigneLisible {
    int commune = 0;  // indice de la commune dans le répertoire
    std::string texte;
    Couleur couleur;
};

// Une commune peuplée dont le point tombe dans la surface.
struct CCommuneLisible {
    int commune = 0;        // indice dans le répertoire
    double x = 0, y = 0;    // son point, pixels
    std::string nom;        // « Nom[dép](u-e-i) »
    int taille = 8;         // points
    Couleur couleur;
    bool survol = false;
    int priorite = 0;
    int premiereLigne = 0;  // ses étiquettes : lignes[premiereLigne .. + nbLignes)
    int nbLignes = 0;
};

// Taille en points des « +N ».
inline constexpr int TAILLE_GROUPE_MASQUE = 7;

// Dessine les croix, les étiquettes placées, les « +N » puis l'étiquette
// complète de la commune survolée. lignes est rangé par commune, dans l'ordre
// où la carte les a comptées.
void DessinerCommunesLisibles(SurfaceDessin& surface, const std::vector<CCommuneLisible>& communes,
                              const std::vector<CLigneLisible>& lignes);
