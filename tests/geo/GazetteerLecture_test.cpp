// Lecteurs du répertoire géographique sur de petits fichiers, bien ou mal formés.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "geo/DossierDonnees.h"
#include "geo/Gazetteer.h"
#include "support/DossierTemporaire.h"

namespace {

const std::string FIXTURES = std::string(KAVREL_FIXTURES) + "/gazetteer/";

// Position attendue d'un point : la conversion appliquée à une commune neuve.
CCommune Converti(double longitude, double latitude)
{
    CCommune c;
    c.m_Longitude = longitude;
    c.m_Latitude = latitude;
    c.ConvertirCoordonnees();
    return c;
}

// --- CommunesParInsee.csv -----------------------------------------------------

struct CommuneAttendue {
    const char* nom;
    int codeInsee, codePostal, champ5;
    double latitude, longitude;
};

// Les lignes des fichiers villes/fin_*.csv et leur lecture attendue.
const CommuneAttendue QUATRE_COMMUNES[] = {
    {"L'Abergement-Cl\xE9menciat", 1001, 1400, 860, 46.15359, 4.92582},
    {"Bourg-en-Bresse", 1053, 1000, 41365, 46.20574, 5.22580},
    {"Ajaccio", 20004, 20000, 73000, 41.919229, 8.73692},
    {"Paris", 75056, 75001, 2103778, 48.856614, 2.3522219},
};

void VerifierCommunes(const CFichierVilles& villes, const std::vector<CommuneAttendue>& attendues)
{
    ASSERT_EQ(villes.m_NbCommunes, static_cast<int>(attendues.size()));
    for (int i = 0; i < villes.m_NbCommunes; ++i) {
        SCOPED_TRACE(i);
        const CCommune& lue = villes.m_Communes[i];
        const CommuneAttendue& a = attendues[i];
        EXPECT_EQ(lue.m_Nom, a.nom);
        EXPECT_EQ(lue.m_CodeInsee, a.codeInsee);
        EXPECT_EQ(lue.m_CodePostal, a.codePostal);
        EXPECT_EQ(lue.m_Champ5, a.champ5);
        const CCommune position = Converti(a.longitude, a.latitude);
        EXPECT_EQ(lue.m_X, position.m_X);
        EXPECT_EQ(lue.m_Y, position.m_Y);
        EXPECT_EQ(villes.Chercher(a.codeInsee), &villes.m_Communes[i]);
    }
}

TEST(CFichierVilles, FinsDeLigneLfCrLfEtCr)
{
    // La dernière ligne du fichier CR n'a pas de fin : le fichier a pu être
    // coupé au milieu d'elle, elle est écartée et comptée (ligne 5).
    struct Cas {
        const char* fichier;
        std::size_t nbCommunes;
        int nbRejets, premiereRejetee;
    };
    for (const Cas& c : {Cas{"fin_lf.csv", 4, 0, 0}, Cas{"fin_crlf.csv", 4, 0, 0},
                         Cas{"fin_cr_sans_fin_finale.csv", 3, 1, 5}}) {
        SCOPED_TRACE(c.fichier);
        auto villes = std::make_unique<CFichierVilles>();
        ASSERT_TRUE(villes->Lire(FIXTURES + "villes/" + c.fichier));
        VerifierCommunes(*villes, {std::begin(QUATRE_COMMUNES), std::begin(QUATRE_COMMUNES) + c.nbCommunes});
        EXPECT_EQ(villes->m_Rejets.m_Nombre, c.nbRejets);
        EXPECT_EQ(villes->m_Rejets.m_PremiereLigne, c.premiereRejetee);
        // Le code 01053 se lit 1053 : département 1.
        EXPECT_EQ(villes->Chercher(1053)->m_CodeInsee / 1000, 1);
    }
}

TEST(CFichierVilles, ChercherUnCodeAbsent)
{
    auto villes = std::make_unique<CFichierVilles>();
    ASSERT_TRUE(villes->Lire(FIXTURES + "villes/fin_lf.csv"));
    for (int absent : {0, 1000, 1002, 20003, 75057, 99999, -1})
        EXPECT_EQ(villes->Chercher(absent), nullptr) << absent;

    ASSERT_TRUE(villes->Lire(FIXTURES + "villes/entete_seul.csv"));
    EXPECT_EQ(villes->m_NbCommunes, 0);
    EXPECT_EQ(villes->Chercher(1053), nullptr);
}

// Une ligne vide est sautée sans compter ; une ligne de six colonnes est
// écartée et comptée ; les lignes suivantes sont lues.
TEST(CFichierVilles, LignesVidesEtIncompletesSautees)
{
    auto villes = std::make_unique<CFichierVilles>();
    ASSERT_TRUE(villes->Lire(FIXTURES + "villes/lignes_incompletes.csv"));
    VerifierCommunes(*villes, {QUATRE_COMMUNES[0], QUATRE_COMMUNES[1]});
    EXPECT_EQ(villes->Chercher(1050), nullptr);
    EXPECT_EQ(villes->m_Rejets.m_Nombre, 1);
    EXPECT_EQ(villes->m_Rejets.m_PremiereLigne, 4);
}

// La cinquième colonne, que rien ne lit, reste lue comme atoi : 0 sans chiffre.
TEST(CFichierVilles, CinquiemeColonneLueAvecTolerance)
{
    auto villes = std::make_unique<CFichierVilles>();
    ASSERT_TRUE(villes->Lire(FIXTURES + "villes/nombres_tolerants.csv"));
    VerifierCommunes(*villes, {{"Essai", 2, 75001, 0, 48.5, 2.25}});
    EXPECT_EQ(villes->m_Rejets.m_Nombre, 0);
}

// Plus de lignes que la table n'en tient : les NB_COMMUNES_MAX premières sont
// gardées, rien n'est écrit au-delà.
TEST(CFichierVilles, FichierPlusGrandQueLaTable)
{
    DossierTemporaire dossier;
    std::string contenu = "en-tete\n";
    for (int code = 1; code <= NB_COMMUNES_MAX + 5; ++code)
        contenu += "C;;0;" + std::to_string(code) + ";0;46.0;2.0\n";
    auto villes = std::make_unique<CFichierVilles>();
    ASSERT_TRUE(villes->Lire(dossier.Ecrire("CommunesParInsee.csv", contenu)));
    EXPECT_EQ(villes->m_NbCommunes, NB_COMMUNES_MAX);
    EXPECT_EQ(villes->m_Communes[NB_COMMUNES_MAX - 1].m_CodeInsee, NB_COMMUNES_MAX);
    EXPECT_NE(villes->Chercher(NB_COMMUNES_MAX), nullptr);
    EXPECT_EQ(villes->Chercher(NB_COMMUNES_MAX + 1), nullptr);
}

// --- CommunesParAlpha.csv -------------------------------------------------------

TEST(CVillesAlpha, ColonnesRangsEtLigneVideSautee)
{
    struct Ligne {
        const char* nom;
        int code;
        bool ancien = false;
    };
    // « BOURG;1053 » n'a que deux colonnes : écartée (ligne 5). La ligne vide
    // est sautée et la ligne qui la suit est lue. Le genre « ancien » de la
    // quatrième colonne marque un nom que la commune ne porte plus ; un autre
    // genre (« x ») ne le fait pas.
    const Ligne attendues[] = {
        {"AAST", 64001},           {"ABANCOURT", 60001},    {"ABANCOURT", 59001, true},
        {"BOURGENBRESSE", 1053},   {"SAINTETIENNE", 42218}, {"ZZZ", 99999},
    };
    auto alpha = std::make_unique<CVillesAlpha>();
    ASSERT_TRUE(alpha->Lire(FIXTURES + "alpha/normal.csv"));
    ASSERT_EQ(alpha->m_NbCommunes, static_cast<int>(std::size(attendues)));
    for (int i = 0; i < alpha->m_NbCommunes; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(alpha->m_Communes[i].m_Nom, attendues[i].nom);
        EXPECT_EQ(alpha->m_Communes[i].m_CodeInsee, attendues[i].code);
        EXPECT_EQ(alpha->m_Communes[i].m_Rang, i);
        EXPECT_EQ(alpha->m_Communes[i].m_AncienNom, attendues[i].ancien);
    }
    EXPECT_EQ(alpha->m_Rejets.m_Nombre, 1);
    EXPECT_EQ(alpha->m_Rejets.m_PremiereLigne, 5);
}

TEST(CVillesAlpha, FichierPlusGrandQueLaTable)
{
    DossierTemporaire dossier;
    std::string contenu = "en-tete\n";
    char nom[16];
    for (int i = 0; i < NB_COMMUNES_MAX + 5; ++i) {
        std::snprintf(nom, sizeof nom, "N%06d", i);
        contenu += std::string(nom) + ";" + std::to_string(i + 1) + ";\n";
    }
    auto alpha = std::make_unique<CVillesAlpha>();
    ASSERT_TRUE(alpha->Lire(dossier.Ecrire("CommunesParAlpha.csv", contenu)));
    EXPECT_EQ(alpha->m_NbCommunes, NB_COMMUNES_MAX);
    EXPECT_EQ(alpha->m_Communes[NB_COMMUNES_MAX - 1].m_CodeInsee, NB_COMMUNES_MAX);
}

// --- Departements.csv -------------------------------------------------------------

TEST(CDepartements, ColonnesEtLigneVide)
{
    struct Entree {
        const char* nom;
        int champ3, chefLieu;
    };
    // Ligne 3 : cinq colonnes, écartée, l'entrée 2 reste vide. Ligne 4 : sept
    // colonnes, le chef-lieu est en tête de « 03190;Moulins ». Ligne 5 vide :
    // l'entrée 4 reste vide, sans être comptée, et la ligne 6 remplit
    // l'entrée 5. La table a une entrée par ligne du fichier.
    const Entree attendues[] = {
        {"", 0, 0}, {"Ain", 84, 1053}, {"", 0, 0}, {"Allier", 84, 3190}, {"", 0, 0}, {"Alpes", 93, 4070},
    };
    CDepartements departements;
    ASSERT_TRUE(departements.Lire(FIXTURES + "departements/ligne_vide.csv"));
    ASSERT_EQ(departements.m_NbEntrees, 6);
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(departements.m_Departements[k].m_Nom, attendues[k].nom);
        EXPECT_EQ(departements.m_Departements[k].m_Champ3, attendues[k].champ3);
        EXPECT_EQ(departements.m_Departements[k].m_ChefLieu, attendues[k].chefLieu);
    }
    EXPECT_EQ(departements.m_Rejets.m_Nombre, 1);
    EXPECT_EQ(departements.m_Rejets.m_PremiereLigne, 3);
}

// Tout numéro de département tiré d'un code INSEE (0 à 99) reste lisible,
// même quand le fichier manque ou est court.
TEST(CDepartements, TableToujoursIndexableJusqua99)
{
    for (const std::string fichier : {"departements/absent.csv", "departements/ligne_vide.csv"}) {
        SCOPED_TRACE(fichier);
        CDepartements departements;
        const bool lu = departements.Lire(FIXTURES + fichier);
        EXPECT_EQ(lu, fichier != "departements/absent.csv");
        ASSERT_NE(departements.m_Departements, nullptr);
        EXPECT_EQ(departements.m_Departements[99].m_Nom, "");
        EXPECT_EQ(departements.m_Departements[99].m_ChefLieu, 0);
    }
}

// --- Contours -------------------------------------------------------------------

struct CasContour {
    int fichier;
    bool lu;
    const char* nom;
    int numero;
    std::vector<std::pair<double, double>> points;  // (longitude, latitude) attendues
};

const CasContour CAS_CONTOURS[] = {
    // Nom « Ain » suivi de son espace, numéro 1 ; espace finale après deux triplets.
    {1, true, "Ain ", 1, {{4.78021, 46.17668}, {5.22580, 46.20574}}},
    // Sans ligne de nom : le numéro du fichier, un nom vide, les points lus.
    {2, true, "", 2, {{3.5, 49.5}}},
    // « <coordinates> » indenté n'ouvre pas la liste : aucun point.
    {3, false, "Allier ", 3, {}},
    // La ligne 0 est sautée même quand elle porte le nom.
    {4, true, "", 4, {{6.2, 44.1}}},
    // Ligne de nom indentée ignorée ; numéro « -5 » illisible : celui du
    // fichier ; espace double et triplet sans altitude ; seule la première
    // liste compte.
    {5, true, "Hautes-Alpes ", 5, {{6.2, 44.6}, {6.3, 44.7}, {6.4, 44.8}}},
    // Fichier corse : le code 2A donne le numéro du fichier ; fins CR LF.
    {20, true, "Corse-du-Sud ", 20, {{8.73692, 41.919229}}},
    // Fichier absent.
    {6, false, "", 6, {}},
};

TEST(CContour, Lire)
{
    for (const CasContour& cas : CAS_CONTOURS) {
        SCOPED_TRACE(cas.fichier);
        auto contour = std::make_unique<CContour>();
        EXPECT_EQ(contour->Lire(cas.fichier, FIXTURES + "contours"), cas.lu);
        EXPECT_EQ(contour->m_Nom, cas.nom);
        EXPECT_EQ(contour->m_Numero, cas.numero);
        ASSERT_EQ(contour->m_NbPoints, static_cast<int>(cas.points.size()));
        for (int i = 0; i < contour->m_NbPoints; ++i) {
            const CCommune p = Converti(cas.points[i].first, cas.points[i].second);
            EXPECT_EQ(contour->m_Points[i].x, static_cast<int>(p.m_X - 60.0)) << i;
            EXPECT_EQ(contour->m_Points[i].y, static_cast<int>(2700.0 - p.m_Y)) << i;
        }
    }
}

// Un contour de plus de NB_POINTS_CONTOUR_MAX points garde les premiers, dans
// l'ordre du fichier.
TEST(CContour, PlusDePointsQueLeTableau)
{
    DossierTemporaire dossier;
    std::string points;
    auto longitude = [](int i) { return -4.0 + i * 0.01; };  // de l'ouest vers l'est
    for (int i = 0; i < NB_POINTS_CONTOUR_MAX + 5; ++i) points += std::to_string(longitude(i)) + ",47.0,0 ";
    dossier.Ecrire("kml/07.kml", "<?xml?>\n<name><![CDATA[Ard\xE8" "che (07)]]></name>\n<coordinates>\n" +
                                     points + "\n</coordinates>\n");
    auto contour = std::make_unique<CContour>();
    ASSERT_TRUE(contour->Lire(7, dossier.Chemin()));
    ASSERT_EQ(contour->m_NbPoints, NB_POINTS_CONTOUR_MAX);
    const CCommune dernier = Converti(longitude(NB_POINTS_CONTOUR_MAX - 1), 47.0);
    EXPECT_EQ(contour->m_Points[NB_POINTS_CONTOUR_MAX - 1].x, static_cast<int>(dernier.m_X - 60.0));
}

// --- Fichiers absents et chargement complet ------------------------------------

TEST(LecteursGazetteer, FichierAbsentOuIllisible)
{
    DossierTemporaire dossier;
    // Un dossier s'ouvre parfois comme un fichier, mais ne se lit pas.
    const std::string dossierCommeFichier = dossier.Chemin();
    for (const std::string& chemin : {dossier.Chemin() + "/absent.csv", dossierCommeFichier}) {
        SCOPED_TRACE(chemin);
        auto villes = std::make_unique<CFichierVilles>();
        auto alpha = std::make_unique<CVillesAlpha>();
        EXPECT_FALSE(villes->Lire(chemin));
        EXPECT_FALSE(alpha->Lire(chemin));
        EXPECT_EQ(villes->m_NbCommunes, 0);
        EXPECT_EQ(alpha->m_NbCommunes, 0);
    }
}

TEST(CGazetteer, ChargerRendLesFichiersManquants)
{
    // Dossier vide : les cinq tables puis les 96 contours, dans l'ordre.
    DossierTemporaire vide;
    auto gazetteer = std::make_unique<CGazetteer>();
    const std::vector<std::string> tous = gazetteer->Charger(vide.Chemin());
    ASSERT_EQ(tous.size(), 101u);
    EXPECT_EQ(tous[0], "CommunesParInsee.csv");
    EXPECT_EQ(tous[1], "CommunesParAlpha.csv");
    EXPECT_EQ(tous[2], "Departements.csv");
    EXPECT_EQ(tous[3], "CodesPostaux.csv");
    EXPECT_EQ(tous[4], "AnciensCodes.csv");
    EXPECT_EQ(tous[5], "kml/01.kml");
    EXPECT_EQ(tous[11], "kml/07.kml");
    EXPECT_EQ(tous[100], "kml/96.kml");

    // Petit répertoire : tout est lu sauf les contours absents.
    gazetteer = std::make_unique<CGazetteer>();
    const std::vector<std::string> manquants = gazetteer->Charger(FIXTURES + "petit");
    ASSERT_EQ(manquants.size(), 94u);
    EXPECT_EQ(manquants[0], "kml/02.kml");
    EXPECT_EQ(manquants[17], "kml/19.kml");
    EXPECT_EQ(manquants[18], "kml/21.kml");
    EXPECT_EQ(gazetteer->m_villes.m_NbCommunes, 3);
    EXPECT_EQ(gazetteer->m_villesAlpha.m_NbCommunes, 3);
    EXPECT_EQ(gazetteer->m_departements.m_Departements[1].m_ChefLieu, 1053);
    EXPECT_EQ(gazetteer->m_codesPostaux.NbCouples(), 3);
    // Un code disparu mène à la commune qui l'a repris, sauf s'il est aussi un
    // code postal (01000 dessert Bourg-en-Bresse) ; un code inconnu à rien.
    EXPECT_EQ(gazetteer->m_anciensCodes.CodeActuel(1002), 1053);
    ASSERT_NE(gazetteer->CommuneDuCode(1002), nullptr);
    EXPECT_EQ(gazetteer->CommuneDuCode(1002)->m_CodeInsee, 1053);
    EXPECT_EQ(gazetteer->m_anciensCodes.CodeActuel(1000), 1001);
    EXPECT_EQ(gazetteer->CommuneDuCode(1000), nullptr);
    EXPECT_EQ(gazetteer->CommuneDuCode(1003), nullptr);
    EXPECT_EQ(gazetteer->CommuneDuCode(1053)->m_CodeInsee, 1053);
    EXPECT_EQ(gazetteer->m_contours[1].m_NbPoints, 2);
    EXPECT_EQ(gazetteer->m_contours[20].m_Numero, 20);
    // Les entrées qu'aucun fichier ne remplit restent vides.
    for (int n : {0, 2, 97, 99}) {
        EXPECT_EQ(gazetteer->m_contours[n].m_NbPoints, 0) << n;
        EXPECT_EQ(gazetteer->m_contours[n].m_Nom, "") << n;
    }
}

// --- Dossier des données -------------------------------------------------------

// Replace le dossier de travail à la sortie de portée.
class CDossierDeTravail {
public:
    explicit CDossierDeTravail(const std::string& dossier) : m_Avant(std::filesystem::current_path())
    {
        std::filesystem::current_path(dossier);
    }
    ~CDossierDeTravail() { std::filesystem::current_path(m_Avant); }

private:
    std::filesystem::path m_Avant;
};

TEST(TrouverDossierDonnees, OrdreDeRecherche)
{
    DossierTemporaire racine;
    // Un programme installé : <préfixe>/bin/kavrel et <préfixe>/share/kavrel.
    const std::string programme = racine.Ecrire("prefixe/bin/kavrel", "");
    racine.Ecrire("prefixe/share/kavrel/CommunesParInsee.csv", "en-tete\n");
    const std::filesystem::path installe = std::filesystem::path(racine.Chemin()) / "prefixe/share/kavrel";
    racine.Ecrire("travail/CommunesParInsee.csv", "en-tete\n");
    racine.Ecrire("ailleurs/rien.txt", "");
    const std::filesystem::path travail = std::filesystem::path(racine.Chemin()) / "travail";
    const std::filesystem::path ailleurs = std::filesystem::path(racine.Chemin()) / "ailleurs";

    {
        // Le dossier de travail passe en premier.
        CDossierDeTravail ici(travail.string());
        EXPECT_TRUE(std::filesystem::equivalent(TrouverDossierDonnees(programme), travail));
    }
    {
        // Puis le dossier share/kavrel à côté du programme.
        CDossierDeTravail ici(ailleurs.string());
        EXPECT_TRUE(std::filesystem::equivalent(TrouverDossierDonnees(programme), installe));
        // Enfin les dossiers connus à la construction : data/ des sources au moins.
        const std::string repli = TrouverDossierDonnees((ailleurs / "kavrel").string());
        ASSERT_FALSE(repli.empty());
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(repli) / "CommunesParInsee.csv"));
    }
}

}  // namespace

// L'aide des programmes (et leur page de manuel) cite chaque fichier de
// données que le programme lit : les tables, le dossier des contours, le fond
// de la carte et l'image de repère, chacun présent dans le dossier du projet.
TEST(CGazetteer, LAideCiteChaqueFichierDeDonnees)
{
    const std::string aide = TEXTE_RECHERCHE_DONNEES;
    std::vector<std::string> cites;
    for (const std::string& nom : FichiersRepertoire())
        if (!nom.starts_with("kml/")) cites.push_back(nom);
    cites.insert(cites.end(), {"kml/", "Terres.csv", "cross.png"});
    for (const std::string& nom : cites) {
        EXPECT_NE(aide.find(nom), std::string::npos) << nom;
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(KAVREL_DONNEES) / nom)) << nom;
    }
}
