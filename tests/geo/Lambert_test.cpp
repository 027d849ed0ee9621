// Conversion WGS84 -> Lambert II étendu, pour les communes et les contours.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "geo/CCommune.h"
#include "geo/Gazetteer.h"

namespace {

struct CasLambert {
    const char* nom;
    double longitude, latitude;  // degrés WGS84
    double xKm, yKm;             // Lambert II étendu
};

// Points de référence publiés (Paris, Brest, Ajaccio), donnés au mètre.
constexpr CasLambert CAS_REFERENCE[] = {
    {"Paris", 2.3522219, 48.856614, 601.154, 2428.697},
    {"Brest", -4.486076, 48.390394, 95.212, 2398.759},
    {"Ajaccio", 8.73692, 41.919229, 1132.163, 1678.755},
};
constexpr double TOLERANCE_KM = 0.001;  // 1 m

TEST(ConvertirCoordonnees, PointsDeReferencePourCommuneEtContour)
{
    for (const CasLambert& cas : CAS_REFERENCE) {
        SCOPED_TRACE(cas.nom);
        CCommune commune;
        commune.m_Longitude = cas.longitude;
        commune.m_Latitude = cas.latitude;
        commune.ConvertirCoordonnees();
        EXPECT_NEAR(commune.m_X, cas.xKm, TOLERANCE_KM);
        EXPECT_NEAR(commune.m_Y, cas.yKm, TOLERANCE_KM);

        // Le contour partage la même conversion, au bit près.
        auto contour = std::make_unique<CContour>();
        contour->m_Longitude = cas.longitude;
        contour->m_Latitude = cas.latitude;
        contour->ConvertirCoordonnees();
        EXPECT_EQ(contour->m_X, commune.m_X);
        EXPECT_EQ(contour->m_Y, commune.m_Y);
    }
}

// Le résultat ne dépend pas des conversions précédentes : chaque appel repart
// de la longitude et de la latitude posées par le propriétaire.
TEST(ConvertirCoordonnees, SansMemoireDesAppelsPrecedents)
{
    CCommune reutilisee;
    for (const CasLambert& cas : CAS_REFERENCE) {
        SCOPED_TRACE(cas.nom);
        reutilisee.m_Longitude = cas.longitude;
        reutilisee.m_Latitude = cas.latitude;
        reutilisee.ConvertirCoordonnees();
        CCommune neuve;
        neuve.m_Longitude = cas.longitude;
        neuve.m_Latitude = cas.latitude;
        neuve.ConvertirCoordonnees();
        EXPECT_EQ(reutilisee.m_X, neuve.m_X);
        EXPECT_EQ(reutilisee.m_Y, neuve.m_Y);
    }
}

// Les quatre étapes appelées une à une donnent la conversion complète, avec
// les grades NTF attendus entre la troisième et la quatrième.
TEST(ConvertirCoordonnees, EtapesDansLOrdre)
{
    CCommune commune;
    commune.m_Longitude = CAS_REFERENCE[0].longitude;
    commune.m_Latitude = CAS_REFERENCE[0].latitude;
    commune.GeographiqueVersCartesien();
    commune.DecalerWgs84VersNtf();
    commune.CartesienVersGeographique();
    // Grades NTF attendus, calculés à la main : Paris est 0,0150° à l'est du
    // méridien de Paris (2,3522° − 2,3372°), soit 0,0167 gr ; sa latitude
    // 48,8566° vaut 54,285 gr. Le changement de datum les déplace de moins de
    // 0,001 gr.
    EXPECT_NEAR(commune.m_X, 0.0167, 0.001);
    EXPECT_NEAR(commune.m_Y, 54.285, 0.001);
    commune.ProjeterLambert();
    EXPECT_NEAR(commune.m_X / 1000.0, CAS_REFERENCE[0].xKm, TOLERANCE_KM);
    EXPECT_NEAR(commune.m_Y / 1000.0 + 2000.0, CAS_REFERENCE[0].yKm, TOLERANCE_KM);
}

// Un point sur le méridien de Paris (longitude NTF nulle) tombe exactement sur
// l'abscisse 600 km de la projection.
TEST(ConvertirCoordonnees, MeridienDeParisA600Km)
{
    for (double latitudeGrades : {46.0, 52.0, 54.5}) {
        CCommune commune;
        commune.m_X = 0.0;
        commune.m_Y = latitudeGrades;
        commune.ProjeterLambert();
        EXPECT_EQ(commune.m_X, 600000.0) << latitudeGrades;
    }
}

// Paris comme point de contour : (541, 271) dans le repère de la carte,
// x = X − 60 et y = 2700 − Y tronqués vers zéro.
TEST(ConvertirCoordonnees, ParisCommePointDeContour)
{
    const std::filesystem::path dossier = std::filesystem::path(::testing::TempDir()) / "kavrel_lambert";
    std::filesystem::create_directories(dossier / "kml");
    {
        std::FILE* f = std::fopen((dossier / "kml" / "75.kml").string().c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("<?xml version=\"1.0\"?>\n<name><![CDATA[Paris (75)]]></name>\n<coordinates>\n"
                   "2.3522219,48.856614,0\n</coordinates>\n", f);
        std::fclose(f);
    }
    auto contour = std::make_unique<CContour>();
    ASSERT_TRUE(contour->Lire(75, dossier.string()));
    ASSERT_EQ(contour->m_NbPoints, 1);
    EXPECT_EQ(contour->m_Points[0].x, 541);
    EXPECT_EQ(contour->m_Points[0].y, 271);
    std::filesystem::remove_all(dossier);
}

}  // namespace
