// Les contours précis : les points des kml avant leur troncature au km,
// projetés comme les communes ; lus au premier accès ; un fichier absent,
// abîmé ou qui ne correspond plus aux contours entiers n'en donne pas.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "geo/Gazetteer.h"

namespace {

const std::string DOSSIER = std::string(KAVREL_FIXTURES) + "/gazetteer/precis";

// Les six points du contour de l'exemple, en degrés.
constexpr double POINTS_29[6][2] = {{-4.10231, 47.97542}, {-4.08977, 47.99612}, {-4.06418, 48.00871},
                                    {-4.05112, 47.98123}, {-4.07736, 47.96049}, {-4.09954, 47.96487}};

std::unique_ptr<CContour> ContourEntier(int n)
{
    auto c = std::make_unique<CContour>();
    c->Lire(n, DOSSIER);
    return c;
}

TEST(ContoursPrecis, MemesPointsQueLesEntiersALaTroncaturePresEtProjetesCommeLesCommunes)
{
    const std::unique_ptr<CContour> entier = ContourEntier(29);
    ASSERT_EQ(entier->m_NbPoints, 6);
    CContoursPrecis precis;
    precis.Reprendre(DOSSIER);
    EXPECT_FALSE(precis.Lus());
    const PointPrecis* points = precis.Points(29, *entier);
    EXPECT_TRUE(precis.Lus());
    ASSERT_NE(points, nullptr);
    bool fractionVue = false;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // La même chaîne que pour une commune, sans arrondi.
        CCommune c;
        c.m_Longitude = POINTS_29[i][0];
        c.m_Latitude = POINTS_29[i][1];
        c.ConvertirCoordonnees();
        EXPECT_DOUBLE_EQ(points[i].x, c.m_X - 60);
        EXPECT_DOUBLE_EQ(points[i].y, 2700 - c.m_Y);
        EXPECT_EQ(static_cast<int>(points[i].x), entier->m_Points[i].x);
        EXPECT_EQ(static_cast<int>(points[i].y), entier->m_Points[i].y);
        if (points[i].x != std::trunc(points[i].x) || points[i].y != std::trunc(points[i].y)) fractionVue = true;
    }
    EXPECT_TRUE(fractionVue) << "les points précis ont perdu leurs décimales";
}

TEST(ContoursPrecis, FichierAbsentAbimeOuDifferentDesEntiersSansPointsPrecis)
{
    CContoursPrecis precis;
    precis.Reprendre(DOSSIER);
    // Absent : aucun kml/01.kml dans le dossier de l'exemple.
    CContour vide;
    EXPECT_EQ(precis.Points(1, vide), nullptr);
    // Abîmé : des points sans ligne « <coordinates> ».
    const std::unique_ptr<CContour> abime = ContourEntier(56);
    EXPECT_EQ(precis.Points(56, *abime), nullptr);
    // Hors de la table.
    const std::unique_ptr<CContour> entier = ContourEntier(29);
    EXPECT_EQ(precis.Points(-1, *entier), nullptr);
    EXPECT_EQ(precis.Points(97, *entier), nullptr);

    // Des contours entiers venus d'ailleurs (un point déplacé, un point en
    // moins) : les points précis ne sont pas les leurs.
    struct Cas {
        const char* nom;
        void (*abimer)(CContour&);
    };
    const Cas cas[] = {
        {"point déplacé", [](CContour& c) { c.m_Points[3].x += 1; }},
        {"point en moins", [](CContour& c) { --c.m_NbPoints; }},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        CContoursPrecis autres;
        autres.Reprendre(DOSSIER);
        const std::unique_ptr<CContour> change = ContourEntier(29);
        k.abimer(*change);
        EXPECT_EQ(autres.Points(29, *change), nullptr);
    }
}

TEST(ContoursPrecis, SansDossierRienNEstLu)
{
    CContoursPrecis precis;
    precis.Reprendre("");
    const std::unique_ptr<CContour> entier = ContourEntier(29);
    EXPECT_EQ(precis.Points(29, *entier), nullptr);
    EXPECT_FALSE(precis.Lus());
}

TEST(ContoursPrecis, LeRepertoireDuProjetDonneTousSesContours)
{
    const auto gazetteer = std::make_unique<CGazetteer>();
    CGazetteer& g = *gazetteer;
    ASSERT_TRUE(g.Charger(KAVREL_DONNEES).empty());
    EXPECT_FALSE(g.m_contoursPrecis.Lus()) << "lus dès le chargement";
    for (int n = 1; n <= 96; ++n) {
        SCOPED_TRACE(n);
        EXPECT_NE(g.m_contoursPrecis.Points(n, g.m_contours[n]), nullptr);
    }
}

}  // namespace
