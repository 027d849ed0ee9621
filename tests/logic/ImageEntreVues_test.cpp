// La dernière image de la carte reposée pour une nouvelle vue : chaque point
// de la carte retombe sous son pixel de la nouvelle vue, après des crans de
// molette et des glissements.
#include <gtest/gtest.h>

#include <cmath>

#include "app/logic/Carte.h"
#include "app/logic/ImageEntreVues.h"
#include "support/SessionCadrage.h"

namespace {

TEST(ImageEntreVues, ChaquePointRetombeSousSonPixelApresMoletteEtGlisser)
{
    CSessionCadrage cadrage;
    CSessionKavrel& s = cadrage.s;
    s.m_zoom = 0.7;
    s.m_decalageX = 40;
    s.m_decalageY = -25;
    const CVueCarte image = VueDe(s);
    // Des gestes successifs sans redessin : deux crans avant sous le
    // pointeur, un glissement, un cran arrière ailleurs.
    ZoomerCarte(s, 300, 200, 120);
    ZoomerCarte(s, 300, 200, 120);
    CommencerGlisser(s, 500, 400);
    GlisserCarte(s, 460, 430, true);
    TerminerGlisser(s, 460, 430);
    ZoomerCarte(s, 900, 100, -120);
    const CVueCarte vue = VueDe(s);
    ASSERT_NE(vue, image);
    const CImageEntreVues t = ImageEntreVues(image, vue);
    EXPECT_NEAR(t.echelle, vue.zoom / image.zoom, 1e-12);
    EXPECT_NEAR(t.echelle, 1.2, 1e-9);
    // Des points de la carte : leur pixel dans l'image, porté, est leur pixel
    // dans la vue.
    const double points[][2] = {{0, 0}, {400, 250}, {812.5, 1033}, {-50, 600}};
    for (const auto& p : points) {
        const double xi = image.PixelX(p[0]), yi = image.PixelY(p[1]);
        EXPECT_NEAR(t.echelle * xi + t.dx, vue.PixelX(p[0]), 1e-9);
        EXPECT_NEAR(t.echelle * yi + t.dy, vue.PixelY(p[1]), 1e-9);
    }
}

TEST(ImageEntreVues, UnCranDeMoletteGardeLePointSousLePointeur)
{
    CSessionCadrage cadrage;
    CSessionKavrel& s = cadrage.s;
    s.m_zoom = 0.5;
    const CVueCarte image = VueDe(s);
    ZoomerCarte(s, 640, 360, 120);
    const CImageEntreVues t = ImageEntreVues(image, VueDe(s));
    EXPECT_NEAR(t.echelle * 640 + t.dx, 640, 1e-9);
    EXPECT_NEAR(t.echelle * 360 + t.dy, 360, 1e-9);
}

TEST(ImageEntreVues, MemeVueOuZoomInvalideLaissentLImageEnPlace)
{
    const CVueCarte v{0.8, 12, -7};
    const CVueCarte invalides[] = {v, {0, 12, -7}, {-1, 0, 0}, {std::nan(""), 0, 0}};
    for (const CVueCarte& autre : invalides) {
        const CImageEntreVues t = ImageEntreVues(v, autre);
        EXPECT_EQ(t.echelle, 1);
        EXPECT_EQ(t.dx, 0);
        EXPECT_EQ(t.dy, 0);
    }
}

}  // namespace
