// Règles de la lecture : affichage de la position, pas du minuteur, boutons
// « - » et « + », recherche de la date des réglettes, marques.
#include "app/logic/Lecture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/logic/CSessionKavrel.h"

namespace {

// Le moment présent des tests : 1er janvier 2026 à midi.
const Instant MAINTENANT = InstantDe(2026, 1, 1) + 12 * 3600 * Instant{1000};

CDate Le(int a, int m, int j)
{
    CDate d;
    d.m_Qualite = DATE_LE;
    d.m_DateMin = d.m_Date = d.m_DateMax = InstantDe(a, m, j);
    return d;
}

// Une petite généalogie triée à la main, dates exactes d'abord :
//   0  naissance de Pierre MARTIN   04/03/1850  Quimper
//   1  naissance de Marie LE GALL   10/06/1852  sans lieu
//   2  union de Pierre et Marie     15/05/1875  Quimper
//   3  décès de Pierre MARTIN       20/01/1900  Brest
//   4  naissance de Yann MARTIN     01/01/2100  (après le moment présent)
//   5  décès de Marie LE GALL       date inconnue
class Lecture : public ::testing::Test {
protected:
    RetourMuet retour;
    HorlogeFixe horloge{MAINTENANT};
    std::unique_ptr<CSessionKavrel> s = std::make_unique<CSessionKavrel>(retour, horloge);
    CIndividu* pierre = nullptr;
    CIndividu* marie = nullptr;
    CIndividu* yann = nullptr;
    CUnion* u = nullptr;

    void SetUp() override
    {
        s->Allouer();
        pierre = &s->m_individus[0];
        marie = &s->m_individus[1];
        yann = &s->m_individus[2];
        pierre->m_Prenoms = "Pierre";
        pierre->m_Nom = "MARTIN";
        marie->m_Prenoms = "Marie";
        marie->m_Nom = "LE GALL";
        yann->m_Prenoms = "Yann";
        yann->m_Nom = "MARTIN";
        u = &s->m_unions[0];
        u->m_Mari = pierre;
        u->m_Femme = marie;
        s->m_NbIndividus = 3;
        s->m_NbUnions = 1;

        CLieu& quimper = s->m_lieux[0];
        quimper.m_Champs[0] = "Quimper";
        quimper.m_Champs[1] = "29232";
        quimper.m_Champs[2] = "Finist\xE8re";
        CLieu& brest = s->m_lieux[1];
        brest.m_Champs[0] = "Brest";
        s->m_NbLieux = 2;

        Evenement(0, EVT_NAISSANCE, pierre, Le(1850, 3, 4), &quimper);
        Evenement(1, EVT_NAISSANCE, marie, Le(1852, 6, 10), nullptr);
        Evenement(2, EVT_UNION, u, Le(1875, 5, 15), &quimper);
        Evenement(3, EVT_DECES, pierre, Le(1900, 1, 20), &brest);
        Evenement(4, EVT_NAISSANCE, yann, Le(2100, 1, 1), nullptr);
        Evenement(5, EVT_DECES, marie, CDate{}, nullptr);
        s->m_NbEvenements = 6;
    }

    void Evenement(int i, int type, void* sujet, const CDate& date, CLieu* lieu)
    {
        CEvenement& e = s->m_evenements[i];
        e.m_Type = type;
        e.m_Sujet = sujet;
        e.m_Date = date;
        e.m_Lieu = lieu;
    }

    // Les enregistrements marqués, nommés : individus par prénom, « union ».
    std::vector<std::string> Marques() const
    {
        std::vector<std::string> noms;
        for (int i = 0; i < s->m_NbIndividus; ++i)
            if (s->m_individus[i].m_Marque) noms.push_back(s->m_individus[i].m_Prenoms);
        for (int i = 0; i < s->m_NbUnions; ++i)
            if (s->m_unions[i].m_Marque) noms.push_back("union");
        return noms;
    }
};

TEST_F(Lecture, AffichageSelonLaPosition)
{
    struct Cas {
        int position;
        bool afficher;
        const char* date;
        const char* lieu;
        const char* description;
        std::vector<std::string> marques;
        CCurseursDate curseurs;
    };
    const Cas cas[] = {
        {0, true, "04/03/1850", "Quimper,29232,Finist\xE8re", "Naissance de Pierre MARTIN", {"Pierre"}, {4, 3, 1850}},
        {1, true, "10/06/1852", "", "Naissance de Marie LE GALL", {"Marie"}, {10, 6, 1852}},
        {2, true, "15/05/1875", "Quimper,29232,Finist\xE8re", "Union de Pierre MARTIN et Marie LE GALL", {"union"},
         {15, 5, 1875}},
        {3, true, "20/01/1900", "Brest", "D\xE9" "c\xE8s de Pierre MARTIN", {"Pierre"}, {20, 1, 1900}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.position);
        // Une marque laissée par un affichage précédent doit disparaître.
        yann->m_Marque = true;
        s->m_evenementCourant = c.position;
        const CAffichageEvenement a = PreparerAffichage(*s);
        EXPECT_EQ(a.afficher, c.afficher);
        EXPECT_EQ(a.date, c.date);
        EXPECT_EQ(a.lieu, c.lieu);
        EXPECT_TRUE(a.ecrireDescription);
        EXPECT_EQ(a.description, c.description);
        EXPECT_EQ(a.curseurs, c.curseurs);
        EXPECT_EQ(a.numero, c.position);
        EXPECT_EQ(s->m_evenementCourant, c.position);
        EXPECT_EQ(s->m_dateCourante, s->m_evenements[c.position].m_Date.m_Date);
        EXPECT_EQ(Marques(), c.marques);
    }
}

TEST_F(Lecture, EvenementFuturRecule)
{
    pierre->m_Marque = true;
    s->m_evenementCourant = 4;
    const CAffichageEvenement a = PreparerAffichage(*s);
    EXPECT_FALSE(a.afficher);
    EXPECT_EQ(s->m_evenementCourant, 3);
    // La date de lecture garde celle de l'événement refusé ; les marques restent.
    EXPECT_EQ(s->m_dateCourante, InstantDe(2100, 1, 1));
    EXPECT_EQ(Marques(), std::vector<std::string>{"Pierre"});
}

TEST_F(Lecture, EvenementSansDateNeMontreRienMaisGardeLaPosition)
{
    marie->m_Marque = true;
    s->m_evenementCourant = 5;
    const CAffichageEvenement a = PreparerAffichage(*s);
    EXPECT_FALSE(a.afficher);
    EXPECT_EQ(s->m_evenementCourant, 5);
    EXPECT_EQ(s->m_dateCourante, INSTANT_INCONNU);
    EXPECT_EQ(Marques(), std::vector<std::string>{"Marie"});
}

TEST_F(Lecture, NatureInconnueLaisseLaDescription)
{
    s->m_evenements[1].m_Type = EVT_INCONNU;
    pierre->m_Marque = true;
    s->m_evenementCourant = 1;
    const CAffichageEvenement a = PreparerAffichage(*s);
    EXPECT_TRUE(a.afficher);
    EXPECT_FALSE(a.ecrireDescription);
    EXPECT_EQ(a.date, "10/06/1852");
    EXPECT_TRUE(Marques().empty());
}

TEST_F(Lecture, PositionHorsIndexNeChangeRien)
{
    for (int position : {-1, 6, 7}) {
        SCOPED_TRACE(position);
        s->m_evenementCourant = position;
        s->m_dateCourante = InstantDe(1700, 1, 1);
        EXPECT_FALSE(PreparerAffichage(*s).afficher);
        EXPECT_EQ(s->m_evenementCourant, position);
        EXPECT_EQ(s->m_dateCourante, InstantDe(1700, 1, 1));
    }
}

TEST_F(Lecture, ApresChargementPosition1EtEvenement0Affiche)
{
    s->m_evenementCourant = -1;
    const CAffichageEvenement a = DebuterLecture(*s);
    EXPECT_TRUE(a.afficher);
    EXPECT_EQ(a.numero, 0);
    EXPECT_EQ(a.description, "Naissance de Pierre MARTIN");
    EXPECT_EQ(s->m_evenementCourant, 1);
}

TEST_F(Lecture, TablesVidesApresChargement)
{
    // Un fichier sans événement : rien n'est montré, la position devient 1.
    s->Allouer();
    const CAffichageEvenement a = DebuterLecture(*s);
    EXPECT_FALSE(a.afficher);
    EXPECT_EQ(s->m_evenementCourant, 1);
}

TEST_F(Lecture, PasDuMinuteur)
{
    // Juste après le chargement, le premier pas montre l'événement 2.
    DebuterLecture(*s);
    CPasMinuteur pas = PasDeLecture(*s);
    ASSERT_EQ(pas.action, ActionMinuteur::Afficher);
    EXPECT_EQ(pas.curseurs, (CCurseursDate{10, 6, 1852}));
    EXPECT_EQ(s->m_evenementCourant, 2);
    EXPECT_EQ(PreparerAffichage(*s).description, "Union de Pierre MARTIN et Marie LE GALL");

    // Au décès de Pierre, le pas suivant bute sur l'événement futur : la
    // position revient à 3, et ainsi à chaque pas.
    s->m_evenementCourant = 3;
    for (int tic = 0; tic < 3; ++tic) {
        SCOPED_TRACE(tic);
        pas = PasDeLecture(*s);
        EXPECT_EQ(pas.action, ActionMinuteur::Afficher);
        EXPECT_FALSE(PreparerAffichage(*s).afficher);
        EXPECT_EQ(s->m_evenementCourant, 3);
    }
}

TEST_F(Lecture, PasAuDelaDeLaFin)
{
    // Le dernier événement daté est le dernier de l'index.
    s->m_NbEvenements = 4;
    s->m_evenementCourant = 3;
    CPasMinuteur pas = PasDeLecture(*s);
    EXPECT_EQ(pas.action, ActionMinuteur::Afficher);
    EXPECT_EQ(s->m_evenementCourant, 4);
    EXPECT_FALSE(PreparerAffichage(*s).afficher);
    pas = PasDeLecture(*s);
    EXPECT_EQ(pas.action, ActionMinuteur::Attendre);
    EXPECT_EQ(s->m_evenementCourant, 4);
}

TEST_F(Lecture, PasSansChargementArreteLeMinuteur)
{
    CSessionKavrel vide(retour, horloge);
    EXPECT_EQ(PasDeLecture(vide).action, ActionMinuteur::Arreter);
    EXPECT_EQ(vide.m_evenementCourant, -1);
}

TEST_F(Lecture, BoutonsMoinsEtPlus)
{
    s->m_evenementCourant = 0;
    EXPECT_FALSE(ReculerPosition(*s));
    EXPECT_EQ(s->m_evenementCourant, 0);
    s->m_evenementCourant = 1;
    EXPECT_TRUE(ReculerPosition(*s));
    EXPECT_EQ(s->m_evenementCourant, 0);
    // « + » n'a pas de limite haute ; « - » ramène d'un cran à la fois.
    s->m_evenementCourant = 5;
    AvancerPosition(*s);
    AvancerPosition(*s);
    EXPECT_EQ(s->m_evenementCourant, 7);
    EXPECT_TRUE(ReculerPosition(*s));
    EXPECT_EQ(s->m_evenementCourant, 6);
}

TEST_F(Lecture, DateDesReglettes)
{
    struct Cas {
        int jour, mois, annee;
        Instant date;
        int position;
    };
    const Cas cas[] = {
        // Jour ramené à la longueur du mois.
        {31, 2, 1850, InstantDe(1850, 2, 28), 0},
        {31, 2, 1852, InstantDe(1852, 2, 29), 0},  // 1852 est bissextile
        {31, 4, 1853, InstantDe(1853, 4, 30), 1},
        // Le dernier événement antérieur à la date.
        {10, 6, 1852, InstantDe(1852, 6, 10), 0},  // l'événement 1 est à cette date même
        {11, 6, 1852, InstantDe(1852, 6, 11), 1},
        {1, 1, 1899, InstantDe(1899, 1, 1), 2},
        {1, 1, 1600, InstantDe(1600, 1, 1), 0},
        // Après l'événement futur, seul reste l'événement sans date (an 0) : aucun n'est après.
        {1, 1, 2101, InstantDe(2101, 1, 1), 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.jour) + "/" + std::to_string(c.mois) + "/" + std::to_string(c.annee));
        s->m_evenementCourant = 4;
        AllerALaDate(*s, c.jour, c.mois, c.annee);
        EXPECT_EQ(s->m_dateCourante, c.date);
        EXPECT_EQ(s->m_evenementCourant, c.position);
    }
}

TEST_F(Lecture, DateDesReglettesApresTousLesEvenements)
{
    s->m_NbEvenements = 4;
    AllerALaDate(*s, 1, 1, 2000);
    EXPECT_EQ(s->m_evenementCourant, 0);
    const CAffichageEvenement a = PreparerAffichage(*s);
    EXPECT_EQ(a.description, "Naissance de Pierre MARTIN");
    EXPECT_EQ(a.curseurs, (CCurseursDate{4, 3, 1850}));
}

// Réglettes déplacées dans un sens : l'événement daté que ce sens rencontre,
// même quand la date choisie tombe entre deux événements éloignés ; jamais
// l'événement futur (2100) ni celui sans date.
TEST_F(Lecture, ReglettesVersLEvenementDansLeurSens)
{
    struct Cas {
        const char* geste;
        CCurseursDate avant, apres;
        int sens;
        int position;
    };
    const Cas cas[] = {
        // Depuis l'union du 15/05/1875 : une année de plus tombe entre 1875 et 1900.
        {"annee +1", {15, 5, 1875}, {15, 5, 1876}, 1, 3},
        {"annee -1", {15, 5, 1875}, {15, 5, 1874}, -1, 1},
        {"jour +1", {15, 5, 1875}, {16, 5, 1875}, 1, 3},
        {"mois -1", {15, 5, 1875}, {15, 4, 1875}, -1, 1},
        // Une date qui porte un événement le donne, dans les deux sens.
        {"sur l'evenement en avancant", {1, 6, 1852}, {10, 6, 1852}, 1, 1},
        {"sur l'evenement en reculant", {1, 7, 1852}, {10, 6, 1852}, -1, 1},
        // Au-delà du dernier événement passé : lui ; avant le premier : le premier.
        {"apres tout", {20, 1, 1900}, {20, 1, 1950}, 1, 3},
        {"avant tout", {4, 3, 1850}, {4, 3, 1800}, -1, 0},
        // 31 février : le jour ramené au 28 compte pour le sens.
        {"31 fevrier", {28, 1, 1875}, {31, 2, 1875}, 1, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.geste);
        EXPECT_EQ(SensDesCurseurs(c.avant, c.apres), c.sens);
        s->m_evenementCourant = 2;
        AllerALaDateDansLeSens(*s, c.apres.jour, c.apres.mois, c.apres.annee, c.sens);
        EXPECT_EQ(s->m_evenementCourant, c.position);
        EXPECT_EQ(s->m_dateCourante, DateDesCurseurs(c.apres.jour, c.apres.mois, c.apres.annee));
    }
    // Sans sens, la règle d'origine : le dernier événement avant la date.
    AllerALaDateDansLeSens(*s, 1, 1, 1899, 0);
    EXPECT_EQ(s->m_evenementCourant, 2);
}

}  // namespace
