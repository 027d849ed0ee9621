// Forme normale des noms de communes (octets Windows-1252).
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "geo/Normalisation.h"

namespace {

struct CasNormalisation {
    const char* nom;
    std::string entree;
    std::string attendu;
};

// Attendus écrits à la main d'après les règles : suppression de « - », « ' »
// et des espaces, repli des onze accents du tableau, majuscules a à z seules.
const CasNormalisation CAS_NORMALISATION[] = {
    {"SaintEtienneTirets", "Saint-\xC9tienne", "SAINTETIENNE"},
    {"SaintEtienneMinuscules", "saint etienne", "SAINTETIENNE"},
    {"SaintEtienneMajuscules", "SAINT ETIENNE", "SAINTETIENNE"},
    // ÿ n'est pas dans le tableau et n'a pas de majuscule dans la locale C.
    {"LHayLesRoses", "L'Ha\xFF-les-Roses", "LHA\xFFLESROSES"},
    {"SainteFoyLesLyon", "Sainte-Foy-l\xE8s-Lyon", "SAINTEFOYLESLYON"},
    {"OnzeAccentsDuTableau", "\xE2\xE0\xE9\xE8\xEA\xC9\xEE\xCE\xF4\xFB\xE7", "AAEEEEIIOUC"},
    // ë ï ü ù ÿ œ æ restent tels quels.
    {"AccentsHorsTableau", "\xEB\xEF\xFC\xF9\xFF\x9C\xE6", "\xEB\xEF\xFC\xF9\xFF\x9C\xE6"},
    // Les majuscules accentuées À Â Ç È Ê Ë Î Ï Ô Û Ü Ÿ Œ Æ suivent leur minuscule.
    {"MajusculesAccentuees", "\xC0\xC2\xC7\xC8\xCA\xCB\xCE\xCF\xD4\xDB\xDC\x9F\x8C\xC6",
     "AACEE\xEBI\xEFOU\xFC\xFF\x9C\xE6"},
    {"ChateaulinEnCapitales", "CH\xC2TEAULIN", "CHATEAULIN"},
    {"SainteFoyLesLyonEnCapitales", "SAINTE FOY L\xC8S LYON", "SAINTEFOYLESLYON"},
    {"OeuillyEnCapitales", "\x8CUILLY", "\x9CUILLY"},
    {"AutresBlancsGardes", "a\tb\r", "A\tB\r"},
    {"ChiffresEtPonctuation", "paris 5e, (75)", "PARIS5E,(75)"},
    {"Vide", "", ""},
};

class Normalisation : public testing::TestWithParam<CasNormalisation> {};

TEST_P(Normalisation, FormeNormale)
{
    std::string texte = GetParam().entree;
    std::string& rendu = Normaliser(texte);
    EXPECT_EQ(&rendu, &texte);  // la chaîne est modifiée sur place
    EXPECT_EQ(texte, GetParam().attendu);
}

// Nom lisible du cas dans les rapports de test.
void PrintTo(const CasNormalisation& c, std::ostream* os)
{
    *os << c.nom;
}

INSTANTIATE_TEST_SUITE_P(Noms, Normalisation, testing::ValuesIn(CAS_NORMALISATION),
                         [](const testing::TestParamInfo<CasNormalisation>& info) { return info.param.nom; });

// Un nom en capitales a la même forme normale que le même nom en minuscules.
TEST(Normalisation, CapitalesEtMinusculesSeRejoignent)
{
    const std::string minuscules = "\xE0\xE2\xE7\xE8\xE9\xEA\xEB\xEE\xEF\xF4\xFB\xFC\xFF\x9C\xE6";
    const std::string capitales = "\xC0\xC2\xC7\xC8\xC9\xCA\xCB\xCE\xCF\xD4\xDB\xDC\x9F\x8C\xC6";
    for (std::size_t i = 0; i < minuscules.size(); ++i) {
        std::string a(1, minuscules[i]);
        std::string b(1, capitales[i]);
        EXPECT_EQ(Normaliser(a), Normaliser(b)) << "octet " << i;
    }
}

TEST(Normalisation, IdempotenteSurUneFormeNormale)
{
    std::string texte = "Saint-\xC9tienne-du-Rouvray";
    std::string deuxFois = texte;
    Normaliser(deuxFois);
    const std::string uneFois = deuxFois;
    Normaliser(deuxFois);
    EXPECT_EQ(deuxFois, uneFois);
}

}  // namespace
