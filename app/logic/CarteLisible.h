#pragma once
// La couche des communes de la carte lisible : au lieu d'écrire le nom de
// chaque commune et ses étiquettes à des places fixes, les unes sur les
// autres, chaque commune reçoit une place libre autour de son point (voir
// PlacementEtiquettes.h) ; celles qui n'en trouvent pas gardent leur croix et
// sont comptées dans un « +N » ; la commune survolée montre toute son
// étiquette par-dessus le reste.
#include <string>
#include <vector>

#include "app/logic/PlacementEtiquettes.h"
#include "ports/SurfaceDessin.h"
#include "records/Calendrier.h"

// Une étiquette d'enregistrement (famille, enfant, individu isolé) gardée pour
// sa commune.
struct CLigneLisible {
    int commune = 0;  // indice de la commune dans le répertoire
    std::string texte;
    Couleur couleur;
    Instant date = 0;  // date de l'union ou de la naissance : les plus récentes sont gardées
    int individu = -1;  // la personne de la ligne (le mari, à défaut la femme, d'une union)
};

// Nombre de lignes au plus sous le nom d'une commune de la carte lisible :
// au-delà, les plus récentes et celles de l'événement affiché, puis
// « … et N autres » (la commune survolée les montre toutes).
inline constexpr int BUDGET_LIGNES = 6;

// Les lignes gardées d'une commune : toutes s'il y en a au plus budget ;
// sinon celles de l'événement affiché (en rouge) et les plus récentes jusqu'à
// budget − 1, dans leur ordre, suivies de « … et N autres ».
std::vector<CLigneLisible> LignesAuBudget(const CLigneLisible* lignes, int nb, int budget);

// Une commune peuplée dont le point tombe dans la surface.
struct CCommuneLisible {
    int commune = 0;        // indice dans le répertoire
    double x = 0, y = 0;    // son point, pixels
    std::string nom;        // « Nom[dép](u-e-i) »
    int taille = 8;         // points
    Couleur couleur;
    bool survol = false;
    bool marque = false;    // la commune de l'événement affiché
    int priorite = 0;
    int premiereLigne = 0;  // ses étiquettes : lignes[premiereLigne .. + nbLignes)
    int nbLignes = 0;
};

// Au-delà de quelques centaines de personnes, la carte ordinaire empile des
// colonnes de noms illisibles : la carte lisible devient le choix par défaut.
inline constexpr int SEUIL_CARTE_LISIBLE = 300;  // personnes
inline bool CarteLisibleParDefaut(int nbIndividus)
{
    return nbIndividus > SEUIL_CARTE_LISIBLE;
}

// Taille en points des « +N ».
inline constexpr int TAILLE_GROUPE_MASQUE = 7;

// Dessine les croix, les étiquettes placées, les « +N », l'anneau et
// l'étiquette de l'événement affiché par-dessus, puis l'étiquette complète de
// la commune survolée. lignes est rangé par commune, dans l'ordre
// où la carte les a comptées.
// surTerre, s'il est donné, garde les « +N » hors de la mer.
void DessinerCommunesLisibles(SurfaceDessin& surface, const std::vector<CCommuneLisible>& communes,
                              const std::vector<CLigneLisible>& lignes, const TerreSous& surTerre = nullptr);
