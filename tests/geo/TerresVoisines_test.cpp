// Lecture des terres autour de la France : le fichier du projet, un fichier
// abîmé, un fichier absent.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "geo/Gazetteer.h"
#include "geo/TerresVoisines.h"
#include "support/DossierTemporaire.h"

namespace {

// Vrai quand le point (x, y) du repère de la carte est dans l'anneau (pair-impair).
bool DansAnneau(const CTerre& t, double x, double y)
{
    bool dedans = false;
    const auto& p = t.m_Points;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        if ((p[i].y > y) != (p[j].y > y) &&
            x < p[j].x + (y - p[j].y) * static_cast<double>(p[i].x - p[j].x) / (p[i].y - p[j].y))
            dedans = !dedans;
    }
    return dedans;
}

TEST(TerresVoisines, LignesBonnesGardeesDansLeRepereDeLaCarteEtLignesAbimeesEcartees)
{
    DossierTemporaire dossier;
    const std::string chemin = dossier.Ecrire("Terres.csv",
                                              "code;nom;points\r\n"
                                              "756;Suisse;1000,2200 1100,2200 1100,2300\r\n"
                                              "756 Suisse sans point-virgule\r\n"
                                              "abc;Mauvais code;1,1 2,2 3,3\r\n"
                                              "56;Deux points;700,2600 710,2610\r\n"
                                              "56;Point faux;700,2600 710;2610 720,2620\r\n"
                                              "56;Hors du monde;700,2600 710,900000 720,2620\r\n"
                                              "\r\n"
                                              "250;France;100,2400 300,2450 250,2300 120,2350\r\n");
    CTerresVoisines terres;
    ASSERT_TRUE(terres.Lire(chemin));
    EXPECT_EQ(terres.LignesEcartees(), 5);
    const auto& t = terres.Terres();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].m_Pays, 756);
    ASSERT_EQ(t[0].m_Points.size(), 3u);
    // x = X − 60, y = 2700 − Y.
    EXPECT_EQ(t[0].m_Points[0].x, 940);
    EXPECT_EQ(t[0].m_Points[0].y, 500);
    EXPECT_EQ(t[0].m_Points[2].y, 400);
    EXPECT_EQ(t[0].m_Xmin, 940);
    EXPECT_EQ(t[0].m_Xmax, 1040);
    EXPECT_EQ(t[0].m_Ymin, 400);
    EXPECT_EQ(t[0].m_Ymax, 500);
    EXPECT_EQ(t[1].m_Pays, CODE_PAYS_FRANCE);
    EXPECT_EQ(t[1].m_Points.size(), 4u);
}

TEST(TerresVoisines, FichierAbsentSansTerre)
{
    DossierTemporaire dossier;
    CTerresVoisines terres;
    EXPECT_FALSE(terres.Lire(dossier.Fichier("Terres.csv")));
    EXPECT_TRUE(terres.Terres().empty());
    // Repris par le chargement du répertoire : lu au premier accès, sans erreur.
    terres.Reprendre(dossier.Fichier("Terres.csv"));
    EXPECT_TRUE(terres.Terres().empty());
}

TEST(TerresVoisines, LuAuPremierAccesPuisOublieParUnAutreDossier)
{
    DossierTemporaire dossier;
    const std::string chemin = dossier.Ecrire("Terres.csv", "code;nom;points\n56;Belgique;700,2600 710,2610 690,2620\n");
    CTerresVoisines terres;
    terres.Reprendre(chemin);
    ASSERT_EQ(terres.Terres().size(), 1u);
    EXPECT_EQ(terres.Terres()[0].m_Pays, 56);
    terres.Reprendre(dossier.Fichier("Absent.csv"));
    EXPECT_TRUE(terres.Terres().empty());
}

// Le fichier du projet : la France et ses voisins, sans ligne écartée ; les
// capitales voisines sont chacune dans un anneau de leur pays, Paris dans
// celui de la France.
TEST(TerresVoisines, LeFichierDuProjetPorteLesVoisinsALeurPlace)
{
    CTerresVoisines terres;
    ASSERT_TRUE(terres.Lire(std::string(KAVREL_DONNEES) + "/Terres.csv"));
    EXPECT_EQ(terres.LignesEcartees(), 0);
    struct CVille {
        int pays;
        double lambertX, lambertY;  // km de Lambert II étendu
    };
    const CVille villes[] = {
        {250, 601.2, 2428.7},   // Paris
        {56, 742.3, 2652.6},    // Bruxelles
        {442, 874.3, 2519.3},   // Luxembourg
        {756, 988.8, 2229.1},   // Berne
        {20, 532.9, 1722.8},    // Andorre-la-Vieille
        {724, 273.9, 1764.8},   // Pampelune
        {380, 1021.2, 2022.1},  // Turin
        {826, 428.4, 2726.7},   // Londres
    };
    for (const CVille& v : villes) {
        const double x = v.lambertX - 60, y = 2700 - v.lambertY;
        const bool trouve = std::any_of(terres.Terres().begin(), terres.Terres().end(),
                                        [&](const CTerre& t) { return t.m_Pays == v.pays && DansAnneau(t, x, y); });
        EXPECT_TRUE(trouve) << "pays " << v.pays;
    }
    // Brest n'est dans aucun pays voisin ; le golfe de Gascogne dans aucune terre.
    for (const CTerre& t : terres.Terres()) {
        if (t.m_Pays != CODE_PAYS_FRANCE) EXPECT_FALSE(DansAnneau(t, 95.2 - 60, 2700 - 2398.8)) << t.m_Pays;
        EXPECT_FALSE(DansAnneau(t, 186.9 - 60, 2700 - 2125.1)) << t.m_Pays;
    }
}

}  // namespace
