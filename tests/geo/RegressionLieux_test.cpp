// Les lieux que la résolution situait avant le résolveur tolérant gardent leur
// commune : les lieux des fichiers français d'essai (l'exemple du projet et des
// exports publics d'autres programmes), tels que leurs fichiers les
// écrivent, avec la commune d'avant et celle d'aujourd'hui. Seuls changent, par
// correction : les arrondissements de Paris désignés dans le nom (la commune
// devient l'arrondissement), et les lieux qui nomment un pays étranger (hors
// de France, même quand une commune porte leur nom, comme Vienne).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "geo/AnalyseSyntaxeLieux.h"
#include "geo/Arrondissements.h"
#include "geo/Gazetteer.h"
#include "geo/Normalisation.h"
#include "geo/ResolutionLieux.h"
#include "geo/ResolutionTolerante.h"
#include "support/DossierTemporaire.h"
#include "support/GazetteerDeTest.h"

namespace {

// Marks a place expected to resolve outside France; CommunesDAujourdHui then expects no commune
// and the LIEU_ETRANGER method instead of a code.
constexpr int ETRANGER = -1;

// One place as its file writes it, split into its parts in file order, empty parts included; the
// first part is what a failure in LaTableGardeLesCommunes prints.
struct LieuAttendu {
    std::vector<std::string> parties;
    // A zero here exempts the row from the rule checked in LaTableGardeLesCommunes.
    int avant;  // code INSEE trouvé avant le résolveur tolérant ; 0 : indéterminé
    // A zero does not mean "no commune": CommunesDAujourdHui still requires a commune, whose code
    // must be COMMUNE_INCONNUE, as for the row {""} of famille-royale-en-capitales.
    int apres;  // code attendu aujourd'hui ; 0 : indéterminé ; −1 : étranger
};

// The places of one file, resolved together in one pass; nom also names the test instance once its
// dashes become underscores.
struct FichierAttendu {
    const char* nom;
    std::vector<LieuAttendu> lieux;
};

// Lets gtest show a parameter by its file name in reports instead of dumping its vectors.
void PrintTo(const FichierAttendu& f, std::ostream* os)
{
    *os << f.nom;
}

// Names are Windows-1252 bytes, as the files give them. For Paris arrondissements avant is the
// whole commune 75056 and apres the arrondissement, for example 75101; for Vienne avant is 38544
// and apres is ETRANGER, so the row keeps its old commune only in the table.
const FichierAttendu FICHIERS[] = {
    {"exemple-famille-bretonne", {
        {{"Locronan", "29134", "Finist\xE8re", "Bretagne", "France"}, 29134, 29134},
        {{"Plon\xE9vez-Porzay", "29176", "Finist\xE8re", "Bretagne", "France"}, 29176, 29176},
        {{"Quimper", "29232", "Finist\xE8re", "Bretagne", "France"}, 29232, 29232},
        {{"Douarnenez", "29046", "Finist\xE8re", "Bretagne", "France"}, 29046, 29046},
        {{"Pluguffan", "29216", "Finist\xE8re", "Bretagne", "France"}, 29216, 29216},
        {{"Gourin", "56066", "Morbihan", "Bretagne", "France"}, 56066, 56066},
        {{"Briec", "29020", "Finist\xE8re", "Bretagne", "France"}, 29020, 29020},
        {{"Ch\xE2teaulin", "29026", "Finist\xE8re", "Bretagne", "France"}, 29026, 29026},
        {{"Pont-l'Abb\xE9", "29220", "Finist\xE8re", "Bretagne", "France"}, 29220, 29220},
    }},
    {"paroisses-de-paris", {
        {{"Paris 01", "75101", "Paris", "\xCFle-de-France", "FRANCE", ""}, 75056, 75101},
        {{"Paris 02", "75102", "Paris", "\xCEle-de-France", "FRANCE", ""}, 75056, 75102},
        {{"Paris 04", "75104", "Paris", "\xCEle-de-France", "FRANCE", ""}, 75056, 75104},
        {{"Paris 09", "75109", "Paris", "\xCEle-de-France", "FRANCE", ""}, 75056, 75109},
        {{"Paris 05", "75105", "Paris", "\xCEle-de-France", "FRANCE", ""}, 75056, 75105},
        {{"Paris 06", "75106", "Paris", "\xCEle-de-France", "FRANCE", ""}, 75056, 75106},
        {{"Paris 07", "75107", "Paris", "\xCEle-de-France", "FRANCE", ""}, 75056, 75107},
        {{"Paris 08", "75108", "Paris", "\xCEle-de-France", "FRANCE", ""}, 75056, 75108},
        {{"Paris 10", "75110", "Paris", "\xCEle-de-France", "FRANCE", ""}, 75056, 75110},
        {{"Paris 11", "75111", "Paris", "\xCEle-de-France", "FRANCE", ""}, 75056, 75111},
        {{"Paris 12", "75112", "Paris", "\xCEle-de-France", "FRANCE", ""}, 75056, 75112},
        {{"Paris 13", "75113", "Paris", "\xCEle-de-France", "FRANCE", ""}, 75056, 75113},
        {{"Paris 14", "75114", "Paris", "\xCEle-de-France", "FRANCE", ""}, 75056, 75114},
        {{"Paris 19", "75119", "Paris", "\xCEle-de-France", "FRANCE", ""}, 75056, 75119},
        {{"Paris 15", "75115", "Paris", "\xCEle-de-France", "FRANCE", ""}, 75056, 75115},
        {{"Paris 16", "75116", "Paris", "\xCEle-de-France", "FRANCE", ""}, 75056, 75116},
        {{"Paris 17", "75117", "Paris", "\xCEle-de-France", "FRANCE", ""}, 75056, 75117},
        {{"Paris 18", "75118", "Paris", "\xCEle-de-France", "FRANCE", ""}, 75056, 75118},
        {{"Paris 03", "75103", "Paris", "\xCEle-de-France", "FRANCE", ""}, 75056, 75103},
        {{"Paris 20", "75120", "Paris", "\xCEle-de-France", "FRANCE", ""}, 75056, 75120},
    }},
    {"famille-royale-en-capitales", {
        {{""}, 0, 0},
        {{"", "FONTENAIBLEAU", "77186", "", "Seine et Marne", "", "FRANCE"}, 77186, 77186},
        {{"", "SAINT-GERMAIN-EN-LAYE", "78551", "", "Yvelines", "", "FRANCE"}, 78551, 78551},
        {{"", "VALLADOLID", "", "", "", "", "ESPAGNE"}, 0, -1},
        {{"", "PARIS", "75056", "", "Paris", "", "FRANCE"}, 75056, 75056},
        {{"", "Bordeaux", "33063", "", "Gironde", "", "FRANCE"}, 33063, 33063},
        {{"", "VERSAILLES", "78646", "", "Yvelines", "", "FRANCE"}, 78646, 78646},
        {{"Basilique", "SAINT-DENIS", "93066", "", "Seine-Saint-Denis", "", "FRANCE"}, 93066, 93066},
        {{"", "SAINT-CLOUD", "92064", "", "Hauts-de-Seine", "", "FRANCE"}, 92064, 92064},
        {{"", "MADRID", "", "", "", "", "ESPAGNE"}, 0, -1},
        {{"", "SAINT-JEAN-DE-LUZ", "64483", "", "Pyr\xE9n\xE9" "es-Atlantiques", "", "FRANCE"}, 64483, 64483},
        {{"", "MEUDON", "92048", "", "Hauts-de-Seine", "", "FRANCE"}, 92048, 92048},
        {{"", "NIORT", "79191", "", "Deux-S\xE8vres", "", "FRANCE"}, 79191, 79191},
        {{"", "SAINT-CYR-L'\xC9" "COLE", "78545", "", "yVELINES", "", "FRANCE"}, 78545, 78545},
        {{"", "MUNICH", "", "", "", "", "ALLEMAGNE"}, 0, -1},
        {{"", "CH\xC2LONS", "51108", "", "Marne", "", "FRANCE"}, 51108, 51108},
        {{"", "MARLY", "78372", "", "Yvelines", "", "FRANCE"}, 78372, 78372},
        {{"", "TURIN", "", "", "", "", "ITALIE"}, 0, -1},
        {{"", "TRZEBNICA", "", "", "", "", "POLOGNE"}, 0, -1},
        {{"", "VIENNE", "", "", "", "", "AUTRICHE"}, 38544, -1},
    }},
    {"calendrier-republicain", {
        // Un empire ou une république d'autrefois est un pays étranger.
        {{"Rome", "Roman Republic"}, 0, -1},
        {{"Nola", "Roman Empire"}, 0, -1},
        {{"Westmoreland County", "Virginia"}, 0, -1},
        {{"Troyes", "France"}, 10387, 10387},
        {{"Cordoba", "Spain"}, 0, -1},
        {{"Fostat", "Egypt"}, 0, -1},
        {{"Ajaccio", "Corsica"}, 20004, 20004},
    }},
};

// gtest builds a new fixture for each test, so both members live exactly as long as one test;
// m_Dossier supplies the paths of the two output files given to ResoudreLieux.
class RegressionLieux : public testing::TestWithParam<FichierAttendu> {
protected:
    CSauvegardeDisposition m_Disposition;
    DossierTemporaire m_Dossier;
};

// La table elle-même tient la règle : un lieu situé avant l'est toujours, à
// la même commune ou à un de ses arrondissements, sauf s'il est étranger.
TEST_P(RegressionLieux, LaTableGardeLesCommunes)
{
    // Rows never situated before, or now foreign, are outside the rule.
    for (const LieuAttendu& l : GetParam().lieux) {
        if (l.avant == 0 || l.apres == ETRANGER) continue;
        // For "Paris 01", apres 75101 differs from avant 75056, so the row passes only through
        // EstArrondissementDe(75101, 75056).
        EXPECT_TRUE(l.apres == l.avant || EstArrondissementDe(l.apres, l.avant)) << l.parties[0];
    }
}

TEST_P(RegressionLieux, CommunesDAujourdHui)
{
    std::vector<std::string> manquants;
    const CGazetteer& gazetteer = RepertoireReel(&manquants);
    // The message is only evaluated when the assertion fails, that is when manquants is not empty,
    // so front() always has an element.
    ASSERT_TRUE(manquants.empty()) << manquants.front();
    const FichierAttendu& fichier = GetParam();
    std::vector<std::vector<std::string>> parties;
    for (const LieuAttendu& l : fichier.lieux) parties.push_back(l.parties);
    // The lieux array keeps the order of parties, so lieux[i] matches fichier.lieux[i] in the
    // checks below.
    auto lieux = CreerLieux(parties);
    const int n = static_cast<int>(parties.size());
    // Comme au chargement : analyse, puis chargement quand même si une commune est reconnue.
    ASSERT_TRUE(AnalyserSyntaxeLieux(lieux.get(), n, gazetteer) || PremierLieuSitue(lieux.get(), n, gazetteer) >= 0);
    // Both output files go to the fixture's temporary folder, so no run writes outside it.
    ResoudreLieux(lieux.get(), n, gazetteer, m_Dossier.Fichier("LieuxIndetermines.txt"),
                  m_Dossier.Fichier("LieuxEtrangers.txt"));
    for (int i = 0; i < n; ++i) {
        const LieuAttendu& l = fichier.lieux[i];
        SCOPED_TRACE(lieux[i].Texte());
        // Foreign places are checked first because they must have a null commune, which the
        // assertion below would reject.
        if (l.apres == ETRANGER) {
            EXPECT_EQ(lieux[i].m_Commune, nullptr);
            EXPECT_EQ(lieux[i].m_Methode, LIEU_ETRANGER);
            continue;
        }
        // ASSERT rather than EXPECT stops the test here, since the next line dereferences
        // m_Commune.
        ASSERT_NE(lieux[i].m_Commune, nullptr);
        // For the Troyes row apres is 10387 and the code must be 10387; for a row with apres 0 it
        // must be COMMUNE_INCONNUE.
        EXPECT_EQ(lieux[i].m_Commune->m_CodeInsee, l.apres == 0 ? COMMUNE_INCONNUE : l.apres);
    }
}

// gtest accepts only letters, digits and underscores in parameter names, hence the rewrite below:
// "exemple-famille-bretonne" becomes "exemple_famille_bretonne".
INSTANTIATE_TEST_SUITE_P(Fichiers, RegressionLieux, testing::ValuesIn(FICHIERS),
                         [](const testing::TestParamInfo<FichierAttendu>& info) {
                             std::string nom = info.param.nom;
                             for (char& c : nom)
                                 if (c == '-') c = '_';
                             return nom;
                         });

}  // namespace
