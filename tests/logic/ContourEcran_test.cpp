// Les contours portés à l'écran pour le trait fin : les points trop serrés
// tombent, la forme reste.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/logic/ContourEcran.h"

namespace {

// Un cercle de rayon r km autour de (cx, cy), n points, en unités de carte.
std::vector<PointCarte> Cercle(int cx, int cy, int r, int n)
{
    std::vector<PointCarte> p;
    for (int k = 0; k < n; ++k) {
        const double a = 2 * 3.14159265358979323846 * k / n;
        p.push_back({cx + static_cast<int>(std::lround(r * std::cos(a))), cy + static_cast<int>(std::lround(r * std::sin(a)))});
    }
    return p;
}

TEST(ContourEcran, LesPointsSerresTombentLaFormeReste)
{
    // 2000 points sur un cercle de 400 km : au zoom 2 (périmètre de 5000
    // pixels) presque tous restent ; au zoom 0,05 (125 pixels) il en reste
    // au plus un par 0,75 pixel de périmètre.
    const std::vector<PointCarte> cercle = Cercle(500, 500, 400, 2000);
    struct Cas {
        double echelle;
        int auMoins, auPlus;
    } cas[] = {{2.0, 1900, 2000}, {0.5, 800, 2000}, {0.05, 20, 170}};
    std::vector<PointEcran> ecran;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.echelle);
        const int n = ContourEcran(cercle.data(), static_cast<int>(cercle.size()), c.echelle, 100, 100, ecran);
        ASSERT_EQ(n, static_cast<int>(ecran.size()));
        EXPECT_GE(n, c.auMoins);
        EXPECT_LE(n, c.auPlus);
        // Le premier point tel quel ; chaque point gardé est sur le cercle
        // porté à l'écran (centre (400 × e, 400 × e), rayon 400 × e).
        EXPECT_DOUBLE_EQ(ecran[0].x, c.echelle * (900 - 100));
        EXPECT_DOUBLE_EQ(ecran[0].y, c.echelle * (500 - 100));
        for (const PointEcran& p : ecran)
            EXPECT_NEAR(std::hypot(p.x - 400 * c.echelle, p.y - 400 * c.echelle), 400 * c.echelle, c.echelle + 1e-9);
        // Deux points gardés de suite sont à au moins 0,75 pixel, sauf le dernier.
        for (std::size_t k = 1; k + 1 < ecran.size(); ++k)
            EXPECT_GE(std::hypot(ecran[k].x - ecran[k - 1].x, ecran[k].y - ecran[k - 1].y), ECART_POINTS_CONTOUR);
    }
}

TEST(ContourEcran, UnSautEntreDeuxMorceauxEstGardeEtUnContourMinusculeSeReduit)
{
    // Deux carrés de 10 km l'un loin de l'autre, en un seul polygone : au
    // zoom 0,01, chaque carré tient dans un dixième de pixel, mais le saut de
    // 10 pixels entre eux reste.
    const std::vector<PointCarte> deux = {{0, 0},       {10, 0},       {10, 10},      {0, 10},
                                          {1000, 0},    {1010, 0},     {1010, 10},    {1000, 10}};
    std::vector<PointEcran> ecran;
    ASSERT_EQ(ContourEcran(deux.data(), 8, 0.01, 0, 0, ecran), 3);
    EXPECT_DOUBLE_EQ(ecran[1].x, 10.0);  // le début du second carré
    EXPECT_DOUBLE_EQ(ecran[2].x, 10.0);  // son dernier point, gardé
    EXPECT_DOUBLE_EQ(ecran[2].y, 0.1);
    // Un contour vide ou nul.
    EXPECT_EQ(ContourEcran(nullptr, 5, 1, 0, 0, ecran), 0);
    EXPECT_EQ(ContourEcran(deux.data(), 0, 1, 0, 0, ecran), 0);
    EXPECT_TRUE(ecran.empty());
}

}  // namespace
