// Le répertoire géographique livré dans data/ : chaque fichier se lit et tient
// les règles de forme sur lesquelles reposent les recherches et la carte.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "geo/Gazetteer.h"
#include "geo/Normalisation.h"

namespace {

constexpr int NB_DEPARTEMENTS = 96;
// Étendue du repère de la carte (km) : la côte est de la Corse atteint x ≈ 1137,
// la pointe nord y ≈ 22, la frontière pyrénéenne y ≈ 1080.
constexpr int CARTE_X_MAX = 1150;
constexpr int CARTE_Y_MAX = 1100;

class GazetteerReel : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_Gazetteer = new CGazetteer;
        s_Manquants = s_Gazetteer->Charger(KAVREL_DONNEES);
    }
    static void TearDownTestSuite()
    {
        delete s_Gazetteer;
        s_Gazetteer = nullptr;
    }
    static bool EstArrondissement(int code)
    {
        return (code >= 75101 && code <= 75120) || (code >= 69381 && code <= 69389) || (code >= 13201 && code <= 13216);
    }

    static CGazetteer* s_Gazetteer;
    static std::vector<std::string> s_Manquants;
};

CGazetteer* GazetteerReel::s_Gazetteer = nullptr;
std::vector<std::string> GazetteerReel::s_Manquants;

TEST_F(GazetteerReel, ToutSeLitEtLaCommuneParDefautEstLigne18)
{
    EXPECT_TRUE(s_Manquants.empty()) << s_Manquants.front();
    // Les fichiers livrés n'ont aucune ligne que la lecture écarte.
    const std::vector<std::string> avertissements = s_Gazetteer->Avertissements();
    EXPECT_TRUE(avertissements.empty()) << avertissements.front();
    const CFichierVilles& villes = s_Gazetteer->m_villes;
    ASSERT_GT(villes.m_NbCommunes, 30000);
    ASSERT_LE(villes.m_NbCommunes, NB_COMMUNES_MAX);
    const CCommune& defaut = villes.m_Communes[LIGNE_COMMUNE_INCONNUE];
    EXPECT_EQ(defaut.m_CodeInsee, COMMUNE_INCONNUE);
    EXPECT_EQ(defaut.m_Nom, "Lieu inconnu");
    EXPECT_EQ(villes.Chercher(COMMUNE_INCONNUE), &defaut);
}

TEST_F(GazetteerReel, CodesCroissantsUniquesEtTousTrouves)
{
    const CFichierVilles& villes = s_Gazetteer->m_villes;
    for (int i = 0; i < villes.m_NbCommunes; ++i) {
        const CCommune& c = villes.m_Communes[i];
        if (i > 0) ASSERT_LT(villes.m_Communes[i - 1].m_CodeInsee, c.m_CodeInsee) << i;
        ASSERT_EQ(villes.Chercher(c.m_CodeInsee), &c) << c.m_CodeInsee;
        ASSERT_FALSE(c.m_Nom.empty()) << c.m_CodeInsee;
    }
}

TEST_F(GazetteerReel, ChaqueDepartementASonChefLieuEtSonContour)
{
    const CDepartements& departements = s_Gazetteer->m_departements;
    ASSERT_EQ(departements.m_NbEntrees, NB_DEPARTEMENTS + 1);
    for (int n = 1; n <= NB_DEPARTEMENTS; ++n) {
        SCOPED_TRACE(n);
        const CDepartement& d = departements.m_Departements[n];
        const CCommune* chefLieu = s_Gazetteer->m_villes.Chercher(d.m_ChefLieu);
        ASSERT_NE(chefLieu, nullptr);
        // Les deux départements corses (20 et 96) ont des codes INSEE en 20xxx.
        EXPECT_EQ(chefLieu->m_CodeInsee / 1000, n == 96 ? 20 : n);

        const CContour& contour = s_Gazetteer->m_contours[n];
        EXPECT_EQ(contour.m_Numero, n);
        EXPECT_EQ(contour.m_Nom, d.m_Nom + " ");
        EXPECT_GE(contour.m_NbPoints, 3);
        EXPECT_LE(contour.m_NbPoints, NB_POINTS_CONTOUR_MAX);
        for (int i = 0; i < contour.m_NbPoints; ++i) {
            const PointCarte& p = contour.m_Points[i];
            ASSERT_TRUE(p.x >= 0 && p.x <= CARTE_X_MAX && p.y >= 0 && p.y <= CARTE_Y_MAX)
                << "point " << i << " : " << p.x << ", " << p.y;
        }
    }
}

// Aucun contour ne repart presque dans l'autre sens (moins de 6 degrés entre
// ses deux côtés) : de près, une telle épine — un estuaire ou une digue que la
// simplification a refermés — se voit comme un trait isolé dans la terre ou la
// mer. Les points précis sont projetés par Lambert, qui garde les angles.
TEST_F(GazetteerReel, LesContoursNOntPasDEpine)
{
    std::vector<PointPrecis> precis;
    for (int n = 1; n <= NB_DEPARTEMENTS; ++n) {
        SCOPED_TRACE(n);
        CContour contour;
        ASSERT_TRUE(contour.Lire(n, KAVREL_DONNEES, &precis));
        const int nb = static_cast<int>(precis.size());
        ASSERT_GE(nb, 3);
        for (int k = 0; k < nb; ++k) {
            const PointPrecis& a = precis[(k + nb - 1) % nb];
            const PointPrecis& b = precis[k];
            const PointPrecis& c = precis[(k + 1) % nb];
            const double ux = a.x - b.x, uy = a.y - b.y, wx = c.x - b.x, wy = c.y - b.y;
            const double produit = std::hypot(ux, uy) * std::hypot(wx, wy);
            ASSERT_GT(produit, 0) << "point " << k << " répété";
            EXPECT_LT((ux * wx + uy * wy) / produit, 0.995) << "épine au point " << k << " : " << b.x << ", " << b.y;
        }
    }
}

// Liste alphabétique : forme normale, ordre des octets non signés (un nom
// avant ses prolongements), pas de doublon nom-code, chaque code est une ligne
// de CommunesParInsee.csv.
TEST_F(GazetteerReel, ListeAlphabetiqueTrieeEtReliee)
{
    const CVillesAlpha& alpha = s_Gazetteer->m_villesAlpha;
    ASSERT_GT(alpha.m_NbCommunes, 30000);
    std::set<std::pair<std::string, int>> vus;
    for (int i = 0; i < alpha.m_NbCommunes; ++i) {
        const CCommune& c = alpha.m_Communes[i];
        std::string normal = c.m_Nom;
        ASSERT_EQ(Normaliser(normal), c.m_Nom) << i;
        if (i > 0) {
            const std::string& avant = alpha.m_Communes[i - 1].m_Nom;
            const int ordre = std::memcmp(avant.data(), c.m_Nom.data(), std::min(avant.size(), c.m_Nom.size()));
            ASSERT_TRUE(ordre < 0 || (ordre == 0 && avant.size() <= c.m_Nom.size())) << avant << " / " << c.m_Nom;
        }
        ASSERT_TRUE(vus.emplace(c.m_Nom, c.m_CodeInsee).second) << c.m_Nom;
        const CCommune* ligne = s_Gazetteer->m_villes.Chercher(c.m_CodeInsee);
        ASSERT_NE(ligne, nullptr) << c.m_Nom;
        ASSERT_NE(ligne->m_CodeInsee, COMMUNE_INCONNUE) << c.m_Nom;
    }
}

// Chaque commune de CommunesParInsee.csv (hors arrondissements, commune par
// défaut et commune historique d'appoint) retrouve son propre code parmi les
// homonymes de son nom normalisé.
TEST_F(GazetteerReel, ChaqueCommuneRetrouveSonCodeParSonNom)
{
    const CFichierVilles& villes = s_Gazetteer->m_villes;
    const CVillesAlpha& alpha = s_Gazetteer->m_villesAlpha;
    const int amareins = 1003;
    for (int i = 0; i < villes.m_NbCommunes; ++i) {
        const CCommune& c = villes.m_Communes[i];
        if (EstArrondissement(c.m_CodeInsee) || c.m_CodeInsee == COMMUNE_INCONNUE || c.m_CodeInsee == amareins)
            continue;
        std::string nom = c.m_Nom;
        Normaliser(nom);
        const CCommune* trouve = alpha.Chercher(nom);
        ASSERT_NE(trouve, nullptr) << c.m_Nom;
        int debut = trouve->m_Rang;
        while (debut > 0 && alpha.m_Communes[debut - 1].m_Nom == nom) --debut;
        bool present = false;
        for (int k = debut; k < alpha.m_NbCommunes && alpha.m_Communes[k].m_Nom == nom; ++k)
            present = present || alpha.m_Communes[k].m_CodeInsee == c.m_CodeInsee;
        EXPECT_TRUE(present) << c.m_Nom << " " << c.m_CodeInsee;
    }
}

}  // namespace
