#pragma once
// Placement des étiquettes de la carte lisible : chaque commune peuplée reçoit
// son étiquette à l'une des positions candidates autour de son point, sans
// chevaucher une étiquette déjà posée ; les communes les plus peuplées passent
// d'abord. Une commune dont l'étiquette ne trouve aucune place garde sa croix
// et est comptée dans un petit « +N » voisin, qui regroupe les communes non
// étiquetées d'un même endroit.
//
// Le calcul est pur (des rectangles en pixels) et déterministe : mêmes
// entrées, même résultat.
#include <functional>
#include <vector>

struct CRectangle {
    int x = 0, y = 0;  // coin haut gauche, pixels
    int largeur = 0, hauteur = 0;

    // Vrai quand les deux rectangles ont un pixel en commun.
    bool Touche(const CRectangle& autre) const
    {
        return x < autre.x + autre.largeur && autre.x < x + largeur && y < autre.y + autre.hauteur &&
               autre.y < y + hauteur;
    }
};

struct CEtiquetteAPlacer {
    double x = 0, y = 0;      // point de la commune, pixels du panneau
    int largeur = 0;          // étiquette complète : le nom et ses lignes
    int hauteur = 0;
    int largeurNom = 0;       // le nom seul, quand l'étiquette complète ne tient pas
    int hauteurNom = 0;
    int priorite = 0;         // la plus grande passe d'abord (à égalité, l'ordre d'entrée)
};

enum class EtatEtiquette {
    Complete,  // le nom et ses lignes
    NomSeul,   // le nom seul, les lignes ne tenaient pas
    Masquee,   // aucune place : comptée dans un « +N »
};

// Trait fin qui relie une étiquette posée loin de sa croix à la croix : du
// bord de la croix au point le plus proche de l'étiquette.
struct CTraitRappel {
    int x1 = 0, y1 = 0;  // près de la croix
    int x2 = 0, y2 = 0;  // sur le bord de l'étiquette
};

struct CEtiquettePlacee {
    EtatEtiquette etat = EtatEtiquette::Masquee;
    CRectangle rect;   // la place choisie (sans objet pour une étiquette masquée)
    int groupe = -1;   // étiquette masquée : indice de son « +N »
    // Vrai quand l'étiquette est posée à plus de DISTANCE_TRAIT_RAPPEL pixels
    // de son point : le lecteur suit alors le trait jusqu'à la croix.
    bool rappel = false;
    CTraitRappel trait;
};

// Un « +N » : le nombre de communes non étiquetées qu'il regroupe, posé près
// de la première d'entre elles.
struct CGroupeMasque {
    double x = 0, y = 0;  // point de la commune qui l'a ouvert
    int nombre = 0;
    CRectangle rect;      // où écrire « +N »
    bool force = false;   // aucune place libre n'existait : posé quand même
};

struct CResultatPlacement {
    std::vector<CEtiquettePlacee> etiquettes;  // dans l'ordre des entrées
    std::vector<CGroupeMasque> groupes;
};

// Rayon (pixels) dans lequel une commune non étiquetée rejoint un « +N » déjà
// ouvert plutôt que d'en ouvrir un autre.
inline constexpr int RAYON_GROUPE_MASQUE = 48;

// Le pixel (x, y) de la surface est-il sur la terre (dans un département) ?
using TerreSous = std::function<bool(double x, double y)>;

// Place les étiquettes dans la surface largeurSurface × hauteurSurface.
// tailleGroupe : la place réservée à un « +N » (largeur de « +999 »).
// surTerre, s'il est donné : un « +N » écarté du point de sa commune n'est
// posé que là où le milieu de son texte tombe sur la terre ; sans telle place
// libre, il rejoint le « +N » le plus proche ou, s'il n'y en a aucun, se pose
// sur le point même.
CResultatPlacement PlacerEtiquettes(const std::vector<CEtiquetteAPlacer>& etiquettes, int largeurSurface,
                                    int hauteurSurface, int largeurGroupe, int hauteurGroupe,
                                    const TerreSous& surTerre = nullptr);

// Les positions candidates, dans l'ordre d'essai, d'un rectangle largeur ×
// hauteur autour du point (x, y) : au-dessus à droite (la place du nom sur la
// carte ordinaire), à droite, au-dessous à droite, puis les mêmes à gauche,
// puis centré au-dessus et au-dessous.
inline constexpr int NB_POSITIONS_CANDIDATES = 8;
CRectangle PositionCandidate(double x, double y, int largeur, int hauteur, int numero);

// Quand aucune position contre la croix n'est libre, les mêmes huit sont
// essayées écartées de la croix de ces distances (pixels), les plus proches
// d'abord : la place contre la croix passe toujours avant, et une étiquette
// éloignée reçoit un trait de rappel.
inline constexpr int NB_ANNEAUX = 3;
inline constexpr int ECARTS_ANNEAUX[NB_ANNEAUX] = {0, 14, 30};
CRectangle PositionEcartee(double x, double y, int largeur, int hauteur, int numero, int ecart);

// Au-delà de cette distance (pixels) entre le point d'une commune et son
// étiquette, un trait de rappel les relie ; en deçà, l'étiquette touche
// presque sa croix et le trait serait plus court que la croix.
inline constexpr int DISTANCE_TRAIT_RAPPEL = 8;
// Le trait de rappel d'une étiquette posée en r pour le point (x, y) : faux,
// sans trait, quand elle est à moins de DISTANCE_TRAIT_RAPPEL pixels.
bool TraitRappel(double x, double y, const CRectangle& r, CTraitRappel& trait);
