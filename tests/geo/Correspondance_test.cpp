// Mise en correspondance des lieux : recherche par nom normalisé, par code
// INSEE, et lecture des codes entiers.
#include <gtest/gtest.h>

#include <ostream>

#include <cstdio>
#include <string>
#include <vector>

#include "support/GazetteerDeTest.h"
#include "geo/Correspondance.h"
#include "geo/Normalisation.h"

namespace {

// Petit répertoire : noms choisis pour les replis « ST » et « PARIS », des
// octets au-delà de 0x7F (qui trahissent une comparaison signée), des
// préfixes, et trois homonymes.
const std::vector<CommuneDeTest> COMMUNES = {
    {"Abbeville", 80001, 80100},
    {"Abbevillers", 25003, 25310},
    {"A\xC0z", 1001, 1000},  // AÀZ : À reste 0xC0, rangé après tout ASCII
    {"Az", 1002, 1000},
    {"Saint-Malo", 35288, 35400},
    {"Sainte-Foy", 85214, 85150},
    {"Stains", 93072, 93240},
    {"Saintains", 99001, 99000},
    {"Paris", 75056, 75001},
    {"Parisot", 81202, 81310},
    {"Saint-Denis", 93066, 93200},   // premier de la suite d'homonymes
    {"Saint-Denis", 97411, 97400},
    {"Saint-Denis", 11339, 11310},
    {"Quimper", 29232, 29000},
    {"L'Ha\xFF-les-Roses", 94038, 94240},
    {"Zonza", 20362, 20124},
    {"Lyon", 69123, 69001},
    {"Lyon 5e Arrondissement", 69385, 69005},  // nom normal LYON5EARRONDISSEMENT, jamais écrit ainsi
    {"Ch\xE2teaulin", 29026, 29150},
};

class Correspondance : public testing::Test {
protected:
    void SetUp() override { RemplirCommunes(m_gazetteer, COMMUNES); }

    CGazetteer m_gazetteer;
    CSauvegardeDisposition m_disposition;
};

TEST_F(Correspondance, ChercherTrouveChaqueNomEtRefuseLesAbsents)
{
    const CVillesAlpha& alpha = m_gazetteer.m_villesAlpha;
    for (const CommuneDeTest& c : COMMUNES) {
        std::string nom = c.nom;
        Normaliser(nom);
        SCOPED_TRACE(nom);
        const CCommune* ligne = alpha.Chercher(nom);
        ASSERT_NE(ligne, nullptr);
        EXPECT_EQ(ligne->m_Nom, nom);
    }
    // Préfixes, prolongements et noms voisins absents de la liste.
    for (const char* absent : {"", "A", "ABBEVILL", "ABBEVILLERSS", "A\xC0", "AZZ", "ZZZ", "\xFF", "stains"})
        EXPECT_EQ(alpha.Chercher(absent), nullptr) << absent;
}

TEST_F(Correspondance, ChercherDansUneTableVideNeTrouveRien)
{
    CGazetteer vide;
    EXPECT_EQ(vide.m_villesAlpha.Chercher("PARIS"), nullptr);
}

struct CasNom {
    const char* nom;
    const char* partie;
    int codeAttendu;  // 0 : aucune commune
};

const CasNom CAS_NOMS[] = {
    {"NomExact", "Quimper", 29232},
    {"StDevientSaint", "St Malo", 35288},
    {"SteDevientSainte", "Ste Foy", 85214},
    {"StTrouveTelQuelNestPasReecrit", "Stains", 93072},
    {"ArrondissementReplieSurParis", "Paris 5e", 75056},
    {"ArrondissementEnToutesLettres", "Paris 5\xE8me arrondissement", 75056},
    {"ArrondissementSurDeuxChiffres", "PARIS 05", 75056},
    {"ParisSuiviDAutresMots", "Paris Ch\xE2teau de Vincennes", 75056},
    {"ParisotTrouveTelQuel", "Parisot", 81202},
    // Des lettres collées au nom de la ville : ce n'est pas la ville.
    {"LettresColleesAParis", "Parisis", 0},
    {"LettresAccentueesColleesAParis", "Paris\xE9" "e", 0},
    {"ArrondissementDeLyon", "Lyon 5e", 69123},
    {"LyonSuiviDAutresMotsNestPasLyon", "Lyon Vaise", 0},
    {"CapitalesAccentuees", "CH\xC2TEAULIN", 29026},
    {"AccentsEtApostrophe", "l'ha\xFF les roses", 94038},
    {"HomonymesLePremierGagne", "Saint-Denis", 93066},
    {"HomonymesApresRepliSt", "St Denis", 93066},
    {"PartieVide", "", 0},
    {"NomInconnu", "Atlantide", 0},
    {"StInconnu", "St Inconnu", 0},
};

class CorrespondanceParNom : public Correspondance, public testing::WithParamInterface<CasNom> {};

TEST_P(CorrespondanceParNom, CommuneTrouvee)
{
    // Le nom en partie 1 ; la partie 0 nomme une autre commune qui ne doit pas compter.
    const auto lieux = CreerLieux({{"Zonza", GetParam().partie, "Finist\xE8re"}});
    const std::string avant = lieux[0].m_Champs[1];
    g_ColCommune = 1;
    const CCommune* ligne = m_gazetteer.m_villesAlpha.CommuneParNom(lieux[0]);
    if (GetParam().codeAttendu == 0) {
        EXPECT_EQ(ligne, nullptr);
    } else {
        ASSERT_NE(ligne, nullptr);
        EXPECT_EQ(ligne->m_CodeInsee, GetParam().codeAttendu);
    }
    EXPECT_EQ(lieux[0].m_Champs[1], avant);  // le lieu n'est pas modifié
}

// Nom lisible du cas dans les rapports de test.
void PrintTo(const CasNom& c, std::ostream* os)
{
    *os << c.nom;
}

INSTANTIATE_TEST_SUITE_P(Noms, CorrespondanceParNom, testing::ValuesIn(CAS_NOMS),
                         [](const testing::TestParamInfo<CasNom>& info) { return info.param.nom; });

// La commune d'une ligne trouvée par le nom : l'arrondissement que le texte
// désigne quand le répertoire le contient, la ville sinon.
TEST_F(Correspondance, ArrondissementDesigneQuandLeRepertoireLeContient)
{
    struct Cas {
        const char* partie;
        int codeAttendu;
    };
    const Cas cas[] = {
        {"Lyon 5e", 69385},  {"Lyon 05", 69385}, {"Lyon 5\xE8me arrondissement", 69385},
        {"Lyon 1er", 69123},  // 69381 absent du petit répertoire : la ville
        {"Lyon 12e", 69123},  // pas de douzième arrondissement
        {"Lyon", 69123},     {"Paris 5e", 75056},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.partie);
        std::string nom;
        const CCommune* ligne = m_gazetteer.m_villesAlpha.ChercherAvecReplis(c.partie, nom);
        ASSERT_NE(ligne, nullptr);
        const CCommune* commune = CommuneDeLigne(*ligne, c.partie, m_gazetteer.m_villes);
        ASSERT_NE(commune, nullptr);
        EXPECT_EQ(commune->m_CodeInsee, c.codeAttendu);
    }
}

TEST_F(Correspondance, HomonymesLePremierGagneQuelQueSoitLeSondage)
{
    // Une longue suite d'homonymes entourée d'autres noms : la recherche
    // dichotomique tombe au milieu de la suite, le retour mène au premier.
    std::vector<CommuneDeTest> communes;
    for (int i = 0; i < 40; ++i) communes.push_back({"Aa" + std::to_string(i), 1000 + i, 0});
    for (int i = 0; i < 25; ++i) communes.push_back({"Moncourt", 2000 + i, 0});
    for (int i = 0; i < 3; ++i) communes.push_back({"Zz" + std::to_string(i), 3000 + i, 0});
    RemplirCommunes(m_gazetteer, communes);
    const auto lieux = CreerLieux({{"Moncourt", "Lorraine"}});
    g_ColCommune = 0;
    const CCommune* ligne = m_gazetteer.m_villesAlpha.CommuneParNom(lieux[0]);
    ASSERT_NE(ligne, nullptr);
    EXPECT_EQ(ligne->m_CodeInsee, 2000);
    EXPECT_EQ(ligne->m_Rang, 40);
}

TEST_F(Correspondance, IndicesHorsDesDixPartiesNeTrouventRien)
{
    auto lieux = CreerLieux({{"Quimper", "29232"}});
    for (int indice : {-1, 10, 12, -7}) {
        SCOPED_TRACE(indice);
        g_ColCommune = indice;
        g_ColInsee = indice;
        EXPECT_EQ(m_gazetteer.m_villesAlpha.CommuneParNom(lieux[0]), nullptr);
        EXPECT_EQ(m_gazetteer.m_villes.CommuneParCode(lieux[0]), nullptr);
    }
}

struct CasCode {
    const char* nom;
    const char* partie;
    int codeAttendu;  // 0 : aucune commune
};

const CasCode CAS_CODES[] = {
    {"CodeSeul", "29232", 29232},
    {"SeulLePremierMotCompte", "75056 Paris", 75056},
    {"ZeroInitial", "01001", 1001},
    {"BlancsAuxDeuxBouts", " \t29232\t ", 29232},
    {"SignePlus", "+29232", 29232},
    {"CodeCorse", "2A004", 0},
    {"LettreOAuLieuDeZero", "75O56", 0},
    {"CodeAbsentDuRepertoire", "29999", 0},
    {"Vide", "", 0},
    {"TabulationNeCoupePasLeMot", "29232\tQuimper", 0},
    {"Depassement", "4294996528", 0},  // 2^32 + 29232 : ne doit pas retomber sur 29232
};

class CorrespondanceParCode : public Correspondance, public testing::WithParamInterface<CasCode> {};

TEST_P(CorrespondanceParCode, CommuneTrouvee)
{
    const auto lieux = CreerLieux({{"Quimper", "Finist\xE8re", GetParam().partie}});
    g_ColInsee = 2;
    const CCommune* commune = m_gazetteer.m_villes.CommuneParCode(lieux[0]);
    if (GetParam().codeAttendu == 0) {
        EXPECT_EQ(commune, nullptr);
    } else {
        ASSERT_NE(commune, nullptr);
        EXPECT_EQ(commune->m_CodeInsee, GetParam().codeAttendu);
        EXPECT_EQ(commune, m_gazetteer.m_villes.Chercher(GetParam().codeAttendu));  // une ligne de m_villes
    }
}

// Nom lisible du cas dans les rapports de test.
void PrintTo(const CasCode& c, std::ostream* os)
{
    *os << c.nom;
}

INSTANTIATE_TEST_SUITE_P(Codes, CorrespondanceParCode, testing::ValuesIn(CAS_CODES),
                         [](const testing::TestParamInfo<CasCode>& info) { return info.param.nom; });

TEST(ConversionEntiere, TexteEntierementDecimal)
{
    struct Cas {
        const char* texte;
        bool valide;
        int valeur;
    };
    const Cas cas[] = {
        {"0", true, 0},          {"-12", true, -12},        {"  \t42", true, 42},
        {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0}, {"-2147483649", false, 0}, {"99999999999999999999", false, 0},
        {"42 ", false, 0},       {"4 2", false, 0},         {"+", false, 0},
        {"-", false, 0},         {"", false, 0},            {"   ", false, 0},
        {"12a", false, 0},       {"0x1F", false, 0},        {"+-1", false, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        int valeur = -999;
        EXPECT_EQ(ConvertirEntierComplet(c.texte, valeur), c.valide);
        if (c.valide) {
            EXPECT_EQ(valeur, c.valeur);
        }
    }
}

TEST(ConversionEntiere, PremierMot)
{
    EXPECT_EQ(PremierMot("  75056 Paris 1er \t"), "75056");
    EXPECT_EQ(PremierMot("\t29232\r\n"), "29232");
    EXPECT_EQ(PremierMot("   "), "");
    EXPECT_EQ(PremierMot("a\tb c"), "a\tb");
}

}  // namespace

namespace {

// Le répertoire réel de data/ : chaque commune actuelle (ni arrondissement, ni
// commune par défaut, ni ancienne commune : celles-ci ont une population
// nulle en colonne 5) est retrouvée par son nom écrit tel quel.
TEST(CorrespondanceDonneesReelles, ChaqueCommuneRetrouveeParSonNom)
{
    CSauvegardeDisposition disposition;
    CGazetteer gazetteer;
    const std::vector<std::string> absents = gazetteer.Charger(KAVREL_DONNEES);
    ASSERT_TRUE(absents.empty()) << absents.front();
    const CFichierVilles& villes = gazetteer.m_villes;
    ASSERT_GT(villes.m_NbCommunes, LIGNE_COMMUNE_INCONNUE);
    g_ColCommune = 0;
    CLieu lieu;
    int essayees = 0;
    int autreCode = 0;  // homonymes : la première de la liste alphabétique l'emporte
    for (int i = 0; i < villes.m_NbCommunes; ++i) {
        const CCommune& c = villes.m_Communes[i];
        if (c.m_CodeInsee == COMMUNE_INCONNUE || c.m_Champ5 <= 0 || c.m_Nom.find("Arrondissement") != std::string::npos)
            continue;
        ++essayees;
        lieu.m_Champs[0] = c.m_Nom;
        const CCommune* ligne = gazetteer.m_villesAlpha.CommuneParNom(lieu);
        if (ligne == nullptr) {
            ADD_FAILURE() << "introuvable : " << c.m_Nom << " (" << c.m_CodeInsee << ")";
            continue;
        }
        if (ligne->m_CodeInsee != c.m_CodeInsee) ++autreCode;
    }
    EXPECT_GT(essayees, 30000);
    // Pour information seulement : le nombre dépend des données.
    RecordProperty("communes_essayees", essayees);
    RecordProperty("homonymes_autre_code", autreCode);
    std::printf("%d communes essay\u00e9es, %d trouvent un homonyme d'un autre code\n", essayees, autreCode);
}

}  // namespace
