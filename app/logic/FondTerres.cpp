// Mer et terres voisines sous les départements.
#include "app/logic/FondTerres.h"

#include <algorithm>
#include <cmath>

#include "app/logic/CouleursCarte.h"
#include "geo/TerresVoisines.h"
#include "ports/SurfaceDessin.h"
#include "records/Tronquer.h"

namespace {

// La mer couvre au plus cette étendue du repère (km) : une surface sans
// taille (enregistreur, SVG sans limite) ne pousse pas ses coins au-delà
// d'un int.
constexpr double MER_MIN = -6000;
constexpr double MER_MAX = 9000;

int Borne(double v)
{
    return static_cast<int>(std::clamp(v, MER_MIN, MER_MAX));
}

}  // namespace

void DessinerFondTerres(const std::vector<CTerre>& terres, SurfaceDessin& surface, double echelle, double origineX,
                        double origineY, bool precis)
{
    if (terres.empty() || !(echelle > 0)) return;
    // Au km, l'origine des polygones est entière, comme celle des contours.
    const int ox = Tronquer(origineX), oy = Tronquer(origineY);
    std::vector<PointPrecis> tampon;
    const auto envoyer = [&](const PointCarte* points, int nb, Couleur remplissage, Couleur trait) {
        if (!precis) return surface.PolygoneFond(points, nb, echelle, ox, oy, remplissage, trait);
        // De près, dans le repère non arrondi des contours précis : les
        // terres restent sous les départements qu'elles bordent.
        tampon.resize(static_cast<std::size_t>(nb));
        for (int i = 0; i < nb; ++i) tampon[i] = {static_cast<double>(points[i].x), static_cast<double>(points[i].y)};
        surface.PolygonePrecis(tampon.data(), nb, echelle, origineX, origineY, remplissage, trait);
    };
    // L'étendue de la surface dans le repère de la carte, un km de marge.
    const double x0 = origineX - 1.0, y0 = origineY - 1.0;
    const double x1 = origineX + surface.Largeur() / echelle + 1, y1 = origineY + surface.Hauteur() / echelle + 1;
    const PointCarte mer[4] = {{Borne(x0), Borne(y0)}, {Borne(x1), Borne(y0)}, {Borne(x1), Borne(y1)},
                               {Borne(x0), Borne(y1)}};
    envoyer(mer, 4, COULEUR_MER, SANS_TRAIT);
    const auto visible = [&](const CTerre& t) { return !(t.m_Xmax < x0 || t.m_Xmin > x1 || t.m_Ymax < y0 || t.m_Ymin > y1); };
    // La France grossière comble seulement l'écart entre ses départements et
    // les voisins. De près, sans voisin en vue, il n'y a pas d'écart à
    // combler, et ses côtes, moins fines que celles des départements, feraient
    // des bancs de sable le long de la mer : elle n'est pas dessinée.
    const bool voisinEnVue = std::any_of(terres.begin(), terres.end(), [&](const CTerre& t) {
        return t.m_Pays != CODE_PAYS_FRANCE && visible(t);
    });
    for (const CTerre& t : terres) {
        if (!visible(t)) continue;
        // Sans trait, pour ne pas doubler les côtes.
        const bool france = t.m_Pays == CODE_PAYS_FRANCE;
        if (france && precis && !voisinEnVue) continue;
        envoyer(t.m_Points.data(), static_cast<int>(t.m_Points.size()), COULEUR_TERRE_VOISINE,
                france ? SANS_TRAIT : COULEUR_FRONTIERE);
    }
}
