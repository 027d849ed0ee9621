// Répertoire géographique abîmé : fichier coupé, ligne parasite, ligne vide,
// codes ou noms hors d'ordre, champs mal écrits. Les mauvaises lignes sont
// écartées et comptées, les bonnes restent toutes trouvables.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "geo/Gazetteer.h"
#include "support/DossierTemporaire.h"

namespace {

const std::string CORROMPU = std::string(KAVREL_FIXTURES) + "/gazetteer/corrompu/";
const std::string PETIT = std::string(KAVREL_FIXTURES) + "/gazetteer/petit/";

struct CasCorruption {
    const char* nom;
    const char* fichier;
    bool utilisable;            // Lire rend vrai
    int nbGardees;
    int nbRejets, premiereRejetee;
    std::vector<int> trouves;   // codes INSEE que la recherche doit trouver
    std::vector<int> absents;   // codes des lignes écartées
};

void PrintTo(const CasCorruption& c, std::ostream* os) { *os << c.nom; }

// Les sept communes des fichiers, en ordre : Bourg-en-Bresse, Ajaccio, Brest,
// Quimper, Rennes, Vannes, Paris.
const CasCorruption kCasVilles[] = {
    // La dernière ligne, coupée au milieu de sa longitude, n'a pas de fin.
    {"FichierCoupe", "villes_coupe.csv", true, 6, 1, 8, {1053, 20004, 29019, 29232, 35238, 56260}, {75056}},
    // Autrefois lue comme le code 0 au milieu de la table : la recherche par
    // dichotomie ne trouvait plus Quimper, Brest ni Ajaccio.
    {"LigneParasite", "villes_ligne_parasite.csv", true, 7, 1, 5, {1053, 20004, 29019, 29232, 35238, 56260, 75056}, {0}},
    {"LigneVide", "villes_ligne_vide.csv", true, 7, 0, 0, {1053, 20004, 29019, 29232, 35238, 56260, 75056}, {}},
    // Rennes avant Brest : la ligne hors d'ordre est écartée, pas les suivantes.
    {"CodesHorsOrdre", "villes_codes_desordre.csv", true, 6, 1, 4, {1053, 20004, 29019, 29232, 56260, 75056}, {35238}},
    // Une ligne bien formée au code trop grand : elle seule, pas tout ce qui la suit.
    {"CodeTropGrand", "villes_code_trop_grand.csv", true, 7, 1, 4, {1053, 20004, 29019, 29232, 35238, 56260, 75056}, {99999}},
    // Virgule décimale, « nan », longitude hors de la sphère, code avec
    // lettres, huit colonnes.
    {"ChampsMalEcrits", "villes_champs_mal_ecrits.csv", true, 2, 5, 4, {1053, 20004}, {29019, 29232, 35238, 56260, 75056}},
    // Aucune bonne ligne : le fichier est inutilisable.
    {"AucuneBonneLigne", "villes_inutilisable.csv", false, 0, 3, 2, {}, {0}},
};

class VillesCorrompues : public ::testing::TestWithParam<CasCorruption> {};

TEST_P(VillesCorrompues, MauvaisesLignesEcarteesBonnesTrouvees)
{
    const CasCorruption& c = GetParam();
    auto villes = std::make_unique<CFichierVilles>();
    EXPECT_EQ(villes->Lire(CORROMPU + c.fichier), c.utilisable);
    EXPECT_EQ(villes->m_NbCommunes, c.nbGardees);
    EXPECT_EQ(villes->m_Rejets.m_Nombre, c.nbRejets);
    EXPECT_EQ(villes->m_Rejets.m_PremiereLigne, c.premiereRejetee);
    EXPECT_EQ(villes->m_Rejets.m_Fichier, CORROMPU + c.fichier);
    for (int code : c.trouves) {
        const CCommune* commune = villes->Chercher(code);
        ASSERT_NE(commune, nullptr) << code;
        EXPECT_EQ(commune->m_CodeInsee, code);
        EXPECT_EQ(commune, &villes->m_Communes[commune->m_Rang]) << "rang = indice dans la table";
    }
    for (int code : c.absents) EXPECT_EQ(villes->Chercher(code), nullptr) << code;
    // Les codes gardés sont strictement croissants.
    for (int i = 1; i < villes->m_NbCommunes; ++i)
        EXPECT_LT(villes->m_Communes[i - 1].m_CodeInsee, villes->m_Communes[i].m_CodeInsee) << i;
}

INSTANTIATE_TEST_SUITE_P(Table, VillesCorrompues, ::testing::ValuesIn(kCasVilles),
                         [](const ::testing::TestParamInfo<CasCorruption>& info) { return std::string(info.param.nom); });

// Coordonnées : celles de Quimper sont lues exactement malgré la ligne parasite
// qui la précède (point publié de la commune, repris de data/).
TEST(VillesCorrompues, PositionDeQuimperIntacte)
{
    auto villes = std::make_unique<CFichierVilles>();
    ASSERT_TRUE(villes->Lire(CORROMPU + "villes_ligne_parasite.csv"));
    const CCommune* quimper = villes->Chercher(29232);
    ASSERT_NE(quimper, nullptr);
    EXPECT_EQ(quimper->m_Nom, "Quimper");
    CCommune attendue;
    attendue.m_Latitude = 47.99696;
    attendue.m_Longitude = -4.09104;
    attendue.ConvertirCoordonnees();
    EXPECT_EQ(quimper->m_X, attendue.m_X);
    EXPECT_EQ(quimper->m_Y, attendue.m_Y);
}

struct CasAlpha {
    const char* nom;
    const char* fichier;
    int nbGardees, nbRejets, premiereRejetee;
    std::vector<const char*> trouves;
    std::vector<const char*> absents;
};

void PrintTo(const CasAlpha& c, std::ostream* os) { *os << c.nom; }

const CasAlpha kCasAlpha[] = {
    // Autrefois la fin de la lecture : tous les noms suivants étaient perdus.
    {"LigneVide", "alpha_ligne_vide.csv", 7, 0, 0, {"AJACCIO", "BREST", "PARIS", "QUIMPER", "VANNES"}, {}},
    {"NomsHorsOrdre", "alpha_noms_desordre.csv", 6, 1, 4, {"AJACCIO", "BREST", "PARIS", "QUIMPER", "VANNES"}, {"RENNES"}},
    // Coupé dans le code de Vannes.
    {"FichierCoupe", "alpha_coupe.csv", 6, 1, 8, {"AJACCIO", "BREST", "QUIMPER", "RENNES"}, {"VANNES"}},
};

class AlphaCorrompu : public ::testing::TestWithParam<CasAlpha> {};

TEST_P(AlphaCorrompu, MauvaisesLignesEcarteesBonnesTrouvees)
{
    const CasAlpha& c = GetParam();
    auto alpha = std::make_unique<CVillesAlpha>();
    EXPECT_TRUE(alpha->Lire(CORROMPU + c.fichier));
    EXPECT_EQ(alpha->m_NbCommunes, c.nbGardees);
    EXPECT_EQ(alpha->m_Rejets.m_Nombre, c.nbRejets);
    EXPECT_EQ(alpha->m_Rejets.m_PremiereLigne, c.premiereRejetee);
    for (const char* nom : c.trouves) {
        const CCommune* commune = alpha->Chercher(nom);
        ASSERT_NE(commune, nullptr) << nom;
        EXPECT_EQ(commune->m_Nom, nom);
    }
    for (const char* nom : c.absents) EXPECT_EQ(alpha->Chercher(nom), nullptr) << nom;
}

INSTANTIATE_TEST_SUITE_P(Table, AlphaCorrompu, ::testing::ValuesIn(kCasAlpha),
                         [](const ::testing::TestParamInfo<CasAlpha>& info) { return std::string(info.param.nom); });

// Le message nomme le fichier, le nombre de lignes écartées et la première.
TEST(LignesRejetees, TexteDuMessage)
{
    CLignesRejetees rejets;
    rejets.Commencer("donnees/CommunesParInsee.csv");
    EXPECT_EQ(TexteLignesRejetees(rejets), "");
    rejets.Rejeter(12);
    EXPECT_EQ(TexteLignesRejetees(rejets),
              "Fichier donnees/CommunesParInsee.csv : 1 ligne mal form\xE9" "e \xE9" "cart\xE9" "e, la ligne 12.");
    rejets.Rejeter(40);
    rejets.Rejeter(7);  // écartée plus tard (hors d'ordre) mais plus haut dans le fichier
    EXPECT_EQ(TexteLignesRejetees(rejets),
              "Fichier donnees/CommunesParInsee.csv : 3 lignes mal form\xE9" "es \xE9" "cart\xE9" "es, la premi\xE8"
              "re \xE0 la ligne 7.");
}

// Le chargement complet : un avertissement par fichier abîmé, rien quand tout est bon ;
// un fichier sans aucune bonne ligne compte parmi les fichiers illisibles.
TEST(LignesRejetees, ChargerDonneLesAvertissementsEtLesFichiersInutilisables)
{
    namespace fs = std::filesystem;
    DossierTemporaire dossier;
    fs::copy(PETIT, dossier.Chemin(), fs::copy_options::recursive);
    auto gazetteer = std::make_unique<CGazetteer>();
    gazetteer->Charger(dossier.Chemin());
    EXPECT_TRUE(gazetteer->Avertissements().empty());

    const std::string villes = dossier.Fichier("CommunesParInsee.csv");
    fs::copy_file(CORROMPU + "villes_ligne_parasite.csv", villes, fs::copy_options::overwrite_existing);
    gazetteer = std::make_unique<CGazetteer>();
    std::vector<std::string> manquants = gazetteer->Charger(dossier.Chemin());
    EXPECT_EQ(std::count(manquants.begin(), manquants.end(), "CommunesParInsee.csv"), 0);
    const std::vector<std::string> avertissements = gazetteer->Avertissements();
    ASSERT_EQ(avertissements.size(), 1u);
    EXPECT_EQ(avertissements[0], "Fichier " + villes + " : 1 ligne mal form\xE9" "e \xE9" "cart\xE9" "e, la ligne 5.");

    fs::copy_file(CORROMPU + "villes_inutilisable.csv", villes, fs::copy_options::overwrite_existing);
    gazetteer = std::make_unique<CGazetteer>();
    manquants = gazetteer->Charger(dossier.Chemin());
    EXPECT_EQ(std::count(manquants.begin(), manquants.end(), "CommunesParInsee.csv"), 1);
    EXPECT_EQ(gazetteer->Avertissements().size(), 1u);
}

// La suite gardée est la plus longue possible : un seul élément hors d'ordre
// au début ne fait pas écarter tout le reste.
TEST(LignesEnOrdre, GardeLaPlusLongueSuite)
{
    const std::vector<int> cles = {90, 1, 2, 3, 2, 4, 5};
    const auto strict = LignesEnOrdre(7, [&](int a, int b) { return cles[a] < cles[b]; });
    EXPECT_EQ(strict, (std::vector<bool>{false, true, true, true, false, true, true}));
    // Égalités permises : 1 2 2 4 5 ou 1 2 3 4 5 ont la même longueur ; le 90 reste écarté.
    const auto large = LignesEnOrdre(7, [&](int a, int b) { return cles[a] <= cles[b]; });
    EXPECT_FALSE(large[0]);
    EXPECT_EQ(std::count(large.begin(), large.end(), true), 5);
    const std::vector<int> egaux = {3, 3, 3};
    EXPECT_EQ(LignesEnOrdre(3, [&](int a, int b) { return egaux[a] <= egaux[b]; }), (std::vector<bool>(3, true)));
    EXPECT_EQ(LignesEnOrdre(3, [&](int a, int b) { return egaux[a] < egaux[b]; }),
              (std::vector<bool>{true, false, false}));
}

}  // namespace

// Un point de contour mal écrit (lettres, exposant démesuré, « nan ») est
// écarté et signalé, jamais pris pour le point (0°, 0°) du golfe de Guinée.
TEST(ContourCorrompu, PointsMalEcritsEcartesEtSignales)
{
    namespace fs = std::filesystem;
    DossierTemporaire dossier;
    dossier.Ecrire("kml/01.kml", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<Document>\n"
                                 "<name><![CDATA[Ain (01)]]></name>\n<coordinates>\n"
                                 "4.78021,46.17668,0 abc,def,0 1e999,nan,0 5.22580,46.20574,0 0,-89.99,0 \n"
                                 "</coordinates>\n</Document>\n");
    auto gazetteer = std::make_unique<CGazetteer>();
    CContour& ain = gazetteer->m_contours[1];
    ASSERT_TRUE(ain.Lire(1, dossier.Chemin()));
    // Les deux bons points ; le point près du pôle Sud sort de l'étendue de la carte.
    ASSERT_EQ(ain.m_NbPoints, 2);
    for (int p = 0; p < ain.m_NbPoints; ++p) {
        SCOPED_TRACE(p);
        EXPECT_GT(ain.m_Points[p].x, 700);  // l'Ain, à l'est : loin de tout point au large de l'Afrique
        EXPECT_LT(ain.m_Points[p].x, 1000);
        EXPECT_GT(ain.m_Points[p].y, 400);
        EXPECT_LT(ain.m_Points[p].y, 700);
    }
    EXPECT_EQ(ain.m_Rejets.m_Nombre, 3);
    EXPECT_EQ(ain.m_Rejets.m_PremiereLigne, 2);
    const std::vector<std::string> avertissements = gazetteer->Avertissements();
    ASSERT_EQ(avertissements.size(), 1u);
    EXPECT_EQ(avertissements[0], "Fichier " + (fs::path(dossier.Chemin()) / "kml" / "01.kml").string() +
                                     " : 3 points de contour mal \xE9" "crits \xE9" "cart\xE9" "s, le premier est le point 2.");
}
