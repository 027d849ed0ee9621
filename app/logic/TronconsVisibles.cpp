/*
 * Decides which stretches of a closed contour reach the widened frame: it first looks for an
 * outside segment, then walks the ring once from just after it, gathering runs of touching
 * segments.
 */
#include "app/logic/TronconsVisibles.h"

#include <algorithm>

bool TronconsVisibles(const PointEcran* points, int nb, double largeur, double hauteur, double marge,
                      std::vector<CTronconContour>& troncons)
{
    troncons.clear();
    if (points == nullptr || nb <= 0) return false;
    const auto touche = [&](int i) {
        const PointEcran& a = points[i];
        const PointEcran& b = points[i + 1 < nb ? i + 1 : 0];
        return std::max(a.x, b.x) >= -marge && std::min(a.x, b.x) <= largeur + marge &&
               std::max(a.y, b.y) >= -marge && std::min(a.y, b.y) <= hauteur + marge;
    };
    // On part d'un segment hors du cadre : aucune suite ne fait le tour.
    int hors = -1;
    for (int i = 0; i < nb && hors < 0; ++i)
        if (!touche(i)) hors = i;
    if (hors < 0) return true;
    CTronconContour* ouvert = nullptr;
    // Starting after an outside segment, each run ends at an outside segment, so no run is split
    // across the wrap.
    for (int k = 1; k <= nb; ++k) {
        const int i = (hors + k) % nb;
        if (!touche(i)) {
            ouvert = nullptr;
            continue;
        }
        if (ouvert == nullptr) {
            // A run opens with one point, the start of segment i, and each touching segment then
            // adds its end point, so k segments give k + 1 points.
            troncons.push_back({i, 1});
            ouvert = &troncons.back();
        }
        ++ouvert->nbPoints;
    }
    return false;
}
