/*
 * Projects an outline's points to unrounded screen pixels and drops those closer than
 * ECART_POINTS_CONTOUR to the last kept point. Both overloads forward to one template, and the
 * output vector is cleared on each call so it can be reused across outlines.
 */
#include "app/logic/ContourEcran.h"

namespace {

// Même tri pour les points au km et les points précis.
template <class Point, class Origine>
int Porter(const Point* points, int nb, double echelle, Origine origineX, Origine origineY,
           std::vector<PointEcran>& ecran)
{
    ecran.clear();
    // A null or empty input leaves ecran empty and returns 0.
    if (points == nullptr || nb <= 0) return 0;
    // Comparing squared distances avoids a square root per point.
    constexpr double ECART2 = ECART_POINTS_CONTOUR * ECART_POINTS_CONTOUR;
    const auto porter = [&](const Point& p) {
        return PointEcran{echelle * (p.x - origineX), echelle * (p.y - origineY)};
    };
    ecran.push_back(porter(points[0]));
    for (int i = 1; i < nb; ++i) {
        const PointEcran p = porter(points[i]);
        const PointEcran& dernier = ecran.back();
        const double dx = p.x - dernier.x, dy = p.y - dernier.y;
        // A point 0.6 px away gives 0.36 < 0.5625 and is dropped, unless it is the last point and
        // differs at all, which keeps the outline's end.
        if (dx * dx + dy * dy >= ECART2 || (i == nb - 1 && (dx != 0 || dy != 0))) ecran.push_back(p);
    }
    return static_cast<int>(ecran.size());
}

}  // namespace

int ContourEcran(const PointCarte* points, int nb, double echelle, int origineX, int origineY,
                 std::vector<PointEcran>& ecran)
{
    return Porter(points, nb, echelle, origineX, origineY, ecran);
}

int ContourEcran(const PointPrecis* points, int nb, double echelle, double origineX, double origineY,
                 std::vector<PointEcran>& ecran)
{
    return Porter(points, nb, echelle, origineX, origineY, ecran);
}
