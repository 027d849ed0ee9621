// Pôle d'inaccessibilité d'un contour.
#include "app/logic/PoleContour.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <vector>

namespace {

// Distance au carré du point au segment [a, b].
double Distance2Segment(double px, double py, const PointCarte& a, const PointCarte& b)
{
    // Projects p onto the line through a and b and clamps the parameter t to [0, 1], so the
    // nearest point is a, b or in between. Example: a = (0,0), b = (10,0), p = (15,3) gives t =
    // 1.5, so b is kept and the result is 25 + 9 = 34. When a equals b, no projection is made and
    // the distance to a is returned.
    double x = a.x, y = a.y;
    double dx = b.x - x, dy = b.y - y;
    if (dx != 0 || dy != 0) {
        const double t = ((px - x) * dx + (py - y) * dy) / (dx * dx + dy * dy);
        if (t > 1) {
            x = b.x;
            y = b.y;
        } else if (t > 0) {
            x += dx * t;
            y += dy * t;
        }
    }
    dx = px - x;
    dy = py - y;
    return dx * dx + dy * dy;
}

// A square cell of the search grid; maximum is an upper bound on the distance that any point
// inside the cell can reach.
struct CCase {
    double x, y;    // centre
    double demi;    // demi-côté
    double d;       // distance signée du centre au contour
    double maximum; // la plus grande distance possible dans la case
};

CCase Case(const PointCarte* p, int nb, double x, double y, double demi)
{
    const double d = DistanceAuContour(p, nb, x, y);
    // No point of the square lies farther from its centre than the half-diagonal demi·√2, so d
    // plus that bound cannot be beaten inside the cell.
    return {x, y, demi, d, d + demi * std::sqrt(2.0)};
}

}  // namespace

double DistanceAuContour(const PointCarte* p, int nb, double x, double y)
{
    bool dedans = false;
    double d2 = std::numeric_limits<double>::infinity();
    // j trails i, starting at the last vertex, so the closing edge is included. The strict
    // comparisons on y make a vertex lying on the ray count only once in the even-odd test.
    for (int i = 0, j = nb - 1; i < nb; j = i++) {
        const PointCarte& a = p[i];
        const PointCarte& b = p[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / static_cast<double>(b.y - a.y) + a.x)
            dedans = !dedans;
        d2 = std::min(d2, Distance2Segment(x, y, a, b));
    }
    const double d = std::sqrt(d2);
    return dedans ? d : -d;
}

bool PointDansContour(const PointCarte* p, int nb, double x, double y)
{
    bool dedans = false;
    for (int i = 0, j = nb - 1; i < nb; j = i++) {
        const PointCarte& a = p[i];
        const PointCarte& b = p[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / static_cast<double>(b.y - a.y) + a.x)
            dedans = !dedans;
    }
    return dedans;
}

bool BoiteDansContour(const PointCarte* p, int nb, double cx, double cy, double demiL, double demiH)
{
    constexpr int PAS = 4;  // segments par bord
    for (int k = 0; k <= PAS; ++k) {
        // k runs from 0 to PAS, so each edge is sampled at PAS + 1 evenly spaced points, the first
        // and last being corners.
        const double fx = -demiL + 2 * demiL * k / PAS;
        const double fy = -demiH + 2 * demiH * k / PAS;
        if (!PointDansContour(p, nb, cx + fx, cy - demiH) || !PointDansContour(p, nb, cx + fx, cy + demiH) ||
            !PointDansContour(p, nb, cx - demiL, cy + fy) || !PointDansContour(p, nb, cx + demiL, cy + fy))
            return false;
    }
    return true;
}

double AireContour(const PointCarte* p, int nb)
{
    double somme = 0;
    for (int i = 0, j = nb - 1; i < nb; j = i++)
        somme += static_cast<double>(p[j].x) * p[i].y - static_cast<double>(p[i].x) * p[j].y;
    return std::abs(somme) / 2;
}

CPoleContour PoleContour(const PointCarte* p, int nb, double precision)
{
    CPoleContour pole;
    // With fewer than three points, the pole keeps its zero position, radius and area.
    if (p == nullptr || nb < 3) return pole;
    int xmin = p[0].x, xmax = p[0].x, ymin = p[0].y, ymax = p[0].y;
    for (int i = 1; i < nb; ++i) {
        xmin = std::min(xmin, p[i].x);
        xmax = std::max(xmax, p[i].x);
        ymin = std::min(ymin, p[i].y);
        ymax = std::max(ymax, p[i].y);
    }
    pole.aire = AireContour(p, nb);
    const double largeur = xmax - xmin, hauteur = ymax - ymin;
    const double cote = std::min(largeur, hauteur);
    // A contour with zero width or height has no inside; its lower corner is returned with radius
    // 0.
    if (cote <= 0) {
        pole.x = xmin;
        pole.y = ymin;
        return pole;
    }
    const auto moinsPrometteuse = [](const CCase& a, const CCase& b) { return a.maximum < b.maximum; };
    // The queue gives the cell with the largest maximum first.
    std::priority_queue<CCase, std::vector<CCase>, decltype(moinsPrometteuse)> file(moinsPrometteuse);
    const double demi = cote / 2;
    // Covers the box with squares of the shorter side. For example, 100 × 40 gives cote 40 and
    // three cells in x (0, 40, 80), the last one overhanging the box.
    for (double x = xmin; x < xmax; x += cote)
        for (double y = ymin; y < ymax; y += cote) file.push(Case(p, nb, x + demi, y + demi, demi));

    // Première meilleure : le centre de la boîte.
    CCase meilleure = Case(p, nb, xmin + largeur / 2, ymin + hauteur / 2, 0);
    while (!file.empty()) {
        const CCase c = file.top();
        file.pop();
        if (c.d > meilleure.d) meilleure = c;
        // Une case qui ne peut faire mieux de plus de la précision est laissée.
        if (c.maximum - meilleure.d <= precision) continue;
        // Splits the cell into four quarters, each centred a quarter-side away from its centre.
        const double q = c.demi / 2;
        file.push(Case(p, nb, c.x - q, c.y - q, q));
        file.push(Case(p, nb, c.x + q, c.y - q, q));
        file.push(Case(p, nb, c.x - q, c.y + q, q));
        file.push(Case(p, nb, c.x + q, c.y + q, q));
    }
    pole.x = meilleure.x;
    pole.y = meilleure.y;
    // The best centre may lie outside the contour (negative d); the radius is then 0.
    pole.rayon = std::max(0.0, meilleure.d);
    return pole;
}

const CPoleContour& CPolesContours::Pole(int emplacement, const PointCarte* points, int nb)
{
    if (emplacement < 0) emplacement = 0;
    // Slots grow on demand. The returned reference stays valid only until a later call resizes
    // m_entrees.
    if (static_cast<std::size_t>(emplacement) >= m_entrees.size()) m_entrees.resize(emplacement + 1);
    // Empreinte du contour : ses points, dans l'ordre.
    unsigned long long cle = 1469598103934665603ULL ^ static_cast<unsigned long long>(nb);
    // Folds the count and every x and y, in order, into the key, so moving or reordering points
    // changes it.
    for (int i = 0; i < nb; ++i) {
        cle = (cle ^ static_cast<unsigned int>(points[i].x)) * 1099511628211ULL;
        cle = (cle ^ static_cast<unsigned int>(points[i].y)) * 1099511628211ULL;
    }
    CEntree& e = m_entrees[emplacement];
    // The pole is recomputed only for a new slot or a changed key, with the default precision of
    // 1.
    if (!e.calcule || e.cle != cle) {
        e.pole = PoleContour(points, nb);
        e.cle = cle;
        e.calcule = true;
    }
    return e.pole;
}
