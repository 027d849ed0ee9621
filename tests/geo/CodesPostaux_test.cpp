// Table des codes postaux : lecture du fichier et communes de chaque code.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "geo/CodesPostaux.h"
#include "geo/Gazetteer.h"

namespace {

const std::string FIXTURES = KAVREL_FIXTURES "/gazetteer/";

std::vector<int> Codes(const CCodesPostaux& table, int postal)
{
    std::vector<int> codes;
    for (const CCodesPostaux::CCouple& c : table.Communes(postal)) codes.push_back(c.codeInsee);
    return codes;
}

TEST(CodesPostaux, LectureToleranteEtRangement)
{
    CCodesPostaux table;
    ASSERT_TRUE(table.Lire(FIXTURES + "postaux/desordre.csv"));
    // Lignes sans « ; », sans code ou à code nul sautées ; le reste rangé.
    EXPECT_EQ(table.NbCouples(), 4);
    EXPECT_EQ(Codes(table, 62150), (std::vector<int>{62077, 62441, 62457}));
    EXPECT_EQ(Codes(table, 29000), (std::vector<int>{29232}));
    EXPECT_TRUE(Codes(table, 29001).empty());
    EXPECT_TRUE(Codes(table, 0).empty());
    EXPECT_TRUE(table.Dessert(62150, 62441));
    EXPECT_FALSE(table.Dessert(62150, 29232));
    EXPECT_FALSE(table.Dessert(29000, 62441));
}

TEST(CodesPostaux, FichierAbsentDonneUneTableVide)
{
    CCodesPostaux table;
    table.Remplir({{29000, 29232}});
    EXPECT_FALSE(table.Lire(FIXTURES + "postaux/absent.csv"));
    EXPECT_EQ(table.NbCouples(), 0);
    EXPECT_TRUE(table.Communes(29000).empty());
}

// Le fichier livré : chaque commune d'un code postal est une ligne de
// CommunesParInsee.csv, et le code postal d'une commune actuelle la dessert.
TEST(CodesPostaux, DonneesReelles)
{
    auto gazetteer = std::make_unique<CGazetteer>();
    ASSERT_TRUE(gazetteer->Charger(KAVREL_DONNEES).empty());
    const CCodesPostaux& table = gazetteer->m_codesPostaux;
    ASSERT_GT(table.NbCouples(), 30000);
    const CFichierVilles& villes = gazetteer->m_villes;
    for (int i = 0; i < villes.m_NbCommunes; ++i) {
        const CCommune& c = villes.m_Communes[i];
        for (const CCodesPostaux::CCouple& couple : table.Communes(c.m_CodePostal))
            ASSERT_NE(villes.Chercher(couple.codeInsee), nullptr) << couple.codePostal << " " << couple.codeInsee;
    }
    // 62150 : code postal d'Hermin (62441) et code INSEE d'une autre commune.
    EXPECT_TRUE(table.Dessert(62150, 62441));
    ASSERT_NE(villes.Chercher(62150), nullptr);
    // Paris a chacun des codes 75001 à 75020, chaque arrondissement le sien.
    EXPECT_TRUE(table.Dessert(75005, 75056));
    EXPECT_TRUE(table.Dessert(75005, 75105));
}

}  // namespace
