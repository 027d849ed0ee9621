// Pôle d'inaccessibilité des contours et noms des départements de la carte
// lisible : chaque nom tient dans son département.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/logic/PoleContour.h"
#include "support/GazetteerDeTest.h"

namespace {

struct CCasPole {
    const char* nom;
    std::vector<PointCarte> points;
    double x, y, rayon;  // attendus, à la précision près
    double aire;
};

TEST(PoleContour, FormesSimples)
{
    const CCasPole cas[] = {
        // Carré de 100 : le centre, à 50 des bords.
        {"carre", {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 50, 50, 50, 10000},
        // Rectangle allongé : sur l'axe, à mi-hauteur.
        {"rectangle", {{0, 0}, {400, 0}, {400, 40}, {0, 40}}, -1, 20, 20, 16000},
        // Un « U » : le centre de la boîte (100, 60) tombe dans l'échancrure ;
        // le pôle est dans le bas épais du U.
        {"U", {{0, 0}, {200, 0}, {200, 200}, {160, 200}, {160, 80}, {40, 80}, {40, 200}, {0, 200}}, -1, 40, 40,
         200 * 80 + 2 * 40 * 120},
    };
    for (const CCasPole& c : cas) {
        SCOPED_TRACE(c.nom);
        const int nb = static_cast<int>(c.points.size());
        const CPoleContour p = PoleContour(c.points.data(), nb, 0.5);
        EXPECT_NEAR(p.rayon, c.rayon, 1.0);
        if (c.x >= 0) EXPECT_NEAR(p.x, c.x, 1.0);
        EXPECT_NEAR(p.y, c.y, 1.0);
        EXPECT_DOUBLE_EQ(p.aire, c.aire);
        EXPECT_NEAR(DistanceAuContour(c.points.data(), nb, p.x, p.y), p.rayon, 1e-9);
    }
    // Le centre de la boîte du « U » est dehors.
    const std::vector<PointCarte> u = cas[2].points;
    EXPECT_LT(DistanceAuContour(u.data(), static_cast<int>(u.size()), 100, 150), 0);
    // Contour vide ou plat : pas de pôle.
    EXPECT_EQ(PoleContour(nullptr, 0).rayon, 0);
    const PointCarte plat[3] = {{0, 0}, {10, 0}, {20, 0}};
    EXPECT_EQ(PoleContour(plat, 3).rayon, 0);
}

// Les 96 départements du répertoire : le pôle de chacun est dedans, loin de
// ses bords, et au moins aussi loin que le centre de sa boîte ; le cache rend
// le même point et le recalcule quand le contour change.
TEST(PoleContour, LesQuatreVingtSeizeDepartementsOntLeurPointInterieur)
{
    const CGazetteer& g = RepertoireReel();
    CPolesContours cache;
    int charges = 0;
    for (int n = 1; n <= 96; ++n) {
        const CContour& c = g.m_contours[n];
        if (c.m_NbPoints < 3) continue;
        ++charges;
        SCOPED_TRACE("contour " + std::to_string(n));
        const CPoleContour& p = cache.Pole(n, c.m_Points, c.m_NbPoints);
        EXPECT_GT(DistanceAuContour(c.m_Points, c.m_NbPoints, p.x, p.y), 0);
        // Même Paris (une dizaine de km de large) a un cercle intérieur de plus de 2 km.
        EXPECT_GT(p.rayon, 2);
        int xmin = c.m_Points[0].x, xmax = xmin, ymin = c.m_Points[0].y, ymax = ymin;
        for (int k = 0; k < c.m_NbPoints; ++k) {
            xmin = std::min(xmin, c.m_Points[k].x);
            xmax = std::max(xmax, c.m_Points[k].x);
            ymin = std::min(ymin, c.m_Points[k].y);
            ymax = std::max(ymax, c.m_Points[k].y);
        }
        EXPECT_GE(p.rayon + 1e-9,
                  DistanceAuContour(c.m_Points, c.m_NbPoints, (xmin + xmax) / 2.0, (ymin + ymax) / 2.0));
        EXPECT_EQ(&cache.Pole(n, c.m_Points, c.m_NbPoints), &p);
    }
    EXPECT_EQ(charges, 96);
    // Un autre contour au même emplacement : un autre pôle.
    const PointCarte carre[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_NEAR(cache.Pole(1, carre, 4).x, 5, 0.5);
}

}  // namespace
