// Textes de version et de la boîte « About » : la version de CMake, les
// auteurs, l'année et les deux licences (programme et données).
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "app/logic/Version.h"

namespace {

TEST(Version, NumeroDuProjet)
{
    EXPECT_EQ(NumeroVersion(), KAVREL_VERSION_PROJET);
}

struct CasTexte {
    const char* nom;
    std::function<std::string()> texte;
};

void PrintTo(const CasTexte& cas, std::ostream* sortie)
{
    *sortie << cas.nom;
}

class TexteCredits : public testing::TestWithParam<CasTexte> {};

TEST_P(TexteCredits, NommeVersionAuteursAnneeEtLicences)
{
    const std::string texte = GetParam().texte();
    EXPECT_NE(texte.find(KAVREL_VERSION_PROJET), std::string::npos) << texte;
    EXPECT_NE(texte.find("l'\xE9quipe Kavrel"), std::string::npos) << texte;
    EXPECT_NE(texte.find(KAVREL_ANNEE_PROJET), std::string::npos) << texte;
    EXPECT_NE(texte.find("GPL version 3 ou ult\xE9rieure"), std::string::npos) << texte;
    EXPECT_NE(texte.find("Licence Ouverte"), std::string::npos) << texte;
}

const CasTexte CAS_TEXTES[] = {
    {"VersionFenetre", [] { return TexteVersion("kavrel"); }},
    {"VersionAnalyse", [] { return TexteVersion("kavrel-analyse"); }},
    {"APropos", [] {
         const CInfosAPropos i = InfosAPropos();
         return "Kavrel " + i.version + "\n" + i.description + "\n" + i.copyright + "\n" + i.licence + "\n" + i.credits;
     }},
};

INSTANTIATE_TEST_SUITE_P(Textes, TexteCredits, testing::ValuesIn(CAS_TEXTES),
                         [](const testing::TestParamInfo<CasTexte>& info) { return std::string(info.param.nom); });

// La première ligne de --version suit l'usage des programmes GNU :
// « PROGRAMME (PAQUET) VERSION », lue par help2man et les scripts.
TEST(Version, PremiereLigne)
{
    const std::string texte = TexteVersion("kavrel-analyse");
    EXPECT_EQ(texte.substr(0, texte.find('\n')), std::string("kavrel-analyse (Kavrel) ") + KAVREL_VERSION_PROJET);
}

}  // namespace
