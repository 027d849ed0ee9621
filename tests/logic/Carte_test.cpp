// Tests du dessin de la carte et des gestes de la vue, sur une surface qui
// enregistre les appels, un petit répertoire et de petites généalogies
// construites en code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/logic/CSessionKavrel.h"
#include "app/logic/Carte.h"
#include "app/logic/PoleContour.h"
#include "app/logic/CarteLisible.h"
#include "app/logic/CouleursCarte.h"
#include "app/logic/Legende.h"
#include "app/logic/PlacementEtiquettes.h"
#include "app/logic/SurfaceSvg.h"
#include "support/SurfaceEnregistreuse.h"

namespace {

constexpr Couleur ROUGE{255, 0, 0, 255};
constexpr Couleur FAMILLE{171, 106, 71, 255};
constexpr Couleur ENFANT{255, 141, 66, 255};
constexpr Couleur ISOLE{132, 100, 227, 255};
constexpr Couleur COMMUNE{83, 69, 252, 255};
constexpr Couleur SURVOL{0, 255, 255, 255};
constexpr Couleur REPLIEE{160, 160, 160, 255};

// Communes du petit répertoire : code INSEE et position Lambert II étendu (km).
// Au zoom 1 sans décalage, le point d'écran est (X − 60, 2700 − Y).
struct CommuneCarte {
    const char* nom;
    int code;
    double x, y;
};
constexpr CommuneCarte COMMUNES[] = {
    {"Commune inconnue", 1020, 900, 2200},  // la commune par défaut → (840, 500)
    {"Brest", 29019, 100, 2400},            // → (40, 300)
    {"Quimper", 29232, 170, 2350},          // → (110, 350)
};

CDate DateDeQualite(int qualite, int a, int m, int j)
{
    CDate d;
    d.m_Qualite = qualite;
    d.m_Date = d.m_DateMin = d.m_DateMax = InstantDe(a, m, j);
    return d;
}
CDate Le(int a, int m, int j) { return DateDeQualite(DATE_LE, a, m, j); }
CDate Vers(int a, int m, int j) { return DateDeQualite(DATE_ABT, a, m, j); }

// Session de test : petit répertoire, tables de la généalogie à petite
// capacité, date de lecture au 1er janvier 1850, zoom 1.
class CarteTest : public ::testing::Test {
protected:
    static constexpr int NB_INDIVIDUS = 64, NB_UNIONS = 32, NB_EVENEMENTS = 160, NB_LIEUX = 48;

    RetourMuet retour;
    HorlogeFixe horloge{InstantDe(2000, 1, 1)};
    std::unique_ptr<CSessionKavrel> session = std::make_unique<CSessionKavrel>(retour, horloge);
    CSessionKavrel& s = *session;
    SurfaceEnregistreuse surface;
    COptionsCarte options{true, true, true, false, false};

    void SetUp() override
    {
        for (const CommuneCarte& c : COMMUNES) AjouterCommune(c);
        s.m_zoom = 1;
        s.m_dateCourante = InstantDe(1850, 1, 1);
        AllouerTables();
    }

    void AjouterCommune(const CommuneCarte& cc)
    {
        CCommune& c = s.m_villes.m_Communes[s.m_villes.m_NbCommunes++];
        c.m_Nom = cc.nom;
        c.m_CodeInsee = cc.code;
        c.m_X = cc.x;
        c.m_Y = cc.y;
    }

    void AllouerTables()
    {
        s.m_individus = CTableEnregistrements<CIndividu>(NB_INDIVIDUS, NB_INDIVIDUS);
        s.m_unions = CTableEnregistrements<CUnion>(NB_UNIONS, NB_UNIONS);
        s.m_evenements = CTableEnregistrements<CEvenement>(NB_EVENEMENTS, NB_EVENEMENTS);
        s.m_lieux = CTableEnregistrements<CLieu>(NB_LIEUX, NB_LIEUX);
    }

    // Les tables d'essai sont petites : un dépassement arrête le test.
    static void Capacite(int utilises, int capacite)
    {
        if (utilises >= capacite) {
            std::fprintf(stderr, "table d'essai pleine (%i)\n", capacite);
            std::abort();
        }
    }

    CCommune* Commune(int code) { return s.m_villes.Chercher(code); }

    CLieu* Lieu(CCommune* commune, const std::string& texte = "")
    {
        Capacite(s.m_NbLieux, NB_LIEUX);
        CLieu& l = s.m_lieux[s.m_NbLieux++];
        l.m_Commune = commune;
        l.m_Champs[0] = texte;
        return &l;
    }

    CEvenement* Evenement(int type, void* sujet, const CDate& date, CLieu* lieu)
    {
        Capacite(s.m_NbEvenements, NB_EVENEMENTS);
        CEvenement& e = s.m_evenements[s.m_NbEvenements++];
        e.m_Type = type;
        e.m_Sujet = sujet;
        e.m_Date = date;
        e.m_Lieu = lieu;
        return &e;
    }

    // Individu vivant du 1er janvier de l'année de naissance au 1er janvier de
    // l'année de décès.
    CIndividu& Individu(const std::string& prenoms, const std::string& nom, int naissance, int deces, CLieu* lieu)
    {
        Capacite(s.m_NbIndividus, NB_INDIVIDUS);
        CIndividu& i = s.m_individus[s.m_NbIndividus++];
        i.m_Prenoms = prenoms;
        i.m_Nom = nom;
        i.m_Naissance = Evenement(EVT_NAISSANCE, &i, Le(naissance, 1, 1), lieu);
        i.m_Deces = Evenement(EVT_DECES, &i, Le(deces, 1, 1), nullptr);
        return i;
    }

    CUnion& Union(CIndividu* mari, CIndividu* femme, const CDate& date, CLieu* lieu)
    {
        Capacite(s.m_NbUnions, NB_UNIONS);
        CUnion& u = s.m_unions[s.m_NbUnions++];
        u.m_Mari = mari;
        u.m_Femme = femme;
        u.m_Evenement = Evenement(EVT_UNION, &u, date, lieu);
        for (CIndividu* conjoint : {mari, femme})
            if (conjoint != nullptr) conjoint->m_Familles[conjoint->m_NbFamilles++] = &u;
        return u;
    }

    void Enfant(CUnion& u, CIndividu& enfant)
    {
        u.m_Enfants[u.m_NbEnfants++] = &enfant;
        enfant.m_FamilleParents = &u;
    }

    int Dessiner()
    {
        surface.m_appels.clear();
        return DessinerCarte(s, surface, options);
    }

    // Les textes dessinés, dans l'ordre.
    std::vector<std::string> Textes() const
    {
        std::vector<std::string> textes;
        for (const CAppelDessin& a : surface.Appels(TypeAppel::Texte)) textes.push_back(a.texte);
        return textes;
    }

    // Quimper : trois unions vivantes, deux enfants vivants non mariés de la
    // première, un individu isolé né à Quimper.
    void PeuplerQuimper()
    {
        CLieu* quimper = Lieu(Commune(29232), "Quimper");
        CIndividu& jean = Individu("Jean", "LE BIHAN", 1800, 1880, quimper);
        CIndividu& marie = Individu("Marie", "KERGOAT", 1802, 1840, quimper);  // morte en 1840
        CUnion& u1 = Union(&jean, &marie, Le(1825, 5, 3), quimper);
        Enfant(u1, Individu("Yves", "LE BIHAN", 1830, 1900, quimper));
        Enfant(u1, Individu("Anne", "LE BIHAN", 1835, 1900, quimper));
        Union(&Individu("Pierre", "MORVAN", 1810, 1870, quimper), nullptr, Le(1835, 1, 1), quimper);
        Union(nullptr, &Individu("Jeanne", "CAP", 1815, 1870, quimper), Le(1836, 1, 1), quimper);
        Individu("Corentin", "QUEMENER", 1820, 1870, quimper);
    }
};

TEST_F(CarteTest, CommuneAvecTroisUnionsDeuxEnfantsUnIsole)
{
    PeuplerQuimper();
    EXPECT_EQ(Dessiner(), 9);  // 2 × 3 unions + 2 enfants + 1 isolé

    // Étiquettes empilées sous le point (110, 350), 10 pixels par ligne, puis le nom.
    const std::vector<std::string> attendus = {
        "03/05/1825 Jean LE BIHAN/Marie KERGOAT(+)",
        "  01/01/1830 Yves",
        "  01/01/1835 Anne",
        "01/01/1835 Pierre MORVAN/INCONNUE",
        "01/01/1836 INCONNU/Jeanne CAP",
        "01/01/1820 Corentin QUEMENER",
        "Quimper[29](3-2-1)",
    };
    ASSERT_EQ(Textes(), attendus);
    const std::vector<Couleur> couleurs = {FAMILLE, ENFANT, ENFANT, FAMILLE, FAMILLE, ISOLE, COMMUNE};
    const std::vector<CAppelDessin> textes = surface.Appels(TypeAppel::Texte);
    for (std::size_t k = 0; k + 1 < textes.size(); ++k) {
        SCOPED_TRACE(textes[k].Decrire());
        EXPECT_EQ(textes[k].couleur, couleurs[k]);
        EXPECT_EQ(textes[k].taille, 8);
        EXPECT_EQ(textes[k].x, 110);
        EXPECT_EQ(textes[k].y, 350 + 10 * static_cast<int>(k));
    }
    // Poids 2 × 3 + 2 + 1 = 9 : 8 points ; coin en (x − 1, y − 1,5 × 8 − 3).
    const CAppelDessin& nom = textes.back();
    EXPECT_EQ(nom.couleur, COMMUNE);
    EXPECT_EQ(nom.taille, 8);
    EXPECT_EQ(nom.x, 109);
    EXPECT_EQ(nom.y, 335);

    const CCommune& quimper = *Commune(29232);
    EXPECT_EQ(quimper.m_NbLignes, 7);
    EXPECT_EQ(s.m_communesSurCarte, std::vector<int>{2});

    // La croix rouge de 6 pixels, trait de 2, sur le point.
    const std::vector<CAppelDessin> lignes = surface.Appels(TypeAppel::Ligne);
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_EQ(lignes[0].Decrire(), "Ligne (107,350)-(113,350) (255,0,0) 2px");
    EXPECT_EQ(lignes[1].Decrire(), "Ligne (110,347)-(110,353) (255,0,0) 2px");
}

// Seules les communes comptées sont parcourues : elles sortent dans l'ordre
// du répertoire, quel que soit l'ordre du comptage, et les comptes d'un dessin
// ne restent pas au suivant quand leurs familles ont disparu.
TEST_F(CarteTest, CommunesDansLOrdreDuRepertoireEtComptesRemisAZero)
{
    PeuplerQuimper();  // des unions à Quimper, comptées d'abord
    Individu("Hervé", "GUEGUEN", 1840, 1860, Lieu(Commune(29019), "Brest"));  // un isolé à Brest, compté après
    Dessiner();
    EXPECT_EQ(s.m_communesSurCarte, (std::vector<int>{1, 2}));
    const std::vector<std::string> textes = Textes();
    ASSERT_FALSE(textes.empty());
    EXPECT_EQ(textes.back(), "Quimper[29](3-2-1)");

    s.m_dateCourante = InstantDe(1905, 1, 1);  // tous sont morts
    Dessiner();
    EXPECT_TRUE(s.m_communesSurCarte.empty());
    EXPECT_TRUE(Textes().empty());

    s.m_dateCourante = InstantDe(1855, 1, 1);
    Dessiner();
    EXPECT_EQ(s.m_communesSurCarte, (std::vector<int>{1, 2}));
    s.m_dateCourante = InstantDe(1875, 1, 1);  // Jean et ses enfants vivent à Quimper, Brest est vide
    Dessiner();
    EXPECT_EQ(s.m_communesSurCarte, std::vector<int>{2});
    const CCommune& brest = *Commune(29019);
    EXPECT_EQ(brest.m_CompteIsoles, 0);
    EXPECT_EQ(brest.m_NbLignes, 0);
    EXPECT_EQ(Textes().back(), "Quimper[29](1-2-0)");
}

TEST_F(CarteTest, LesCasesNeChangentQueLesEtiquettes)
{
    PeuplerQuimper();
    struct Cas {
        bool familles, enfants, isoles;
        int nbEtiquettes;
    };
    for (const Cas cas : {Cas{false, false, false, 0}, Cas{true, false, false, 3}, Cas{false, true, false, 2},
                          Cas{false, false, true, 1}}) {
        options.familles = cas.familles;
        options.enfants = cas.enfants;
        options.isoles = cas.isoles;
        EXPECT_EQ(Dessiner(), 9);
        EXPECT_EQ(Textes().size(), static_cast<std::size_t>(cas.nbEtiquettes + 1));
        EXPECT_EQ(Textes().back(), "Quimper[29](3-2-1)");
        EXPECT_EQ(Commune(29232)->m_NbLignes, cas.nbEtiquettes + 1);
    }
}

TEST_F(CarteTest, UnionDontLesConjointsSontMortsRendSesEnfantsIsoles)
{
    CLieu* quimper = Lieu(Commune(29232), "Quimper");
    CLieu* brest = Lieu(Commune(29019), "Brest");
    CUnion& u = Union(&Individu("Jean", "LE BIHAN", 1780, 1840, quimper), &Individu("Marie", "KERGOAT", 1782, 1845, quimper),
                      Le(1805, 1, 1), quimper);
    Enfant(u, Individu("Yves", "LE BIHAN", 1810, 1900, brest));
    Enfant(u, Individu("Anne", "LE BIHAN", 1812, 1900, brest));
    Enfant(u, Individu("Paul", "LE BIHAN", 1814, 1830, brest));  // mort

    EXPECT_EQ(Dessiner(), 2);
    const std::vector<std::string> attendus = {"01/01/1810 Yves LE BIHAN", "01/01/1812 Anne LE BIHAN",
                                               "Brest[29](0-0-2)"};
    EXPECT_EQ(Textes(), attendus);
    EXPECT_EQ(Commune(29232)->m_NbLignes, 0);
}

TEST_F(CarteTest, EnfantDontLUnionDesParentsNEstPasDessineeMaisUnParentVit)
{
    struct Cas {
        const char* nom;
        CDate dateUnion;
        int population;  // le père seul, isolé tant que sa case d'union n'est pas passée
    };
    const Cas cas[] = {{"union plus tard", Le(1851, 1, 1), 1}, {"union vers 1820", Vers(1820, 1, 1), 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        s.m_NbUnions = s.m_NbIndividus = s.m_NbEvenements = s.m_NbLieux = 0;
        CLieu* quimper = Lieu(Commune(29232), "Quimper");
        CIndividu& pere = Individu("Jean", "LE BIHAN", 1800, 1880, quimper);
        pere.m_NbFamilles = 0;
        CUnion& u = Union(&pere, nullptr, c.dateUnion, quimper);
        CIndividu& yves = Individu("Yves", "LE BIHAN", 1830, 1900, quimper);
        yves.m_FamilleParents = nullptr;
        Enfant(u, yves);
        EXPECT_EQ(Dessiner(), c.population);
        for (const std::string& t : Textes()) EXPECT_EQ(t.find("Yves"), std::string::npos) << t;
        EXPECT_EQ(Commune(29232)->m_CompteEnfants, 0);
        EXPECT_EQ(Commune(29232)->m_CompteIsoles, c.population);
    }
}

TEST_F(CarteTest, PrefixeDesLieuxNonLocalisesALaCommuneParDefaut)
{
    CCommune* inconnue = Commune(COMMUNE_INCONNUE);
    Individu("Yves", "SANS LIEU", 1820, 1900, nullptr);
    Individu("Anne", "NON LOCALISEE", 1821, 1900, Lieu(inconnue, "Kerlouan"));
    Individu("Paul", "LIEU VIDE", 1822, 1900, Lieu(inconnue, ""));
    Individu("Marc", "LOCALISE", 1823, 1900, Lieu(Commune(29019), "Brest"));

    EXPECT_EQ(Dessiner(), 4);
    const std::vector<std::string> attendus = {
        "01/01/1820 Yves SANS LIEU", "Kerlouan: 01/01/1821 Anne NON LOCALISEE", "01/01/1822 Paul LIEU VIDE",
        "01/01/1823 Marc LOCALISE",  "Commune inconnue[1](0-0-3)",            "Brest[29](0-0-1)",
    };
    EXPECT_EQ(Textes(), attendus);
}

TEST_F(CarteTest, EnregistrementSansCommuneNiDessineNiCompte)
{
    CLieu* sansCommune = Lieu(nullptr, "Ailleurs");
    CLieu* quimper = Lieu(Commune(29232), "Quimper");
    CIndividu& jean = Individu("Jean", "LE BIHAN", 1800, 1880, quimper);
    CUnion& u = Union(&jean, nullptr, Le(1825, 1, 1), sansCommune);
    Enfant(u, Individu("Yves", "LE BIHAN", 1830, 1900, quimper));
    Individu("Anne", "ISOLEE", 1820, 1900, sansCommune);
    Individu("Paul", "SANS LIEU", 1820, 1900, nullptr);

    EXPECT_EQ(Dessiner(), 1);  // seul Paul, à la commune par défaut
    EXPECT_EQ(Textes(), (std::vector<std::string>{"01/01/1820 Paul SANS LIEU", "Commune inconnue[1](0-0-1)"}));

    // Sans la commune par défaut dans le répertoire, l'événement sans lieu ne
    // se dessine nulle part.
    s.m_villes.m_Communes[0].m_CodeInsee = 1000;
    EXPECT_EQ(Dessiner(), 0);
    EXPECT_EQ(Textes(), std::vector<std::string>{});
}

TEST_F(CarteTest, RepliEtSurvol)
{
    PeuplerQuimper();
    CCommune& quimper = *Commune(29232);
    struct Cas {
        bool replie, survol;
        std::vector<std::string> etiquettes;  // genre de chaque étiquette (d'après sa couleur), dans l'ordre
        Couleur couleurNom;
    };
    const std::string f = "famille", e = "enfant", i = "isole";
    const Cas cas[] = {
        {false, false, {f, e, e, f, f, i}, COMMUNE},
        {false, true, {f, e, e, f, f, i}, SURVOL},
        {true, false, {}, REPLIEE},
        {true, true, {f, f, f, i}, SURVOL},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "replie " << c.replie << " survol " << c.survol);
        quimper.m_Replie = c.replie;
        quimper.m_Survol = c.survol;
        EXPECT_EQ(Dessiner(), 9);
        std::vector<std::string> genres;
        const std::vector<CAppelDessin> textes = surface.Appels(TypeAppel::Texte);
        for (std::size_t k = 0; k + 1 < textes.size(); ++k)
            genres.push_back(textes[k].couleur == FAMILLE ? f : textes[k].couleur == ENFANT ? e : i);
        EXPECT_EQ(genres, c.etiquettes);
        EXPECT_EQ(textes.back().texte, "Quimper[29](3-2-1)");
        EXPECT_EQ(textes.back().couleur, c.couleurNom);
    }
}

TEST_F(CarteTest, SurvolACinqPixelsEtUnSeulChangementParMouvement)
{
    Individu("Yves", "A BREST", 1820, 1900, Lieu(Commune(29019), "Brest"));         // (40, 300)
    Individu("Anne", "A QUIMPER", 1820, 1900, Lieu(Commune(29232), "Quimper"));     // (110, 350)
    Dessiner();
    CCommune& brest = *Commune(29019);
    CCommune& quimper = *Commune(29232);
    CCommune& inconnue = *Commune(COMMUNE_INCONNUE);

    struct Cas {
        int x, y;
        bool change, survolBrest, survolQuimper;
    };
    const Cas cas[] = {
        {43, 304, true, true, false},    // d² = 25 : dessus
        {43, 304, false, true, false},   // rien ne change
        {113, 354, true, false, false},  // Brest quitté d'abord…
        {113, 354, true, false, true},   // …Quimper survolé au mouvement suivant
        {840, 500, true, false, false},  // la commune par défaut n'est pas sur la carte
        {840, 500, false, false, false},
    };
    for (std::size_t k = 0; k < std::size(cas); ++k) {
        const Cas& c = cas[k];
        SCOPED_TRACE(k);
        EXPECT_EQ(SurvolerCarte(s, c.x, c.y), c.change);
        EXPECT_EQ(brest.m_Survol, c.survolBrest);
        EXPECT_EQ(quimper.m_Survol, c.survolQuimper);
        EXPECT_FALSE(inconnue.m_Survol);
    }
    // Juste au-delà de 5 pixels (d² = 26) : pas de survol.
    EXPECT_FALSE(SurvolerCarte(s, 45, 301));
    EXPECT_FALSE(brest.m_Survol);
}

TEST_F(CarteTest, ReplierParDoubleClicEspaceEtToucheI)
{
    Individu("Yves", "A BREST", 1820, 1900, Lieu(Commune(29019), "Brest"));
    Dessiner();
    CCommune& brest = *Commune(29019);
    CCommune& quimper = *Commune(29232);

    EXPECT_FALSE(ReplierCommuneSurvolee(s));  // rien sous le pointeur
    ASSERT_TRUE(SurvolerCarte(s, 40, 300));
    EXPECT_TRUE(ToucheCarte(s, 32));
    EXPECT_TRUE(brest.m_Replie);
    // Repliée sous le pointeur, elle se montre repliée tout de suite : hors
    // du survol, même si le pointeur bouge un peu sans la quitter.
    EXPECT_FALSE(brest.m_Survol);
    EXPECT_TRUE(CommuneSurvolee(s));
    EXPECT_FALSE(SurvolerCarte(s, 41, 300));
    EXPECT_FALSE(brest.m_Survol);
    // Un second geste la déplie, survolée.
    EXPECT_TRUE(ReplierCommuneSurvolee(s));
    EXPECT_FALSE(brest.m_Replie);
    EXPECT_TRUE(brest.m_Survol);
    // Repliée puis quittée, elle reprend le survol au retour du pointeur.
    EXPECT_TRUE(ToucheCarte(s, 32));
    EXPECT_TRUE(brest.m_Replie);
    SurvolerCarte(s, 400, 300);
    EXPECT_FALSE(CommuneSurvolee(s));
    EXPECT_TRUE(SurvolerCarte(s, 40, 300));
    EXPECT_TRUE(brest.m_Survol);
    EXPECT_TRUE(ReplierCommuneSurvolee(s));
    EXPECT_FALSE(brest.m_Replie);
    EXPECT_FALSE(ToucheCarte(s, 'x'));

    brest.m_Replie = true;
    for (const int touche : {105, 73}) {
        EXPECT_TRUE(ToucheCarte(s, touche));
        EXPECT_FALSE(brest.m_Replie);
        EXPECT_TRUE(quimper.m_Replie);
        EXPECT_TRUE(ToucheCarte(s, touche));
        EXPECT_TRUE(brest.m_Replie);
        EXPECT_FALSE(quimper.m_Replie);
    }
}

TEST_F(CarteTest, EnregistrementsMarquesEnRougeAvecRepere)
{
    CLieu* quimper = Lieu(Commune(29232), "Quimper");
    CLieu* brest = Lieu(Commune(29019), "Brest");
    CIndividu& jean = Individu("Jean", "LE BIHAN", 1800, 1880, quimper);
    CUnion& u = Union(&jean, &Individu("Marie", "KERGOAT", 1802, 1880, quimper), Le(1825, 5, 3), quimper);
    CIndividu& yves = Individu("Yves", "LE BIHAN", 1830, 1900, quimper);
    Enfant(u, yves);
    CIndividu& anne = Individu("Anne", "ISOLEE", 1820, 1900, brest);

    struct Cas {
        const char* nom;
        bool* marque;
        // Dans l'ordre du dessin : union et enfant à Quimper, isolée à Brest,
        // puis les noms des communes dans l'ordre du répertoire (Brest, Quimper).
        std::vector<Couleur> couleurs;
        std::vector<std::string> reperes;
    };
    const Cas cas[] = {
        {"union", &u.m_Marque, {ROUGE, ENFANT, ISOLE, COMMUNE, ROUGE}, {"Repere (105,345)"}},
        {"conjoint", &jean.m_Marque, {ROUGE, ENFANT, ISOLE, COMMUNE, ROUGE}, {"Repere (105,345)"}},
        {"enfant", &yves.m_Marque, {FAMILLE, ROUGE, ISOLE, COMMUNE, ROUGE}, {"Repere (105,345)"}},
        {"isolée", &anne.m_Marque, {FAMILLE, ENFANT, ROUGE, ROUGE, COMMUNE}, {"Repere (35,295)"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        *c.marque = true;
        EXPECT_EQ(Dessiner(), 4);
        *c.marque = false;
        std::vector<Couleur> couleurs;
        for (const CAppelDessin& a : surface.Appels(TypeAppel::Texte)) couleurs.push_back(a.couleur);
        EXPECT_EQ(couleurs, c.couleurs);
        std::vector<std::string> reperes;
        for (const CAppelDessin& a : surface.Appels(TypeAppel::Repere)) reperes.push_back(a.Decrire());
        EXPECT_EQ(reperes, c.reperes);
        // Les repères viennent en dernier et les marques des communes sont effacées.
        EXPECT_EQ(surface.m_appels.back().type, TypeAppel::Repere);
        for (int i = 0; i < s.m_villes.m_NbCommunes; ++i) EXPECT_FALSE(s.m_villes.m_Communes[i].m_Marque);
    }
}

TEST(TailleNomCommune, RacineDuPoidsEnSimplePrecision)
{
    struct Cas {
        int poids, taille;
    };
    // 8 × √(w / 10) tronqué, au moins 8 : 8 × √1,5 = 9,79 montre la division en flottant.
    for (const Cas c : {Cas{0, 8}, Cas{1, 8}, Cas{9, 8}, Cas{15, 9}, Cas{40, 16}, Cas{250, 40}, Cas{1000, 80}}) {
        SCOPED_TRACE(c.poids);
        EXPECT_EQ(TailleNomCommune(c.poids), c.taille);
    }
}

TEST_F(CarteTest, TailleDuNomSelonLePoidsDessine)
{
    CLieu* brest = Lieu(Commune(29019), "Brest");
    for (int k = 0; k < 40; ++k) Individu("Isole", std::to_string(k), 1800, 1900, brest);
    EXPECT_EQ(Dessiner(), 40);
    const std::vector<CAppelDessin> noms = surface.TextesCommencantPar("Brest[");
    ASSERT_EQ(noms.size(), 1u);
    EXPECT_EQ(noms[0].texte, "Brest[29](0-0-40)");
    EXPECT_EQ(noms[0].taille, 16);
    EXPECT_EQ(noms[0].y, 300 - 24 - 3);  // y − 1,5 × 16 − 3
}

TEST_F(CarteTest, LaMoletteGardeLePointSousLePointeur)
{
    s.m_zoom = 0.5;
    s.m_decalageX = 12.5;
    s.m_decalageY = -40;
    struct Cas {
        int x, y, rotation;
        double facteur;
    };
    for (const Cas c : {Cas{320, 240, 120, 1.2}, Cas{0, 0, -120, 1 / 1.2}, Cas{1000, 17, 1, 1.2}}) {
        const double carteX = c.x / s.m_zoom + s.m_decalageX;  // point de la carte sous le pointeur (km)
        const double carteY = c.y / s.m_zoom + s.m_decalageY;
        const double avant = s.m_zoom;
        ZoomerCarte(s, c.x, c.y, c.rotation);
        EXPECT_DOUBLE_EQ(s.m_zoom, avant * c.facteur);
        EXPECT_NEAR(c.x / s.m_zoom + s.m_decalageX, carteX, 1e-9);
        EXPECT_NEAR(c.y / s.m_zoom + s.m_decalageY, carteY, 1e-9);
    }
    // Un cran en avant puis un en arrière au même point rendent la vue (aux arrondis près).
    const double x0 = s.m_decalageX, y0 = s.m_decalageY, z0 = s.m_zoom;
    ZoomerCarte(s, 500, 300, 1);
    ZoomerCarte(s, 500, 300, -1);
    EXPECT_NEAR(s.m_zoom, z0, 1e-12);
    EXPECT_NEAR(s.m_decalageX, x0, 1e-9);
    EXPECT_NEAR(s.m_decalageY, y0, 1e-9);

    // Le marqueur d'une commune sous le pointeur y reste après un cran (au
    // pixel près : les points sont tronqués).
    Individu("Yves", "A BREST", 1820, 1900, Lieu(Commune(29019), "Brest"));
    s.m_zoom = 0.5;
    s.m_decalageX = s.m_decalageY = 0;
    Dessiner();
    const CAppelDessin croixAvant = surface.Appels(TypeAppel::Ligne)[1];
    ASSERT_EQ(croixAvant.x, 20);  // Brest est en (20, 150) au zoom 0,5
    ZoomerCarte(s, 20, 150, 1);
    Dessiner();
    const CAppelDessin croixApres = surface.Appels(TypeAppel::Ligne)[1];
    EXPECT_NEAR(croixApres.x, croixAvant.x, 1);
    EXPECT_NEAR(croixApres.y, croixAvant.y, 1);
    EXPECT_NEAR(croixApres.y2, croixAvant.y2, 1);
}

TEST_F(CarteTest, GlisserDeplaceLaCarteAvecLePointeur)
{
    s.m_zoom = 2;
    s.m_decalageX = 10;
    s.m_decalageY = 20;
    EXPECT_FALSE(GlisserCarte(s, 50, 50, true));  // sans appui sur la carte, pas de glisser
    CommencerGlisser(s, 100, 100);
    EXPECT_FALSE(GlisserCarte(s, 140, 80, false));  // bouton relâché : rien
    EXPECT_DOUBLE_EQ(s.m_decalageX, 10);
    EXPECT_TRUE(GlisserCarte(s, 140, 80, true));
    EXPECT_DOUBLE_EQ(s.m_decalageX, 10 - 40 / 2.0);
    EXPECT_DOUBLE_EQ(s.m_decalageY, 20 + 20 / 2.0);
    EXPECT_TRUE(s.m_glisser);
    EXPECT_TRUE(TerminerGlisser(s, 90, 130));
    EXPECT_DOUBLE_EQ(s.m_decalageX, 10 + 10 / 2.0);
    EXPECT_DOUBLE_EQ(s.m_decalageY, 20 - 30 / 2.0);
    EXPECT_FALSE(s.m_glisser);
    EXPECT_FALSE(TerminerGlisser(s, 0, 0));  // relâché sans glisser : rien ne bouge
    EXPECT_DOUBLE_EQ(s.m_decalageX, 15);
}

// Contours et noms des départements : deux contours (29 et 56), la table des
// départements et un contour hors des emplacements dessinés.
class CarteContoursTest : public CarteTest {
protected:
    void SetUp() override
    {
        CarteTest::SetUp();
        AjouterCommune({"Vannes", 56260, 230, 2310});  // → (170, 390)
        s.m_departements.m_NbEntrees = 57;
        s.m_departements.m_Departements = std::make_unique<CDepartement[]>(57);
        s.m_departements.m_Departements[29] = {"Finist\xE8re", 0, 29232};
        s.m_departements.m_Departements[56] = {"Morbihan", 0, 56260};
        Contour(29, 29, {{0, 250}, {160, 250}, {160, 420}, {0, 420}});
        Contour(56, 56, {{160, 320}, {260, 320}, {260, 430}, {160, 430}});
        Contour(97, 56, {{0, 0}, {10, 0}, {10, 10}});  // emplacement 97 : jamais dessiné
    }
    void Contour(int emplacement, int numero, const std::vector<PointCarte>& points)
    {
        CContour& c = s.m_contours[emplacement];
        c.m_Numero = numero;
        c.m_NbPoints = static_cast<int>(points.size());
        std::copy(points.begin(), points.end(), c.m_Points);
    }
};

TEST_F(CarteContoursTest, SansFichierChargeSeulsLesContoursEtLesNoms)
{
    PeuplerQuimper();
    s.m_zoom = 1.5;
    s.m_decalageX = 10.7;
    s.m_decalageY = -20.2;
    options.departements = true;
    struct Cas {
        const char* nom;
        bool decharger, contoursSeulement;
    };
    for (const Cas c : {Cas{"tables non allouées", true, false}, Cas{"pendant un chargement", false, true}}) {
        SCOPED_TRACE(c.nom);
        if (c.decharger) {
            s.m_individus.reset();
            s.m_NbIndividus = s.m_NbUnions = 0;
        }
        options.contoursSeulement = c.contoursSeulement;
        EXPECT_EQ(Dessiner(), 0);
        const std::vector<std::string> journal = {
            "Effacer",
            "Polygone 4 points echelle 1.5 origine (10,-20) (230,230,230)",
            "Polygone 4 points echelle 1.5 origine (10,-20) (230,230,230)",
            // Chef-lieu de Quimper : 1,5 × (110 − 10,7) = 148,95 ; 1,5 × (350 + 20,2) = 555,3.
            "Texte \"Finist\xE8re\" (148,555) (180,180,180,80) 15pt",
            "Texte \"Morbihan\" (238,615) (180,180,180,80) 15pt",
        };
        std::vector<std::string> obtenu;
        for (const CAppelDessin& a : surface.m_appels) obtenu.push_back(a.Decrire());
        EXPECT_EQ(obtenu, journal);
        EXPECT_TRUE(s.m_communesSurCarte.empty());
        if (c.decharger) s.m_individus = CTableEnregistrements<CIndividu>(NB_INDIVIDUS, NB_INDIVIDUS);
    }
}

// Une surface qui garde l'image des contours : quand elle l'a reposée, aucun
// polygone n'est envoyé ; sinon les contours suivent DebutContours et
// précèdent FinContours, avant tout texte.
class SurfaceAFondGarde : public SurfaceEnregistreuse {
public:
    bool fondGarde = false;
    std::vector<std::string> evenements;
    bool DebutContours(double echelle, double origineX, double origineY) override
    {
        evenements.push_back("Debut " + std::to_string(echelle) + " " + std::to_string(origineX) + " " +
                             std::to_string(origineY));
        return fondGarde;
    }
    void FinContours() override { evenements.push_back("Fin apres " + std::to_string(m_appels.size()) + " appels"); }
};

TEST_F(CarteContoursTest, ContoursEncadresEtSautesQuandLeFondEstGarde)
{
    PeuplerQuimper();
    s.m_zoom = 1.5;
    s.m_decalageX = 10.7;
    s.m_decalageY = -20.2;
    options.departements = true;
    for (const bool garde : {false, true}) {
        SCOPED_TRACE(garde ? "fond garde" : "fond a tracer");
        SurfaceAFondGarde fond;
        fond.fondGarde = garde;
        DessinerCarte(s, fond, options);
        ASSERT_FALSE(fond.evenements.empty());
        EXPECT_EQ(fond.evenements[0],
                  "Debut " + std::to_string(1.5) + " " + std::to_string(10.0) + " " + std::to_string(-20.0));
        EXPECT_EQ(fond.Appels(TypeAppel::Polygone).size(), garde ? 0u : 2u);
        // Effacer, puis les deux polygones : FinContours vient juste après eux.
        if (garde)
            EXPECT_EQ(fond.evenements.size(), 1u);
        else
            EXPECT_EQ(fond.evenements.at(1), "Fin apres 3 appels");
        EXPECT_FALSE(fond.Appels(TypeAppel::Texte).empty());
    }
}

TEST_F(CarteContoursTest, NomDeDepartementSansChefLieuOuHorsDeLaTable)
{
    options.departements = true;
    struct Cas {
        const char* nom;
        int numero29, chefLieu56;
        std::vector<std::string> noms;
    };
    const Cas cas[] = {
        {"les deux", 29, 56260, {"Finist\xE8re", "Morbihan"}},
        {"chef-lieu absent du répertoire", 29, 56999, {"Finist\xE8re"}},
        {"numéro hors de la table", 80, 56260, {"Morbihan"}},
        {"numéro négatif", -1, 56260, {"Morbihan"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        s.m_contours[29].m_Numero = c.numero29;
        s.m_departements.m_Departements[56].m_ChefLieu = c.chefLieu56;
        Dessiner();
        EXPECT_EQ(Textes(), c.noms);
    }
}

// La découpe ne change rien à ce qui tombe dans le panneau : tout appel de la
// surface bornée figure, identique, dans le dessin sans borne, et tout appel
// sans borne dont le coin tombe dans le panneau figure dans le dessin borné.
TEST_F(CarteContoursTest, LaDecoupeNeChangePasCeQuiEstDansLePanneau)
{
    PeuplerQuimper();
    Individu("Yves", "A BREST", 1820, 1900, Lieu(Commune(29019), "Brest"));
    CLieu* vannes = Lieu(Commune(56260), "Vannes");
    for (int k = 0; k < 30; ++k) Individu("Isole", std::to_string(k), 1800, 1900, vannes);
    options.departements = true;
    struct Vue {
        double zoom, dx, dy;
        int largeur, hauteur;
    };
    for (const Vue v : {Vue{1, 0, 0, 120, 380}, Vue{2, 20, 250, 300, 250}, Vue{3, 30, 100, 200, 1000},
                        Vue{1, 50, 250, 200, 200}}) {
        SCOPED_TRACE(testing::Message() << "zoom " << v.zoom << " décalage " << v.dx << "," << v.dy);
        s.m_zoom = v.zoom;
        s.m_decalageX = v.dx;
        s.m_decalageY = v.dy;
        SurfaceEnregistreuse sansBorne;
        const int populationSansBorne = DessinerCarte(s, sansBorne, options);
        const std::vector<int> communesSansBorne = s.m_communesSurCarte;
        SurfaceEnregistreuse bornee(v.largeur, v.hauteur);
        EXPECT_EQ(DessinerCarte(s, bornee, options), populationSansBorne);
        EXPECT_EQ(s.m_communesSurCarte, communesSansBorne);

        std::vector<std::string> journalSansBorne, journalBorne;
        for (const CAppelDessin& a : sansBorne.m_appels) journalSansBorne.push_back(a.Decrire());
        for (const CAppelDessin& a : bornee.m_appels) journalBorne.push_back(a.Decrire());
        // Sous-suite dans le même ordre.
        auto it = journalSansBorne.begin();
        for (const std::string& ligne : journalBorne) {
            it = std::find(it, journalSansBorne.end(), ligne);
            ASSERT_NE(it, journalSansBorne.end()) << ligne;
            ++it;
        }
        int dedans = 0;
        for (const CAppelDessin& a : sansBorne.m_appels) {
            if (a.type != TypeAppel::Texte && a.type != TypeAppel::Ligne && a.type != TypeAppel::Repere) continue;
            if (a.x < 0 || a.y < 0 || a.x >= v.largeur || a.y >= v.hauteur) continue;
            ++dedans;
            EXPECT_NE(std::find(journalBorne.begin(), journalBorne.end(), a.Decrire()), journalBorne.end())
                << a.Decrire();
        }
        EXPECT_GT(dedans, 0);
        EXPECT_LT(bornee.m_appels.size(), sansBorne.m_appels.size());
    }
}


TEST(EncoderBase64, VecteursDeLaNorme)
{
    struct Cas {
        const char *entree, *sortie;
    };
    // Vecteurs d'essai publiés avec la définition de Base64 (RFC 4648, § 10).
    for (const Cas c : {Cas{"", ""}, Cas{"f", "Zg=="}, Cas{"fo", "Zm8="}, Cas{"foo", "Zm9v"}, Cas{"foob", "Zm9vYg=="},
                        Cas{"fooba", "Zm9vYmE="}, Cas{"foobar", "Zm9vYmFy"}, Cas{"\xFF\xFE", "//4="}}) {
        EXPECT_EQ(EncoderBase64(c.entree), c.sortie);
    }
}

// Le SVG reprend les appels de la carte : contours pair-impair au trait noir,
// textes en UTF-8 échappés, noms des départements translucides, repère en PNG
// incorporé quand l'image est lisible.
TEST_F(CarteContoursTest, ImageSvgDeLaCarte)
{
    options.departements = true;
    s.m_departements.m_Departements[29].m_Nom = "Finist\xE8re & <Co>";
    CIndividu& yves = Individu("Yves", "A BREST", 1820, 1900, Lieu(Commune(29019), "Brest"));
    struct Cas {
        const char* nom;
        std::string repere;  // image de repère à lire
        bool repereAttendu;
    };
    const Cas cas[] = {{"repère lisible", std::string(KAVREL_DONNEES) + "/cross.png", true},
                       {"repère absent", std::string(KAVREL_DONNEES) + "/absent.png", false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        SurfaceSvg svg(400, 400);
        EXPECT_EQ(svg.ChargerRepere(c.repere), c.repereAttendu);
        yves.m_Marque = true;
        EXPECT_EQ(DessinerCarte(s, svg, options), 1);
        const std::string doc = svg.Document();
        for (const char* attendu : {
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ",
                 "width=\"400\" height=\"400\"",
                 // Contour 29 au zoom 1 sans décalage : ses points tels quels.
                 "<polygon fill=\"rgb(230,230,230)\" fill-rule=\"evenodd\" stroke=\"black\" stroke-width=\"1\" "
                 "points=\"0,250 160,250 160,420 0,420\"/>",
                 // 10 points = 13,33 pixels ; ligne de base à 350 + 0,93 × 13,33.
                 "<text x=\"110\" y=\"362.4\" font-family=\"sans-serif\" font-size=\"13.33\" "
                 "fill=\"rgb(180,180,180)\" fill-opacity=\"0.31\">Finist\xC3\xA8re &amp; &lt;Co&gt;</text>",
                 ">Brest[29](0-0-1)</text>",
                 "<line x1=\"37\" y1=\"300\" x2=\"43\" y2=\"300\" stroke=\"rgb(255,0,0)\" stroke-width=\"2\"",
                 "</svg>\n",
             })
            EXPECT_NE(doc.find(attendu), std::string::npos) << attendu;
        EXPECT_EQ(doc.find("data:image/png;base64,iVBORw0KGgo") != std::string::npos, c.repereAttendu);
        EXPECT_EQ(doc.find("<use xlink:href=\"#repere\" x=\"35\" y=\"295\"/>") != std::string::npos, c.repereAttendu);
    }
}

}  // namespace

// Carte lisible : près de Vannes, vingt-quatre communes au même point, plus
// qu'il n'en tient autour de lui même loin de leur croix ; Quimper plus loin. Les codes suivent l'ordre du répertoire.
class CarteLisibleTest : public CarteContoursTest {
protected:
    void SetUp() override
    {
        CarteContoursTest::SetUp();
        for (int k = 0; k < NB_VOISINES; ++k)  // → (171, 389)
            AjouterCommune({VOISINES[k], 56300 + k, 231.0, 2311.0});
        options.lisible = true;
    }
    static constexpr int NB_VOISINES = 24;
    static constexpr const char* VOISINES[NB_VOISINES] = {
        "Arradon", "Baden",     "Elven",      "Plescop", "Sene",      "Saint-Ave",   "Ploeren",      "Meucon",
        "Surzur",  "Sulniac",   "Tredion",    "Arzon",   "Sarzeau",   "Noyalo",      "Trefflean",    "Plaudren",
        "Brandivy", "Locqueltas", "Grand-Champ", "Le Bono", "Monterblanc", "Larmor-Baden", "Plougoumelen", "Theix"};

    void PeuplerVoisines()
    {
        for (int k = 0; k < NB_VOISINES; ++k) {
            CLieu* l = Lieu(Commune(56300 + k));
            Individu("Isole", "N" + std::to_string(k), 1820, 1870, l);
        }
        Individu("Loin", "VANNETAIS", 1820, 1870, Lieu(Commune(56260)));
    }

    // Les rectangles des textes dessinés, mesurés comme la surface les mesure.
    std::vector<CRectangle> Rectangles() const
    {
        std::vector<CRectangle> r;
        for (const CAppelDessin& a : surface.Appels(TypeAppel::Texte)) {
            const TailleTexte t = surface.MesurerTexte(a.texte, a.taille);
            r.push_back({a.x, a.y, t.largeur, t.hauteur});
        }
        return r;
    }
};

TEST_F(CarteLisibleTest, MemesComptesQueLaCarteOrdinaireEtAucunTexteNeSeChevauche)
{
    PeuplerQuimper();
    PeuplerVoisines();
    surface = SurfaceEnregistreuse(800, 600);
    options.lisible = false;
    const int populationOrdinaire = Dessiner();
    const std::vector<int> communesOrdinaires = s.m_communesSurCarte;
    EXPECT_FALSE(surface.m_traitContoursFin);

    options.lisible = true;
    EXPECT_EQ(Dessiner(), populationOrdinaire);
    EXPECT_EQ(s.m_communesSurCarte, communesOrdinaires);
    EXPECT_TRUE(surface.m_traitContoursFin);

    // Chaque commune a sa croix ; les étiquettes poussées loin de leur croix
    // par la foule ont un trait de rappel, du bord d'une croix au bord de
    // leur halo clair.
    std::vector<CAppelDessin> traits;
    for (const CAppelDessin& a : surface.Appels(TypeAppel::Ligne))
        if (a.couleur == COULEUR_TRAIT_RAPPEL) traits.push_back(a);
    EXPECT_EQ(surface.Appels(TypeAppel::Ligne).size(), 2 * communesOrdinaires.size() + traits.size());
    EXPECT_FALSE(traits.empty());
    std::vector<CRectangle> halos;
    for (const CAppelDessin& a : surface.Appels(TypeAppel::Polygone))
        if (a.couleur == COULEUR_VOILE_ETIQUETTE && a.points.size() == 4)
            halos.push_back({a.points[0].x, a.points[0].y, a.points[2].x - a.points[0].x, a.points[2].y - a.points[0].y});
    for (const CAppelDessin& t : traits) {
        SCOPED_TRACE(t.Decrire());
        EXPECT_EQ(t.taille, 1);
        // Le départ à 5 pixels du point des communes serrées.
        EXPECT_NEAR(std::hypot(t.x - 171, t.y - 389), 5, 1.5);
        // L'arrivée sur le bord d'un halo (un pixel plus large que l'étiquette).
        const bool surUnHalo = std::any_of(halos.begin(), halos.end(), [&](const CRectangle& h) {
            return t.x2 >= h.x && t.x2 <= h.x + h.largeur && t.y2 >= h.y && t.y2 <= h.y + h.hauteur &&
                   (t.x2 - h.x <= 2 || h.x + h.largeur - t.x2 <= 2 || t.y2 - h.y <= 2 || h.y + h.hauteur - t.y2 <= 2);
        });
        EXPECT_TRUE(surUnHalo);
        EXPECT_GT(std::hypot(t.x2 - t.x, t.y2 - t.y), DISTANCE_TRAIT_RAPPEL - 5 - 1);
    }
    // Aucun texte n'en chevauche un autre (les lignes d'une même étiquette se
    // suivent sans se toucher).
    const std::vector<CRectangle> r = Rectangles();
    for (std::size_t a = 0; a < r.size(); ++a)
        for (std::size_t b = a + 1; b < r.size(); ++b)
            EXPECT_FALSE(r[a].Touche(r[b])) << surface.Appels(TypeAppel::Texte)[a].Decrire() << " / "
                                            << surface.Appels(TypeAppel::Texte)[b].Decrire();

    // Quimper, la plus peuplée, a toute son étiquette : son nom puis ses six lignes.
    const std::vector<std::string> textes = Textes();
    const auto quimper = std::find(textes.begin(), textes.end(), "Quimper[29](3-2-1)");
    ASSERT_NE(quimper, textes.end());
    ASSERT_LT(quimper + 6, textes.end());
    EXPECT_EQ(quimper[1], "03/05/1825 Jean LE BIHAN/Marie KERGOAT(+)");
    EXPECT_EQ(quimper[6], "01/01/1820 Corentin QUEMENER");
    EXPECT_NE(std::find(textes.begin(), textes.end(), "Vannes[56](0-0-1)"), textes.end()) << ::testing::PrintToString(textes);

    // Les voisines étiquetées plus celles comptées dans les « +N » font le compte.
    int etiquetees = 0, comptees = 0;
    for (const std::string& t : textes) {
        for (const char* v : VOISINES)
            if (t.rfind(std::string(v) + "[", 0) == 0) ++etiquetees;
        if (!t.empty() && t[0] == '+') comptees += std::atoi(t.c_str() + 1);
    }
    EXPECT_EQ(etiquetees + comptees, NB_VOISINES);
    EXPECT_GT(comptees, 0);
}

// Les « +N » des voisines serrées près de la côte sud du Morbihan (la mer à
// 40 pixels sous elles) restent sur la terre, quelle que soit la place que
// laissent les étiquettes : au point des communes qu'ils comptent ou tout
// autour, jamais dans la mer.
TEST_F(CarteLisibleTest, LesPlusNRestentSurLaTerre)
{
    PeuplerQuimper();
    PeuplerVoisines();
    const auto surTerre = [&](double px, double py) {
        const double x = px / s.m_zoom + s.m_decalageX, y = py / s.m_zoom + s.m_decalageY;
        return PointDansContour(s.m_contours[29].m_Points, 4, x, y) ||
               PointDansContour(s.m_contours[56].m_Points, 4, x, y);
    };
    // La carte entière, puis poussée vers le haut : la côte se rapproche.
    for (const double decalageY : {0.0, 20.0, 30.0}) {
        SCOPED_TRACE(decalageY);
        s.m_decalageY = decalageY;
        surface = SurfaceEnregistreuse(800, 600);
        Dessiner();
        int groupes = 0;
        for (const CAppelDessin& a : surface.Appels(TypeAppel::Texte)) {
            if (a.texte.empty() || a.texte[0] != '+') continue;
            ++groupes;
            const TailleTexte t = surface.MesurerTexte(a.texte, a.taille);
            EXPECT_TRUE(surTerre(a.x + t.largeur / 2.0, a.y + t.hauteur / 2.0)) << a.Decrire();
        }
        EXPECT_GT(groupes, 0);
    }
}

// L'événement affiché se trouve à toute densité : un anneau rouge autour de
// sa commune, et son étiquette récrite par-dessus les autres.
TEST_F(CarteLisibleTest, LEvenementAfficheAUnAnneauEtSonEtiquetteParDessus)
{
    PeuplerQuimper();
    PeuplerVoisines();
    surface = SurfaceEnregistreuse(800, 600);
    // Les traits de rappel suivent le placement, que la marque change : hors compte.
    const auto lignesHorsRappel = [&] {
        std::size_t n = 0;
        for (const CAppelDessin& a : surface.Appels(TypeAppel::Ligne)) n += a.couleur == COULEUR_TRAIT_RAPPEL ? 0 : 1;
        return n;
    };
    Dessiner();
    const std::size_t lignesSansMarque = lignesHorsRappel();
    // Marque la naissance de l'isolé d'Arradon.
    for (int i = 0; i < s.m_NbIndividus; ++i)
        if (s.m_individus[i].m_Nom == "N0") s.m_individus[i].m_Marque = true;
    Dessiner();
    std::vector<CAppelDessin> anneau;
    for (const CAppelDessin& a : surface.Appels(TypeAppel::Ligne))
        if (a.taille == 3) anneau.push_back(a);
    EXPECT_EQ(anneau.size(), 20u);
    EXPECT_EQ(lignesHorsRappel(), lignesSansMarque + 20);
    // Autour du point d'Arradon (171, 389), à 9 pixels.
    for (const CAppelDessin& a : anneau) {
        EXPECT_EQ(a.couleur, ROUGE);
        EXPECT_NEAR(std::hypot(a.x - 171, a.y - 389), 9, 1.5);
    }
    // Son nom, rouge, est écrit une seconde fois après les « +N ».
    const std::vector<std::string> textes = Textes();
    const auto premier = std::find(textes.begin(), textes.end(), "Arradon[56](0-0-1)");
    ASSERT_NE(premier, textes.end());
    const auto dernier = std::find(textes.rbegin(), textes.rend(), "Arradon[56](0-0-1)");
    EXPECT_NE(premier, dernier.base() - 1);
    EXPECT_EQ(surface.Appels(TypeAppel::Texte)[dernier.base() - 1 - textes.begin()].couleur, ROUGE);
}

// La liste d'une commune cliquée : toutes ses lignes, même repliée, chacune
// avec sa personne ; la vue et l'état de la commune ne changent pas.
TEST_F(CarteLisibleTest, LaListeDUneCommuneDonneToutesSesLignesEtLeursPersonnes)
{
    PeuplerQuimper();
    PeuplerVoisines();
    options.familles = options.enfants = options.isoles = false;  // cases décochées : la liste est complète
    s.m_zoom = 1.7;
    s.m_decalageX = 12;
    s.m_decalageY = -30;
    CCommune* quimper = Commune(29232);
    quimper->m_Replie = true;
    const int indice = static_cast<int>(quimper - s.m_villes.m_Communes.get());
    const std::vector<CLigneLisible> liste = ListeDeLaCommune(s, indice);
    std::vector<std::string> textes;
    std::vector<std::string> personnes;
    for (const CLigneLisible& l : liste) {
        textes.push_back(l.texte);
        ASSERT_GE(l.individu, 0);
        ASSERT_LT(l.individu, s.m_NbIndividus);
        personnes.push_back(s.m_individus[l.individu].m_Prenoms);
    }
    const std::vector<std::string> attendus = {
        "03/05/1825 Jean LE BIHAN/Marie KERGOAT(+)", "  01/01/1830 Yves",
        "  01/01/1835 Anne",                         "01/01/1835 Pierre MORVAN/INCONNUE",
        "01/01/1836 INCONNU/Jeanne CAP",             "01/01/1820 Corentin QUEMENER",
    };
    EXPECT_EQ(textes, attendus);
    // Le mari d'une union (la femme sans mari), l'enfant, la personne seule.
    EXPECT_EQ(personnes, (std::vector<std::string>{"Jean", "Yves", "Anne", "Pierre", "Jeanne", "Corentin"}));
    EXPECT_TRUE(quimper->m_Replie);
    EXPECT_FALSE(quimper->m_Survol);
    EXPECT_DOUBLE_EQ(s.m_zoom, 1.7);
    EXPECT_DOUBLE_EQ(s.m_decalageX, 12);
    EXPECT_DOUBLE_EQ(s.m_decalageY, -30);
    // Une commune sans personne, ou hors du répertoire : une liste vide.
    EXPECT_TRUE(ListeDeLaCommune(s, static_cast<int>(Commune(29019) - s.m_villes.m_Communes.get())).empty());
    EXPECT_TRUE(ListeDeLaCommune(s, -1).empty());
    EXPECT_TRUE(ListeDeLaCommune(s, NB_COMMUNES_MAX).empty());
}

TEST_F(CarteLisibleTest, LaCommuneSurvoleeMontreToutSonTexteSurUnFond)
{
    PeuplerQuimper();
    PeuplerVoisines();
    surface = SurfaceEnregistreuse(800, 600);
    Dessiner();
    // Le pointeur sur la dernière voisine, comptée dans un « +N ».
    const std::vector<std::string> avant = Textes();
    ASSERT_EQ(std::find(avant.begin(), avant.end(), "Theix[56](0-0-1)"), avant.end());
    Commune(56300 + NB_VOISINES - 1)->m_Survol = true;
    Dessiner();
    const std::vector<CAppelDessin> textes = surface.Appels(TypeAppel::Texte);
    ASSERT_GE(textes.size(), 2u);
    // Écrite en dernier, en cyan, son étiquette d'isolé dessous, sur un rectangle clair.
    EXPECT_EQ(textes[textes.size() - 2].texte, "Theix[56](0-0-1)");
    EXPECT_EQ(textes[textes.size() - 2].couleur, SURVOL);
    EXPECT_EQ(textes.back().texte, "01/01/1820 Isole N" + std::to_string(NB_VOISINES - 1));
    const std::vector<CAppelDessin> polygones = surface.Appels(TypeAppel::Polygone);
    ASSERT_FALSE(polygones.empty());
    EXPECT_EQ(polygones.back().echelle, 1.0);
    EXPECT_EQ(polygones.back().points.size(), 4u);
}

TEST_F(CarteLisibleTest, NomsDesDepartementsALaTailleDeLeurAireDansLeurContour)
{
    surface = SurfaceEnregistreuse(800, 1400);
    options.departements = true;
    struct Cas {
        double zoom;
        int tailleFinistere;  // 0 : pas de nom
    };
    // Finistère : rectangle de 160 × 170, aire 27 200 ; 0,15 × √27 200 ×
    // zoom = 24,7 × zoom points. Son cercle intérieur a 80 de rayon ; à 10
    // points l'estimation donne 64 × 17 pixels (diagonale 66,2) : le nom y
    // tient jusqu'à 10 × 160 × zoom / 66,2 = 24,2 × zoom points. Au plus 22.
    for (const Cas c : {Cas{1, 22}, Cas{0.5, 12}, Cas{0.3, 7}, Cas{0.25, 0}, Cas{3, 22}}) {
        SCOPED_TRACE(c.zoom);
        s.m_zoom = c.zoom;
        Dessiner();
        const std::vector<CAppelDessin> noms = surface.TextesCommencantPar("Finist\xE8re");
        if (c.tailleFinistere == 0) {
            EXPECT_TRUE(noms.empty());
            continue;
        }
        ASSERT_EQ(noms.size(), 1u);
        EXPECT_EQ(noms[0].taille, c.tailleFinistere);
        // Centré sur le pôle du contour : x = 80, y entre 330 et 340.
        const TailleTexte t = surface.MesurerTexte(noms[0].texte, noms[0].taille);
        EXPECT_NEAR(noms[0].x + t.largeur / 2.0, 80 * c.zoom, 1.0);
        EXPECT_NEAR(noms[0].y + t.hauteur / 2.0, 335 * c.zoom, 5 * c.zoom + 1.0);
    }
}

TEST_F(CarteLisibleTest, LaLegendeDansLeCoinHautDroit)
{
    PeuplerQuimper();
    options.lisible = false;
    options.legende = true;
    surface = SurfaceEnregistreuse(800, 600);
    Dessiner();
    const std::vector<CAppelDessin> textes = surface.Appels(TypeAppel::Texte);
    const std::vector<CLigneLegende> lignes = LignesLegende(false);
    ASSERT_GE(textes.size(), lignes.size());
    // Les lignes de la légende sont les derniers textes, sur un fond clair.
    for (std::size_t k = 0; k < lignes.size(); ++k) {
        const CAppelDessin& a = textes[textes.size() - lignes.size() + k];
        EXPECT_EQ(a.texte, lignes[k].texte);
        EXPECT_EQ(a.couleur, lignes[k].couleur);
        EXPECT_GT(a.x, 400);
        EXPECT_LT(a.y, 200);
        EXPECT_LE(a.x + surface.MesurerTexte(a.texte, a.taille).largeur, 800);
    }
    const std::vector<CAppelDessin> polygones = surface.Appels(TypeAppel::Polygone);
    ASSERT_FALSE(polygones.empty());
    EXPECT_EQ(polygones.back().points.size(), 4u);
    EXPECT_EQ(polygones.back().points[1].x, 800 - 8);
    // Elle explique le format des communes, (EST) et (+).
    const std::string tout = lignes[0].texte + lignes[1].texte + lignes[2].texte;
    EXPECT_NE(tout.find("(familles-enfants-isol\xE9s)"), std::string::npos);
    EXPECT_NE(tout.find("(EST)"), std::string::npos);
    EXPECT_NE(tout.find("(+)"), std::string::npos);
    // La carte lisible y ajoute les « +N ».
    EXPECT_EQ(LignesLegende(true).size(), lignes.size() + 1);

    // Sans légende, pas un texte de plus que la carte.
    options.legende = false;
    Dessiner();
    EXPECT_EQ(surface.Appels(TypeAppel::Texte).size(), textes.size() - lignes.size());
    // Une surface sans bord n'a pas de coin où la poser.
    options.legende = true;
    surface = SurfaceEnregistreuse();
    Dessiner();
    EXPECT_EQ(surface.Appels(TypeAppel::Texte).size(), textes.size() - lignes.size());
}
