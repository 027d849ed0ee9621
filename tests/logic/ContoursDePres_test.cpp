// Les contours des départements vus de loin passent par leurs points au km ;
// vus de près, par leurs points précis, à l'origine exacte des communes ; sans
// points précis, de près, par les points au km à cette même origine.
#include <gtest/gtest.h>

#include <string>

#include "app/logic/CadrageVue.h"
#include "app/logic/Carte.h"
#include "app/logic/CouleursCarte.h"
#include "support/SessionCadrage.h"
#include "support/SurfaceEnregistreuse.h"

namespace {

const std::string DOSSIER = std::string(KAVREL_FIXTURES) + "/gazetteer/precis";

class ContoursDePres : public ::testing::Test {
protected:
    // Le contour du Finistère de l'exemple remplace la « France » rectangulaire.
    CSessionCadrage sc;
    COptionsCarte options;

    void SetUp() override
    {
        sc.s.m_contours[1] = CContour();
        ASSERT_TRUE(sc.s.m_contours[29].Lire(29, DOSSIER));
        sc.s.m_contoursPrecis.Reprendre(DOSSIER);
        // Autour de Quimper, à un décalage qui n'est pas un km entier.
        sc.s.m_decalageX = 40.4;
        sc.s.m_decalageY = 320.7;
    }

    // Les contours des départements envoyés (ni la mer ni les terres : aucun fichier des terres ici).
    std::vector<CAppelDessin> Contours(double zoom)
    {
        sc.s.m_zoom = zoom;
        SurfaceEnregistreuse surface(1280, 720);
        DessinerCarte(sc.s, surface, options);
        std::vector<CAppelDessin> contours;
        for (const CAppelDessin& a : surface.m_appels)
            if ((a.type == TypeAppel::Polygone || a.type == TypeAppel::PolygonePrecis) &&
                a.couleur == COULEUR_DEPARTEMENT)
                contours.push_back(a);
        return contours;
    }
};

TEST_F(ContoursDePres, DeLoinPointsAuKmDePresPointsPrecis)
{
    const CContour& entier = sc.s.m_contours[29];
    // De loin : les points entiers, l'origine tronquée ; les fichiers précis
    // ne sont pas même lus.
    const std::vector<CAppelDessin> loin = Contours(ZOOM_CONTOURS_PRECIS);
    ASSERT_EQ(loin.size(), 1u);
    EXPECT_EQ(loin[0].type, TypeAppel::Polygone);
    ASSERT_EQ(loin[0].points.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(loin[0].points[i].x, entier.m_Points[i].x);
    EXPECT_EQ(loin[0].origineX, 40);
    EXPECT_EQ(loin[0].origineY, 320);
    EXPECT_FALSE(sc.s.m_contoursPrecis.Lus());

    // De près : les points précis, l'origine exacte des communes, un trait fin.
    const std::vector<CAppelDessin> pres = Contours(ZOOM_CADRAGE_MAX);
    ASSERT_EQ(pres.size(), 1u);
    EXPECT_EQ(pres[0].type, TypeAppel::PolygonePrecis);
    const PointPrecis* precis = sc.s.m_contoursPrecis.Points(29, entier);
    ASSERT_NE(precis, nullptr);
    ASSERT_EQ(pres[0].pointsPrecis.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(pres[0].pointsPrecis[i].x, precis[i].x);
        EXPECT_EQ(pres[0].pointsPrecis[i].y, precis[i].y);
    }
    EXPECT_EQ(pres[0].origineFineX, 40.4);
    EXPECT_EQ(pres[0].origineFineY, 320.7);
    EXPECT_EQ(pres[0].echelle, ZOOM_CADRAGE_MAX);
    EXPECT_EQ(pres[0].trait, COULEUR_TRAIT_FIN);
}

TEST_F(ContoursDePres, SansPointsPrecisLesPointsAuKmALOrigineExacte)
{
    sc.s.m_contoursPrecis.Reprendre(DOSSIER + "/absent");
    const std::vector<CAppelDessin> pres = Contours(ZOOM_CADRAGE_MAX);
    ASSERT_EQ(pres.size(), 1u);
    EXPECT_EQ(pres[0].type, TypeAppel::PolygonePrecis);
    ASSERT_EQ(pres[0].pointsPrecis.size(), 6u);
    const CContour& entier = sc.s.m_contours[29];
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(pres[0].pointsPrecis[i].x, entier.m_Points[i].x);
        EXPECT_EQ(pres[0].pointsPrecis[i].y, entier.m_Points[i].y);
    }
    EXPECT_EQ(pres[0].origineFineX, 40.4);
}

}  // namespace
