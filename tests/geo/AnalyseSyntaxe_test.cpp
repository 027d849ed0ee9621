// Analyse de la syntaxe des lieux : quelle partie porte quoi, d'après les
// lieux du fichier et un petit répertoire construit en code.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/GazetteerDeTest.h"
#include "geo/AnalyseSyntaxeLieux.h"
#include "geo/Normalisation.h"

namespace {

using Lieux = std::vector<std::vector<std::string>>;

// Les six indices attendus, dans l'ordre des g_Col…
struct Disposition {
    int commune = -1, insee = -1, codePostal = -1, numDepartement = -1, codeVoisin = -1, departement = -1;
};

struct CasAnalyse {
    const char* nom;
    Lieux lieux;
    bool reconnue;
    Disposition attendue;
};

// n lieux « Inconnu<i> » (aucune commune du répertoire) d'une seule partie.
Lieux Inconnus(int n, const std::string& suite = "")
{
    Lieux lieux;
    for (int i = 0; i < n; ++i) {
        if (suite.empty())
            lieux.push_back({"Inconnu" + std::to_string(i)});
        else
            lieux.push_back({"Inconnu" + std::to_string(i), suite});
    }
    return lieux;
}

Lieux Joindre(Lieux a, const Lieux& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Lieux « commune, code » dont la partie 1 est entière dans « entiers » lieux
// sur « total ». Les communes sont inconnues du répertoire sauf la première,
// Quimper avec son code INSEE : son code ne vote que si la partie est numérique.
Lieux PartieEntiereDans(int entiers, int total)
{
    Lieux lieux = {{"Quimper", "29232"}};
    for (int i = 1; i < total; ++i)
        lieux.push_back({"Inconnu" + std::to_string(i), i < entiers ? std::to_string(10000 + i) : "Sans code"});
    return lieux;
}

std::vector<CasAnalyse> CasAnalyses()
{
    return {
        {"CommuneSeule", {{"Quimper"}, {"Brest"}}, true, {.commune = 0}},
        {"CommuneDepartement", {{"Quimper", "Finist\xE8re"}, {"Lyon", "Rh\xF4ne"}}, true, {.commune = 0, .departement = 1}},
        {"CommuneInseeDepartementRegionPays",
         {{"Quimper", "29232", "Finist\xE8re", "Bretagne", "France"}, {"Lyon", "69123", "Rh\xF4ne", "Rh\xF4ne-Alpes", "France"}},
         true,
         {.commune = 0, .insee = 1, .departement = 2}},
        {"CodeAvantNom", {{"29232", "QUIMPER"}, {"69123", "lyon"}}, true, {.commune = 1, .insee = 0}},
        {"InseeSeulRefuse", {{"29232"}, {"69123"}}, false, {}},
        {"AucunLieuRefuse", {}, false, {}},
        {"CodePostal", {{"Quimper", "29000"}}, true, {.commune = 0, .codePostal = 1}},
        {"NumeroDepartement", {{"Quimper", "29"}}, true, {.commune = 0, .numDepartement = 1}},
        {"CodeVoisinDuDepartement", {{"Quimper", "29100"}}, true, {.commune = 0, .codeVoisin = 1}},
        {"CodeSansRapportNeVotePas", {{"Quimper", "75001"}}, true, {.commune = 0}},
        // 9 valeurs entières sur 10 : partie de texte, le code ne vote pas.
        {"EntiereDansExactement90PourCent", PartieEntiereDans(9, 10), true, {.commune = 0}},
        // 19 sur 20 : partie numérique, le code de Quimper vote.
        {"EntiereDansPlusDe90PourCent", PartieEntiereDans(19, 20), true, {.commune = 0, .insee = 1}},
        // Partie 1 remplie dans la moitié exacte des lieux : non utilisée.
        {"PartieRempliePileMoitieNonUtilisee", {{"Quimper", "29232"}, {"Brest", ""}}, true, {.commune = 0}},
        // Partie 1 utilisée (2 sur 3) : Quimper la laisse vide et n'est pas essayée.
        {"LieuIncompletJamaisEssaye", {{"Inconnu", "x"}, {"Quimper", ""}, {"Autre", "y"}}, false, {}},
        {"DixLieuxInconnusPuisQuimper", Joindre(Inconnus(10), {{"Quimper"}}), false, {}},
        {"NeufLieuxInconnusPuisQuimper", Joindre(Inconnus(9), {{"Quimper"}}), true, {.commune = 0}},
        // Les lieux incomplets ne comptent pas parmi les dix essais.
        {"IncompletsNonComptes",
         Joindre(Joindre(Inconnus(9, "x"), {{"", "y"}, {"", "y"}, {"", "y"}}), {{"Quimper", "z"}}),
         true,
         {.commune = 0}},
        // Le nom est dans la liste alphabétique mais son code manque à m_villes.
        {"CommuneSansLigneParCode", {{"Fant\xF4me"}}, false, {}},
        // Deux voix au premier lieu : l'analyse s'arrête avant Lyon en partie 1.
        {"ArretADeuxVoix", {{"Quimper", "Finist\xE8re"}, {"Bretagne", "Lyon"}}, true, {.commune = 0, .departement = 1}},
        // Sans deux voix, la dernière commune trouvée donne sa partie, et un
        // essai qui ne trouve rien ne défait pas les indices d'avant.
        {"DerniereCommuneTrouvee", {{"Quimper", "Abc"}, {"Def", "Lyon"}, {"Ghi", "Jkl"}}, true, {.commune = 1}},
        // Deux parties de texte du même lieu nomment une commune : la seconde l'emporte.
        {"DeuxNomsDansLeMemeLieu", {{"Brest", "Lyon"}}, true, {.commune = 1}},
        // Seules les cinq premières parties comptent.
        {"SixiemePartieIgnoree", {{"a", "b", "c", "d", "e", "Quimper"}, {"f", "g", "h", "i", "j", "Lyon"}}, false, {}},
        // Les replis de la résolution valent aussi pour l'analyse.
        {"StLuCommeSaint", {{"St \xC9tienne", "Loire"}}, true, {.commune = 0, .departement = 1}},
        {"CapitalesAccentuees", {{"SAINT \xC9TIENNE", "LOIRE"}}, true, {.commune = 0, .departement = 1}},
        // L'arrondissement désigné vote par son propre code.
        {"ArrondissementDeLyon", {{"Lyon 05", "69385"}}, true, {.commune = 0, .insee = 1}},
        {"LyonSeulCodeDArrondissementVoisin", {{"Lyon", "69385"}}, true, {.commune = 0, .codeVoisin = 1}},
        // Une commune de Haute-Corse vote pour la Haute-Corse comme une de
        // Corse-du-Sud pour la Corse-du-Sud.
        {"HauteCorse", {{"Bastia", "Haute-Corse"}}, true, {.commune = 0, .departement = 1}},
        {"CorseDuSud", {{"Ajaccio", "Corse-du-Sud"}}, true, {.commune = 0, .departement = 1}},
        {"HauteCorseNestPasCorseDuSud", {{"Bastia", "Corse-du-Sud"}}, true, {.commune = 0}},
    };
}

void PrintTo(const CasAnalyse& cas, std::ostream* sortie)
{
    *sortie << cas.nom;
}

class AnalyseSyntaxe : public testing::TestWithParam<CasAnalyse> {
protected:
    void SetUp() override
    {
        RemplirCommunes(m_gazetteer, {{"Quimper", 29232, 29000},
                                      {"Brest", 29019, 29200},
                                      {"Lyon", 69123, 69001},
                                      {"Saint-\xC9tienne", 42218, 42000},
                                      {"Bretagne", 99999, 99000},
                                      {"Lyon 5e Arrondissement", 69385, 69005},
                                      {"Ajaccio", 20004, 20000},
                                      {"Bastia", 20033, 20200}});
        // Un nom de la liste alphabétique sans ligne par code.
        CVillesAlpha& alpha = m_gazetteer.m_villesAlpha;
        alpha.m_Communes[alpha.m_NbCommunes] = CCommune();
        alpha.m_Communes[alpha.m_NbCommunes].m_Nom = "FANT\xF4ME";
        alpha.m_Communes[alpha.m_NbCommunes].m_CodeInsee = 56999;
        alpha.m_Communes[alpha.m_NbCommunes].m_Rang = alpha.m_NbCommunes;
        ++alpha.m_NbCommunes;  // « FANTôME » : ô (0xF4) après tout ASCII, la liste reste rangée
        RemplirDepartements(m_gazetteer, {{20, "Corse-du-Sud"},
                                          {29, "Finist\xE8re"},
                                          {42, "Loire"},
                                          {69, "Rh\xF4ne"},
                                          {96, "Haute-Corse"}});
    }

    CGazetteer m_gazetteer;
    CSauvegardeDisposition m_disposition;
};

TEST_P(AnalyseSyntaxe, Disposition)
{
    const CasAnalyse& cas = GetParam();
    const auto lieux = CreerLieux(cas.lieux);
    // Des valeurs laissées par une analyse précédente sont remises à −1.
    g_ColCommune = g_ColInsee = g_ColCodePostal = g_ColNumDepartement = g_ColCodeVoisin = g_ColDepartement = 3;
    EXPECT_EQ(AnalyserSyntaxeLieux(lieux.get(), static_cast<int>(cas.lieux.size()), m_gazetteer), cas.reconnue);
    EXPECT_EQ(g_ColCommune, cas.attendue.commune);
    EXPECT_EQ(g_ColInsee, cas.attendue.insee);
    EXPECT_EQ(g_ColCodePostal, cas.attendue.codePostal);
    EXPECT_EQ(g_ColNumDepartement, cas.attendue.numDepartement);
    EXPECT_EQ(g_ColCodeVoisin, cas.attendue.codeVoisin);
    EXPECT_EQ(g_ColDepartement, cas.attendue.departement);
}

INSTANTIATE_TEST_SUITE_P(Dispositions, AnalyseSyntaxe, testing::ValuesIn(CasAnalyses()),
                         [](const testing::TestParamInfo<CasAnalyse>& info) { return info.param.nom; });

TEST(AnalyseSyntaxeSansDepartements, LaCommuneSeuleVoteSansLire)
{
    // Une table des départements absente ou trop courte ne donne aucune voix.
    CSauvegardeDisposition disposition;
    CGazetteer gazetteer;
    RemplirCommunes(gazetteer, {{"Quimper", 29232, 29000}});
    const auto lieux = CreerLieux({{"Quimper", "Finist\xE8re"}});
    EXPECT_TRUE(AnalyserSyntaxeLieux(lieux.get(), 1, gazetteer));
    EXPECT_EQ(g_ColDepartement, -1);
    RemplirDepartements(gazetteer, {{1, "Ain"}});
    EXPECT_TRUE(AnalyserSyntaxeLieux(lieux.get(), 1, gazetteer));
    EXPECT_EQ(g_ColCommune, 0);
    EXPECT_EQ(g_ColDepartement, -1);
}

}  // namespace
