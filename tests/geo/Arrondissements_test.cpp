// Désignation des arrondissements de Paris, Lyon et Marseille dans un nom.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "geo/Arrondissements.h"

namespace {

// ville and arrondissement are the expected INSEE codes; arrondissement is 0 when the city is
// named but no district is, or when the number lies beyond the city's districts, as with "Paris
// 21e" or "Lyon 10e".
struct CasArrondissement {
    const char* nom;
    std::string texte;
    bool reconnu;
    int ville;
    int arrondissement;
};

void PrintTo(const CasArrondissement& c, std::ostream* os)
{
    *os << c.nom;
}

// "Paris Château de Vincennes" is accepted with district 0 while "Lyon Vaise" is rejected;
// "Parisot" and "Parisé" show that letters attached to the city name are refused.
const CasArrondissement CAS_ARRONDISSEMENTS[] = {
    {"ParisE", "Paris 5e", true, 75056, 75105},
    {"ParisZeroInitial", "Paris 05", true, 75056, 75105},
    {"ParisEme", "Paris 5\xE8me arrondissement", true, 75056, 75105},
    {"ParisEmeCapitales", "PARIS 5\xC8ME ARRONDISSEMENT", true, 75056, 75105},
    {"ParisPremier", "Paris 1er", true, 75056, 75101},
    {"ParisVingtieme", "paris 20eme arr.", true, 75056, 75120},
    {"ParisTiret", "Paris-16e", true, 75056, 75116},
    {"ParisHorsDesVingt", "Paris 21e", true, 75056, 0},
    {"ParisAutresMots", "Paris Ch\xE2teau de Vincennes", true, 75056, 0},
    {"ParisSuiviDUnNumeroEtDAutresMots", "Paris 5e Saint-Sulpice", true, 75056, 0},
    {"ParisSeul", "Paris", false, 0, 0},
    {"Parisot", "Parisot", false, 0, 0},
    {"ParisAccentColle", "Paris\xE9", false, 0, 0},
    {"LyonE", "Lyon 3e", true, 69123, 69383},
    {"LyonHorsDesNeuf", "Lyon 10e", true, 69123, 0},
    {"LyonAutresMots", "Lyon Vaise", false, 0, 0},
    {"MarseilleEme", "Marseille 16\xE8me", true, 13055, 13216},
    {"MarseilleDixSept", "Marseille 17", true, 13055, 0},
    {"BlancsEnTete", "  Lyon 2", true, 69123, 69382},
    {"AutreVille", "Brest 2e", false, 0, 0},
};

class Arrondissements : public testing::TestWithParam<CasArrondissement> {};

TEST_P(Arrondissements, Designation)
{
    const CasArrondissement& cas = GetParam();
    // Both outputs start at -1 so that a value LireVilleArrondissement leaves unwritten shows up
    // in the comparison.
    int ville = -1;
    int arrondissement = -1;
    std::string nom;
    ASSERT_EQ(LireVilleArrondissement(cas.texte, ville, arrondissement, nom), cas.reconnu);
    // For rejected texts the outputs are not checked at all.
    if (!cas.reconnu) return;
    EXPECT_EQ(ville, cas.ville);
    EXPECT_EQ(arrondissement, cas.arrondissement);
    // The city name comes back in capitals whatever the case of the text, e.g. "paris 20eme arr."
    // gives "PARIS".
    EXPECT_EQ(nom, ville == 75056 ? "PARIS" : ville == 69123 ? "LYON" : "MARSEILLE");
}

INSTANTIATE_TEST_SUITE_P(Textes, Arrondissements, testing::ValuesIn(CAS_ARRONDISSEMENTS),
                         [](const testing::TestParamInfo<CasArrondissement>& info) { return info.param.nom; });

// Paris districts run from 75101 to 75120, so 75100 and 75121 fall outside; a Lyon district is not
// one of Paris, and a commune is not its own district.
TEST(Arrondissements, AppartenanceALaVille)
{
    EXPECT_TRUE(EstArrondissementDe(75101, 75056));
    EXPECT_TRUE(EstArrondissementDe(75120, 75056));
    EXPECT_FALSE(EstArrondissementDe(75121, 75056));
    EXPECT_FALSE(EstArrondissementDe(75100, 75056));
    EXPECT_TRUE(EstArrondissementDe(13216, 13055));
    EXPECT_FALSE(EstArrondissementDe(69385, 75056));
    EXPECT_FALSE(EstArrondissementDe(29232, 29232));
}

}  // namespace
