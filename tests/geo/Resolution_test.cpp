// Résolution des lieux en communes du répertoire et rapport des lieux
// indéterminés (LieuxIndetermines.txt).
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/DossierTemporaire.h"
#include "support/GazetteerDeTest.h"
#include "geo/Normalisation.h"
#include "geo/ResolutionLieux.h"
#include "records/FichierTexte.h"

namespace {

namespace fs = std::filesystem;

// Vingt-six communes : la ligne 18 de m_villes (rangée par code) est celle du
// code 1020, la commune par défaut.
std::vector<CommuneDeTest> VingtCommunes()
{
    std::vector<CommuneDeTest> communes = {
        {"Quimper", 29232, 29000}, {"Brest", 29019, 29200}, {"Lyon", 69123, 69001}, {"Saint-Malo", 35288, 35400},
        {"Paris", 75056, 75001},   {"Saint-Denis", 93066, 93200}, {"Saint-Denis", 97411, 97400},
    };
    // The nineteen filler codes 1002 to 1020 are the smallest codes here, so once m_villes is
    // sorted by code they take rows 0 to 18; 1002 is row 0 and 1020 lands on row 18.
    for (int code = 1002; code <= 1020; ++code) communes.push_back({"Commune" + std::to_string(code), code, 1000});
    return communes;
}

class Resolution : public testing::Test {
protected:
    // Each test gets a new fixture object, so every case starts from a freshly filled gazetteer
    // and cannot see places resolved by another case.
    void SetUp() override { RemplirCommunes(m_gazetteer, VingtCommunes()); }

    // The tests compare pointers, so an indeterminate place must point at this exact row of
    // m_villes, not at an equal commune found elsewhere.
    const CCommune* LigneInconnue() const { return &m_gazetteer.m_villes.m_Communes[LIGNE_COMMUNE_INCONNUE]; }

    CGazetteer m_gazetteer;
    CSauvegardeDisposition m_disposition;
    DossierTemporaire m_dossier;
};

// The other tests rely on LigneInconnue, and this test pins that the row at LIGNE_COMMUNE_INCONNUE
// carries COMMUNE_INCONNUE in the 26-commune set.
TEST_F(Resolution, LaLigne18EstLaCommuneParDefautDuRepertoireDeTest)
{
    EXPECT_EQ(LigneInconnue()->m_CodeInsee, COMMUNE_INCONNUE);
}

struct CasResolution {
    const char* nom;
    // Copied into g_ColCommune and g_ColInsee before resolving. A value of −1 means the column is
    // absent. The IndicesHorsDesParties case deliberately uses 12 and 10, which are past the ten
    // parts of a place.
    int colCommune;
    int colInsee;
    std::vector<std::string> lieu;
    int codeAttendu;  // 0 : lieu indéterminé, ligne 18
};

void PrintTo(const CasResolution& cas, std::ostream* sortie)
{
    *sortie << cas.nom;
}

const CasResolution CAS_RESOLUTION[] = {
    {"ParLeNom", 0, -1, {"Quimper", "Finist\xE8re"}, 29232},
    {"ParLeCode", 0, 1, {"Quimper", "29232"}, 29232},
    // Le code l'emporte et le nom n'est alors pas consulté.
    {"LeCodePasseAvantLeNom", 0, 1, {"Lyon", "29232"}, 29232},
    // Le nom est celui d'une autre commune du département du code : le nom l'emporte.
    {"NomDuMemeDepartementQueLeCode", 0, 1, {"Brest", "29232"}, 29019},
    {"CodeAbsentMaisNomTrouve", 0, 1, {"Quimper", "29999"}, 29232},
    {"CodeIllisibleMaisNomTrouve", 0, 1, {"Quimper", "2A004"}, 29232},
    {"ReplisDuNom", 1, -1, {"35", "St Malo"}, 35288},
    {"ArrondissementDeParis", 0, -1, {"Paris 12e"}, 75056},
    // Rien dans le lieu ne départage les homonymes : le premier l'emporte.
    {"HomonymesLePremierGagne", 0, -1, {"Saint-Denis", "Bretagne"}, 93066},
    {"NiCodeNiNom", 0, 1, {"Atlantide", "12345"}, 0},
    {"CodeSeulIntrouvable", -1, 0, {"99999"}, 0},
    // Sans disposition reconnue, le résolveur tolérant lit le lieu lui-même.
    {"AucunIndice", -1, -1, {"Quimper"}, 29232},
    // Indices hors des dix parties posés à la main : rien n'est lu au-delà,
    // et le lieu passe au résolveur tolérant comme sans disposition.
    {"IndicesHorsDesParties", 12, 10, {"Quimper", "29232"}, 29232},
    {"AucunIndiceNiCommune", -1, -1, {"Atlantide"}, 0},
};

// Inheriting Resolution gives each parameterised case the same 26-commune gazetteer, report folder
// and LigneInconnue helper as the plain fixture tests.
class ResolutionParCas : public Resolution, public testing::WithParamInterface<CasResolution> {};

TEST_P(ResolutionParCas, CommuneAttachee)
{
    const CasResolution& cas = GetParam();
    g_ColCommune = cas.colCommune;
    g_ColInsee = cas.colInsee;
    auto lieux = CreerLieux({cas.lieu});
    const CResultatResolution r =
        ResoudreLieux(lieux.get(), 1, m_gazetteer, m_dossier.Fichier("LieuxIndetermines.txt"));
    EXPECT_EQ(r.nbLieux, 1);
    // An empty erreurRapport means the indeterminate-places report was written without error.
    EXPECT_EQ(r.erreurRapport, "");
    if (cas.codeAttendu == 0) {
        EXPECT_EQ(r.nbIndetermines, 1);
        // With codeAttendu 0, the place must be attached to the default row itself, and be counted
        // once in nbIndetermines.
        EXPECT_EQ(lieux[0].m_Commune, LigneInconnue());
    } else {
        EXPECT_EQ(r.nbIndetermines, 0);
        ASSERT_NE(lieux[0].m_Commune, nullptr);
        EXPECT_EQ(lieux[0].m_Commune->m_CodeInsee, cas.codeAttendu);
        // Une ligne de m_villes (avec coordonnées), pas de la liste alphabétique.
        EXPECT_EQ(lieux[0].m_Commune, m_gazetteer.m_villes.Chercher(cas.codeAttendu));
    }
}

INSTANTIATE_TEST_SUITE_P(Lieux, ResolutionParCas, testing::ValuesIn(CAS_RESOLUTION),
                         [](const testing::TestParamInfo<CasResolution>& info) { return info.param.nom; });

TEST_F(Resolution, RapportDesLieuxIndetermines)
{
    g_ColCommune = 0;
    g_ColInsee = -1;
    // The places resolve as follows. Lyon, Rhône and Quimper are found in the gazetteer.
    // Atlantide, Saint-Étienne-de-Montluc (absent from the test set) and the empty place are not.
    // That gives 3 indeterminate out of 5, written in input order.
    auto lieux = CreerLieux({
        {"Lyon", "Rh\xF4ne"},
        {"Atlantide"},
        {"Quimper"},
        {"Saint-\xC9tienne-de-Montluc", "Loire-Atlantique", "", "Pays de la Loire", "France", "", "", "", "", "fin"},
        {},
    });
    const std::string chemin = m_dossier.Fichier("LieuxIndetermines.txt");
    const CResultatResolution r = ResoudreLieux(lieux.get(), 5, m_gazetteer, chemin);
    EXPECT_EQ(r.nbIndetermines, 3);
    EXPECT_EQ(r.nbLieux, 5);
    EXPECT_EQ(r.erreurRapport, "");
    // Octets écrits à la main : dix parties, neuf virgules, CR LF, accents en
    // UTF-8 (É = C3 89).
    EXPECT_EQ(LireOctets(chemin),
              "Atlantide,,,,,,,,,\r\n"
              "Saint-\xC3\x89tienne-de-Montluc,Loire-Atlantique,,Pays de la Loire,France,,,,,fin\r\n"
              ",,,,,,,,,\r\n");
    // The summary text is in Windows-1252, where é is the single byte E9, while the report file
    // above holds UTF-8.
    EXPECT_EQ(TexteResolution(r), "3 lieux indetermin\xE9s sur 5");
}

TEST_F(Resolution, ToutSitueDonneUnRapportVideQuiRemplaceLAncien)
{
    const std::string chemin = m_dossier.Fichier("LieuxIndetermines.txt");
    {
        // Pre-filling the report lets the test show that a run with nothing indeterminate
        // truncates the old file rather than leaving it in place.
        std::ofstream ancien(chemin, std::ios::binary);
        ancien << "ancien contenu\r\n";
    }
    g_ColCommune = 0;
    g_ColInsee = -1;
    auto lieux = CreerLieux({{"Quimper"}, {"Brest"}});
    const CResultatResolution r = ResoudreLieux(lieux.get(), 2, m_gazetteer, chemin);
    EXPECT_EQ(r.nbIndetermines, 0);
    // The report is still created, empty, when every place is situated.
    ASSERT_TRUE(fs::exists(chemin));
    EXPECT_EQ(LireOctets(chemin), "");
    EXPECT_EQ(TexteResolution(r), "0 lieux indetermin\xE9s sur 2");
}

TEST_F(Resolution, DossierImpossibleAEcrireRendLErreurEtResoutQuandMeme)
{
    g_ColCommune = 0;
    g_ColInsee = -1;
    auto lieux = CreerLieux({{"Quimper"}, {"Atlantide"}});
    // The subfolder "absent" is never created, so opening the report fails. Resolution must still
    // attach communes and count the one indeterminate place.
    const std::string chemin = m_dossier.Fichier("absent/LieuxIndetermines.txt");
    const CResultatResolution r = ResoudreLieux(lieux.get(), 2, m_gazetteer, chemin);
    EXPECT_NE(r.erreurRapport.find(chemin), std::string::npos) << r.erreurRapport;
    // rfind with position 0 only matches at the start, so this checks that the error message
    // begins with that text.
    EXPECT_EQ(r.erreurRapport.rfind("Impossible d'\xE9" "crire le rapport", 0), 0u) << r.erreurRapport;
    EXPECT_EQ(r.nbIndetermines, 1);
    ASSERT_NE(lieux[0].m_Commune, nullptr);
    EXPECT_EQ(lieux[0].m_Commune->m_CodeInsee, 29232);
    EXPECT_EQ(lieux[1].m_Commune, LigneInconnue());
}

TEST(ResolutionPetitRepertoire, SansLigne18LeLieuIndetermineNaPasDeCommune)
{
    // Dix-huit communes seulement : la ligne 18 n'existe pas.
    CSauvegardeDisposition disposition;
    DossierTemporaire dossier;
    CGazetteer gazetteer;
    std::vector<CommuneDeTest> communes;
    // Codes 1001 to 1018 give exactly 18 communes, in rows 0 to 17. With no row 18, an unknown
    // place is left with a null commune instead of the default row.
    for (int code = 1001; code <= 1018; ++code) communes.push_back({"Commune" + std::to_string(code), code, 1000});
    RemplirCommunes(gazetteer, communes);
    g_ColCommune = 0;
    g_ColInsee = -1;
    auto lieux = CreerLieux({{"Atlantide"}, {"Commune1005"}});
    const CResultatResolution r = ResoudreLieux(lieux.get(), 2, gazetteer, dossier.Fichier("LieuxIndetermines.txt"));
    EXPECT_EQ(r.nbIndetermines, 1);
    EXPECT_EQ(lieux[0].m_Commune, nullptr);
    ASSERT_NE(lieux[1].m_Commune, nullptr);
    EXPECT_EQ(lieux[1].m_Commune->m_CodeInsee, 1005);
}

// Les lieux étrangers vont dans leur propre rapport, au même format, sans
// commune ; les lieux français introuvables restent dans LieuxIndetermines.txt.
TEST_F(Resolution, LieuxEtrangersDansLeurRapport)
{
    g_ColCommune = 0;
    g_ColInsee = -1;
    // Quimper, France resolves by name. Lyon, Espagne and Munich, Bavaria, Germany are foreign.
    // Atlantide is unknown. That gives 1 indeterminate and 2 foreign.
    auto lieux = CreerLieux({{"Quimper", "France"}, {"Lyon", "Espagne"}, {"Atlantide"}, {"Munich", "Bavaria", "Germany"}});
    const std::string indetermines = m_dossier.Fichier("LieuxIndetermines.txt");
    const std::string etrangers = m_dossier.Fichier("LieuxEtrangers.txt");
    // The fifth argument is the path of the foreign-places report, written in the same ten-part
    // format as the indeterminate one.
    const CResultatResolution r = ResoudreLieux(lieux.get(), 4, m_gazetteer, indetermines, etrangers);
    EXPECT_EQ(r.erreurRapport, "");
    EXPECT_EQ(r.nbIndetermines, 1);
    EXPECT_EQ(r.nbEtrangers, 2);
    EXPECT_EQ(lieux[0].m_Methode, LIEU_PAR_NOM);
    EXPECT_EQ(lieux[1].m_Commune, nullptr);  // Lyon, Espagne : pas la commune de France
    EXPECT_EQ(lieux[1].m_Methode, LIEU_ETRANGER);
    EXPECT_EQ(lieux[2].m_Commune, LigneInconnue());
    EXPECT_EQ(lieux[2].m_Methode, LIEU_INCONNU);
    EXPECT_EQ(lieux[3].m_Commune, nullptr);
    // Only the unknown French place goes here; the foreign ones appear only in the second file.
    EXPECT_EQ(LireOctets(indetermines), "Atlantide,,,,,,,,,\r\n");
    EXPECT_EQ(LireOctets(etrangers), "Lyon,Espagne,,,,,,,,\r\nMunich,Bavaria,Germany,,,,,,,\r\n");
    EXPECT_EQ(TexteResolution(r), "1 lieux indetermin\xE9s sur 4\n2 lieux hors de France m\xE9tropolitaine");
}

TEST(TexteAucunLieuFrancais, TroisExemplesAuPlus)
{
    // The empty second place is skipped. Boston is not shown because at most three examples are
    // listed, and the limit given as the count cuts the list further. Each example joins its parts
    // with commas but, unlike the report, has no trailing empty fields.
    auto lieux = CreerLieux({{"Rome", "Italia"}, {}, {"Sparks", "NV"}, {"L\xF6" "derup"}, {"Boston"}});
    EXPECT_EQ(TexteAucunLieuFrancais(lieux.get(), 5),
              "Aucun lieu de ce fichier n'a \xE9t\xE9 reconnu comme une commune de France m\xE9tropolitaine ; "
              "par exemple :\n\xAB Rome,Italia \xBB\n\xAB Sparks,NV \xBB\n\xAB L\xF6" "derup \xBB");
    EXPECT_EQ(TexteAucunLieuFrancais(lieux.get(), 1),
              "Aucun lieu de ce fichier n'a \xE9t\xE9 reconnu comme une commune de France m\xE9tropolitaine ; "
              "par exemple :\n\xAB Rome,Italia \xBB");
}

TEST(TexteResolution, FormatEnWindows1252)
{
    // Only the two counts used by the text are set, so nbEtrangers keeps its default and no line
    // about foreign places is added.
    CResultatResolution r;
    r.nbIndetermines = 12;
    r.nbLieux = 3999;
    EXPECT_EQ(TexteResolution(r), "12 lieux indetermin\xE9s sur 3999");
}

}  // namespace
