#pragma once
// Le point d'un contour le plus éloigné de ses bords (pôle d'inaccessibilité) :
// le centre du plus grand cercle qui tient dedans. Un nom écrit autour de ce
// point reste dans le contour, même pour une côte découpée ou une forme en
// croissant dont le centre de la boîte tombe dehors.
#include <vector>

#include "ports/SurfaceDessin.h"

struct CPoleContour {
    double x = 0, y = 0;  // unités du contour
    double rayon = 0;     // distance au bord le plus proche ; 0 : contour vide
    double aire = 0;      // aire du contour (règle pair-impair), unités²
};

// Le pôle à precision près (unités du contour), par subdivision de la boîte
// du contour en cases examinées de la plus prometteuse à la moins.
CPoleContour PoleContour(const PointCarte* points, int nb, double precision = 1.0);

// Distance signée du point au contour : positive dedans, négative dehors.
double DistanceAuContour(const PointCarte* points, int nb, double x, double y);

// Le point est-il dans le contour (règle pair-impair) ?
bool PointDansContour(const PointCarte* points, int nb, double x, double y);

// La boîte de centre (cx, cy) et de demi-côtés (demiLargeur, demiHauteur)
// tient-elle dans le contour ? Ses bords sont éprouvés en quatre points
// chacun, coins compris.
bool BoiteDansContour(const PointCarte* points, int nb, double cx, double cy, double demiLargeur,
                      double demiHauteur);

// Aire du polygone (valeur absolue de la formule des lacets).
double AireContour(const PointCarte* points, int nb);

// Les pôles des contours gardés d'un dessin à l'autre : chacun n'est calculé
// qu'une fois tant que son contour ne change pas.
class CPolesContours {
public:
    const CPoleContour& Pole(int emplacement, const PointCarte* points, int nb);

private:
    struct CEntree {
        unsigned long long cle = 0;
        bool calcule = false;
        CPoleContour pole;
    };
    std::vector<CEntree> m_entrees;
};
