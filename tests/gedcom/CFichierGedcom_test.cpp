// Chargement d'un fichier GEDCOM dans les tables : enregistrements, liens,
// naissances et décès complétés, résumé et fichier illisible.
#include "gedcom/CFichierGedcom.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "LectureGedcom.h"
#include "support/AppelDansUnFils.h"
#include "support/DossierTemporaire.h"
#include "records/LectureTexte.h"
#include "gedcom/ConversionTextes.h"

namespace {

const std::string TITRE_RESUME = "Donn\xE9" "es lues";

std::string Resume(int individus, int familles, int evenements, int lieux)
{
    return std::to_string(individus) + " individus\n" + std::to_string(familles) + " familles\n" +
           std::to_string(evenements) + " \xE9v\xE9nements\n" + std::to_string(lieux) + " lieux";
}

// Le même petit arbre en fins de ligne LF, CR LF et CR seul.
class FamilleFinsDeLigne : public ::testing::TestWithParam<const char*> {};

TEST_P(FamilleFinsDeLigne, EnregistrementsLiensEtCompletion)
{
    const CLectureGedcom l(CheminFixtureGedcom(GetParam()));

    // Quatre événements lus : la naissance de Pierre, le décès de Marie, les deux
    // unions ; le lieu de Rennes est écrit deux fois avec des espaces différentes.
    ASSERT_EQ(l.retour.m_messages.size(), 1u);
    EXPECT_EQ(l.retour.m_messages[0].titre, TITRE_RESUME);
    EXPECT_EQ(l.retour.m_messages[0].texte, Resume(3, 2, 4, 1));
    EXPECT_EQ(l.retour.m_messages[0].icone, IconeMessage::Aucune);
    EXPECT_FALSE(l.gedcom.m_Ansel);
    EXPECT_FALSE(l.gedcom.m_Utf8);
    ASSERT_EQ(l.gedcom.m_NbIndividus, 3);
    ASSERT_EQ(l.gedcom.m_NbUnions, 2);
    ASSERT_EQ(l.gedcom.m_NbLieux, 1);
    // Naissance et décès créés pour qui n'en a pas : Pierre (décès), Marie
    // (naissance), Jean (les deux).
    ASSERT_EQ(l.gedcom.m_NbEvenements, 8);

    const CIndividu& pierre = l.Individu(0);
    const CIndividu& marie = l.Individu(1);
    const CIndividu& jean = l.Individu(2);
    const CUnion& f1 = l.Union(0);
    const CUnion& f2 = l.Union(1);
    const CLieu& rennes = l.Lieu(0);

    EXPECT_EQ(pierre.m_Numero, 1);
    EXPECT_EQ(pierre.m_Prenoms, "Pierre");  // GIVN remplace « Pierre » suivi d'une espace
    EXPECT_EQ(pierre.m_Nom, "MARTIN");
    EXPECT_EQ(pierre.m_Sexe, 0);
    EXPECT_EQ(pierre.m_Profession, "cultivateur");
    ASSERT_NE(pierre.m_Naissance, nullptr);
    EXPECT_EQ(pierre.m_Naissance->m_Date.m_Date, InstantDe(1850, 3, 12));  // la seconde naissance est ignorée
    EXPECT_EQ(pierre.m_Naissance->m_Lieu, &rennes);
    EXPECT_EQ(pierre.m_Naissance->Individu(), &pierre);

    EXPECT_EQ(marie.m_Sexe, 1);
    ASSERT_NE(marie.m_Deces, nullptr);
    EXPECT_EQ(marie.m_Deces->m_Date.m_Qualite, DATE_ABT);
    EXPECT_EQ(marie.m_Deces->m_Lieu, &rennes);
    const std::string partiesRennes[NB_CHAMPS_LIEU] = {"Rennes", "35238", "Ille-et-Vilaine"};
    for (int k = 0; k < NB_CHAMPS_LIEU; ++k) EXPECT_EQ(rennes.m_Champs[k], partiesRennes[k]) << k;

    EXPECT_EQ(jean.m_Prenoms, "Jean");  // NAME sans barre : tout le texte
    EXPECT_EQ(jean.m_Nom, "");
    EXPECT_EQ(jean.m_Sexe, -1);
    EXPECT_EQ(jean.m_FamilleParents, &f1);

    EXPECT_EQ(pierre.m_NbFamilles, 1);
    EXPECT_EQ(pierre.m_Familles[0], &f1);
    EXPECT_EQ(marie.m_Familles[0], &f1);
    EXPECT_EQ(f1.m_Mari, &pierre);
    EXPECT_EQ(f1.m_Femme, &marie);
    ASSERT_EQ(f1.m_NbEnfants, 2);
    EXPECT_EQ(f1.m_Enfants[0], &jean);
    EXPECT_EQ(f1.m_Enfants[1], nullptr);  // @I9@ n'existe pas
    EXPECT_EQ(f1.m_NumerosEnfants[1], 9);
    EXPECT_EQ(f1.m_NbEnfantsDeclares, 2);
    EXPECT_EQ(f1.m_Mariage, 1);
    ASSERT_NE(f1.m_Evenement, nullptr);
    EXPECT_EQ(f1.m_Evenement->m_Type, EVT_UNION);
    EXPECT_EQ(f1.m_Evenement->Union(), &f1);
    EXPECT_EQ(f1.m_Evenement->m_Date.m_Date, InstantDe(1875, 6, 3));
    EXPECT_EQ(f2.m_Mariage, 0);
    EXPECT_EQ(f2.m_Mari, &pierre);
    EXPECT_EQ(f2.m_Femme, nullptr);
    EXPECT_EQ(f2.m_Evenement->m_Date.m_Qualite, DATE_INCONNUE);

    // Ordre de la table : les événements du fichier, puis les naissances et décès créés.
    const struct {
        int type;
        const void* sujet;
    } ordre[] = {{EVT_NAISSANCE, &pierre}, {EVT_DECES, &marie},     {EVT_UNION, &f1},      {EVT_UNION, &f2},
                 {EVT_DECES, &pierre},     {EVT_NAISSANCE, &marie}, {EVT_NAISSANCE, &jean}, {EVT_DECES, &jean}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(l.Evenement(i).m_Type, ordre[i].type) << i;
        EXPECT_EQ(l.Evenement(i).m_Sujet, ordre[i].sujet) << i;
    }
    for (int i = 4; i < 8; ++i) {
        EXPECT_EQ(l.Evenement(i).m_Date.m_Qualite, DATE_INCONNUE) << i;
        EXPECT_EQ(l.Evenement(i).m_Lieu, nullptr) << i;
    }
    // La date sous OCCU et celles de l'événement EVEN ne laissent aucune trace.
    for (int i = 0; i < 8; ++i) {
        EXPECT_NE(l.Evenement(i).m_Date.m_Date, InstantDe(1880, 1, 1)) << i;
        EXPECT_NE(l.Evenement(i).m_Date.m_Date, InstantDe(1870, 1, 1)) << i;
    }
    EXPECT_EQ(l.Evenement(8).m_Type, EVT_INCONNU);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FamilleFinsDeLigne,
                         ::testing::Values("famille_lf.ged", "famille_crlf.ged", "famille_cr.ged"));

// Fichier sans en-tête, indenté, avec lignes vides et blanches au milieu d'un
// individu, une ligne CHAR dans un individu et une place contenant « 1 CHAR ».
TEST(LireGedcom, SansEnteteIndenteLignesVides)
{
    const CLectureGedcom l(CheminFixtureGedcom("sans_entete_indente.ged"));
    ASSERT_EQ(l.gedcom.m_NbIndividus, 2);
    const CIndividu& louis = l.Individu(0);
    EXPECT_EQ(louis.m_Numero, 1);
    EXPECT_EQ(louis.m_Nom, "BERNARD");
    EXPECT_EQ(louis.m_Sexe, 0);
    ASSERT_NE(louis.m_Naissance, nullptr);
    EXPECT_EQ(louis.m_Naissance->m_Date.m_Date, InstantDe(1799, 11, 9));  // 18 brumaire an VIII
    EXPECT_TRUE(l.gedcom.m_Utf8);
    EXPECT_FALSE(l.gedcom.m_Ansel);
    // La ligne CHAR est notée puis passée : la naissance reste l'événement
    // courant et la date qui suit la touche.
    const CIndividu& second = l.Individu(1);
    ASSERT_EQ(l.gedcom.m_NbLieux, 1);
    EXPECT_EQ(l.Lieu(0).m_Champs[0], "01 CHARIX");
    EXPECT_EQ(second.m_Naissance->m_Lieu, &l.Lieu(0));
    EXPECT_EQ(second.m_Naissance->m_Date.m_Qualite, DATE_LE);
    EXPECT_EQ(second.m_Naissance->m_Date.m_Date, InstantDe(1850, 1, 1));
}

// Ligne du jeu de caractères : niveau 1, étiquette CHAR, nom sans distinction
// de casse ; la première ligne CHAR du fichier décide.
TEST(LireGedcom, JeuDeCaracteres)
{
    const struct {
        const char* ligne;
        bool ansel;
        bool utf8;
    } cas[] = {
        {"1 CHAR ANSEL", true, true},      {"1 CHAR UTF-8", false, true},  {"  1 CHAR   UTF-8  ", false, true},
        {"1 CHAR ANSI", false, false},     {"1 CHAR ASCII", false, false}, {"1 CHAR utf-8", false, true},
        {"1 CHAR Unicode", false, true},   {"1 CHAR IBMPC", false, true},  {"1 CHAR MACINTOSH", false, true},
        {"1 CHAR KOI8", false, false},     {"2 CHAR UTF-8", false, false}, {"1 NOTE 1 CHAR UTF-8", false, false},
        {"2 PLAC 1 CHAR ANSEL", false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        const auto l = LireContenu(std::string("0 HEAD\n") + c.ligne + "\n0 TRLR\n");
        EXPECT_EQ(l->gedcom.m_Ansel, c.ansel);
        EXPECT_EQ(l->gedcom.m_Utf8, c.utf8);
    }
    // Deux lignes : la première décide.
    const auto deux = LireContenu("0 HEAD\n1 CHAR ANSEL\n1 CHAR UTF-8\n");
    EXPECT_TRUE(deux->gedcom.m_Ansel);
    EXPECT_EQ(deux->gedcom.m_Jeu.lu, JeuCaracteres::Ansel);
}

TEST(LireGedcom, NomsEtSexes)
{
    const struct {
        const char* lignes;
        const char* prenoms;
        const char* nom;
        int sexe;
    } cas[] = {
        {"1 NAME Pierre /MARTIN/\n1 SEX M\n", "Pierre ", "MARTIN", 0},
        {"1 NAME Pierre /MARTIN\n1 SEX F\n", "Pierre ", "MARTIN", 1},
        {"1 NAME /MARTIN/ Pierre\n1 SEX U\n", "", "MARTIN", 1},
        {"1 NAME Jean Marie\n1 SEX m\n", "Jean Marie", "", 1},
        {"1 NAME Anne /de LA TOUR/ fille\n", "Anne ", "de LA TOUR", -1},
        {"1 NAME Pierre /MARTIN/\n2 GIVN Pierre Paul\n2 SURN DURAND\n2 NICK Pierrot\n", "Pierre Paul", "DURAND", -1},
        {"1 NAME Luc /ROY/\n1 BIRT\n2 GIVN Marc\n", "Luc ", "ROY", -1},
    };
    std::string contenu = "0 HEAD\n";
    for (const auto& c : cas) contenu += "0 @I1@ INDI\n" + std::string(c.lignes);
    const auto l = LireContenu(contenu);
    ASSERT_EQ(l->gedcom.m_NbIndividus, static_cast<int>(std::size(cas)));
    for (int i = 0; i < l->gedcom.m_NbIndividus; ++i) {
        SCOPED_TRACE(cas[i].lignes);
        EXPECT_EQ(l->Individu(i).m_Prenoms, cas[i].prenoms);
        EXPECT_EQ(l->Individu(i).m_Nom, cas[i].nom);
        EXPECT_EQ(l->Individu(i).m_Sexe, cas[i].sexe);
    }
}

// Dix parties rognées, comparées octet pour octet ; un lieu par valeur distincte.
TEST(LireGedcom, PartageDesLieux)
{
    const struct {
        const char* plac;
        int lieu;
    } cas[] = {
        {"Rennes,35238,Ille-et-Vilaine", 0},
        {" Rennes , 35238 ,\tIlle-et-Vilaine ", 0},
        {"rennes,35238,Ille-et-Vilaine", 1},  // casse différente
        {"Rennes,35238,Ille-et-Vilaine,", 0},  // partie vide en plus : mêmes dix parties
        {"Rennes,35238,,Ille-et-Vilaine", 2},
        {"", 3},
        {"a,b,c,d,e,f,g,h,i,j,k,l", 4},       // au-delà de la dixième virgule : ignoré
        {"a,b,c,d,e,f,g,h,i,j", 4},
        {"a,b,c,d,e,f,g,h,i,j,X", 4},
        {"a,b,c,d,e,f,g,h,i,J", 5},
    };
    std::string contenu = "0 @I1@ INDI\n";
    for (const auto& c : cas) contenu += "1 BAPT\n2 PLAC " + std::string(c.plac) + "\n";
    const auto l = LireContenu(contenu);
    ASSERT_EQ(l->gedcom.m_NbLieux, 6);
    for (int i = 0; i < static_cast<int>(std::size(cas)); ++i)
        EXPECT_EQ(l->Evenement(i).m_Lieu, &l->Lieu(cas[i].lieu)) << cas[i].plac;
    EXPECT_EQ(l->Lieu(4).m_Champs[9], "j");
    EXPECT_EQ(l->Lieu(0).m_Champs[3], "");
    EXPECT_EQ(l->Lieu(0).Texte(), "Rennes,35238,Ille-et-Vilaine");
}

// Lignes sautées : avant le premier enregistrement, dans les enregistrements non
// lus, sous les étiquettes non lues et aux niveaux inconnus.
TEST(LireGedcom, LignesSautees)
{
    const auto l = LireContenu(
        "1 NAME Avant /TOUT/\n2 DATE 1800\n"
        "0 @S1@ SOUR\n1 NAME Source\n"
        "0 @I1@ INDI\n1 BIRT\n2 DATE 1850\n2 SOUR @S1@\n3 DATE 1700\n2 PLAC Vannes\n"
        "1 RESI\n2 DATE 1860\n2 PLAC Brest\n"
        "1 BAPT\n2 DATE 1851\n1 BAPT\n2 DATE 1852\n"
        "1 FAMS @F3@\n2 DATE 1890\n"
        "0 @F3@ FAM\n1 MARC\n2 DATE 1877\n1 MARR\n2 NOTE x\n3 CONT y\n2 DATE 1878\n1 CHIL @I1@\n2 DATE 1899\n");
    ASSERT_EQ(l->gedcom.m_NbIndividus, 1);
    const CIndividu& ind = l->Individu(0);
    EXPECT_EQ(ind.m_Prenoms, "");
    EXPECT_EQ(ind.m_Naissance->m_Date.m_Date, InstantDe(1850, 1, 1));
    ASSERT_EQ(l->gedcom.m_NbLieux, 1);
    EXPECT_EQ(l->Lieu(0).m_Champs[0], "Vannes");
    // Deux baptêmes : les deux événements restent, la référence va au dernier.
    EXPECT_EQ(l->Evenement(1).m_Type, EVT_BAPTEME);
    EXPECT_EQ(l->Evenement(2).m_Type, EVT_BAPTEME);
    EXPECT_EQ(ind.m_Bapteme, &l->Evenement(2));
    EXPECT_EQ(l->Evenement(1).m_Date.m_Date, InstantDe(1851, 1, 1));
    const CUnion& u = l->Union(0);
    EXPECT_EQ(u.m_Evenement->m_Date.m_Date, InstantDe(1878, 1, 1));
    EXPECT_EQ(ind.m_Familles[0], &u);
    EXPECT_EQ(u.m_Enfants[0], &ind);
    EXPECT_EQ(l->retour.m_messages.back().texte, Resume(1, 1, 4, 1));
}

// Renvois comparés par leur texte entier : @I7@ et @P7@, @IA@ et @IB@ sont des
// individus différents ; @F2@ n'est pas un individu ; @I0@ et @I00@ diffèrent ;
// deux individus @I7@ : les liens vont au premier de la table.
TEST(LireGedcom, RenvoisParLeurTexteEntier)
{
    const CLectureGedcom l(CheminFixtureGedcom("renvois_texte.ged"));
    ASSERT_EQ(l.gedcom.m_NbIndividus, 6);
    ASSERT_EQ(l.gedcom.m_NbUnions, 2);
    const CIndividu& yves = l.Individu(0);   // @I7@
    const CIndividu& paul = l.Individu(1);   // @P7@
    const CIndividu& anne = l.Individu(2);   // @IA@
    const CIndividu& bernard = l.Individu(3);  // @IB@
    const CIndividu& double7 = l.Individu(4);  // @I7@ une seconde fois
    const CIndividu& zoe = l.Individu(5);    // @I0@
    const CUnion& f2 = l.Union(0);
    const CUnion& x2 = l.Union(1);

    EXPECT_EQ(f2.m_Mari, &yves);
    EXPECT_EQ(f2.m_Femme, &anne);
    ASSERT_EQ(f2.m_NbEnfants, 3);
    EXPECT_EQ(f2.m_Enfants[0], &paul);
    EXPECT_EQ(f2.m_Enfants[1], &bernard);
    EXPECT_EQ(f2.m_Enfants[2], nullptr);  // @IZ@ n'existe pas
    EXPECT_EQ(yves.m_Familles[0], &f2);
    EXPECT_EQ(anne.m_Familles[0], &f2);
    EXPECT_EQ(paul.m_FamilleParents, &f2);
    EXPECT_EQ(bernard.m_FamilleParents, &f2);
    EXPECT_EQ(double7.m_Numero, yves.m_Numero);

    EXPECT_EQ(x2.m_Mari, nullptr);  // @F2@ est une famille
    EXPECT_EQ(x2.m_Femme, &zoe);
    EXPECT_EQ(x2.m_Enfants[0], nullptr);  // @I00@ n'est pas @I0@
    EXPECT_EQ(zoe.m_FamilleParents, &x2);

    // Des numéros tous différents pour des textes différents.
    const int numeros[] = {yves.m_Numero, paul.m_Numero, anne.m_Numero, bernard.m_Numero, zoe.m_Numero};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NE(numeros[i], 0) << i;
        for (int j = i + 1; j < 5; ++j) EXPECT_NE(numeros[i], numeros[j]) << i << ' ' << j;
    }
    EXPECT_EQ(yves.m_Numero, 7);  // le premier texte aux chiffres 7 garde ce numéro
}

// BAPM, le baptême des normes, est lu comme BAPT et CHR : plusieurs sont gardés.
TEST(LireGedcom, BaptemeBapm)
{
    const auto l = LireContenu(
        "0 HEAD\n0 @I1@ INDI\n1 BAPM\n2 DATE 13 MAR 1850\n2 PLAC Quimper\n"
        "1 BAPT\n2 DATE 14 MAR 1850\n1 BAPM\n2 DATE 15 MAR 1850\n0 TRLR\n");
    ASSERT_EQ(l->gedcom.m_NbIndividus, 1);
    ASSERT_EQ(l->gedcom.m_NbEvenements, 5);  // trois baptêmes, la naissance et le décès créés
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(l->Evenement(i).m_Type, EVT_BAPTEME) << i;
        EXPECT_EQ(l->Evenement(i).m_Date.m_Date, InstantDe(1850, 3, 13 + i)) << i;
        EXPECT_EQ(l->Evenement(i).m_Sujet, &l->Individu(0)) << i;
    }
    EXPECT_EQ(l->Evenement(0).m_Lieu, &l->Lieu(0));
    EXPECT_EQ(l->Individu(0).m_Bapteme, &l->Evenement(2));
}

// Le résumé est montré quand les tables sont remplies, avant les liens et les
// naissances et décès créés.
class RetourQuiObserve : public RetourEnregistreur {
public:
    const CGenealogie* g = nullptr;
    bool relieAuMessage = true;
    bool completeAuMessage = true;
    void Message(const std::string& titre, const std::string& texte, IconeMessage icone) override
    {
        relieAuMessage = g->m_unions[0].m_Mari != nullptr;
        completeAuMessage = g->m_individus[0].m_Deces != nullptr;
        RetourEnregistreur::Message(titre, texte, icone);
    }
};

TEST(LireGedcom, ResumeAvantLiens)
{
    CGenealogie& g = CReserveTables::Prendre();
    RetourQuiObserve retour;
    retour.g = &g;
    CFichierGedcom gedcom;
    gedcom.Lire(CheminFixtureGedcom("famille_lf.ged"), g.m_individus.get(), g.m_unions.get(), g.m_evenements.get(),
                g.m_lieux.get(), retour);
    ASSERT_EQ(retour.m_messages.size(), 1u);
    EXPECT_FALSE(retour.relieAuMessage);
    EXPECT_FALSE(retour.completeAuMessage);
    EXPECT_EQ(g.m_unions[0].m_Mari, &g.m_individus[0]);
    EXPECT_NE(g.m_individus[0].m_Deces, nullptr);
    CReserveTables::Rendre(g, gedcom);
}

// Fichiers refusés : absent, dossier, tube nommé, périphérique sans fin,
// fichier de plus de 512 Mo, lecture qui échoue en route (/proc/self/mem au
// début de l'espace d'adresses). Chaque lecture se fait dans un fils avec un
// délai : un tube ou /dev/zero lu sans fin fait échouer le test au lieu de le
// figer. Un seul message, la raison en français ; le lecteur oublie la lecture
// précédente (comptes à zéro) et ne touche pas aux tables.
TEST(LireGedcom, FichiersRefuses)
{
    const DossierTemporaire dossier;
    const std::string tube = dossier.Fichier("tube.ged");
    ASSERT_EQ(mkfifo(tube.c_str(), 0600), 0);
    const std::string enorme = dossier.Fichier("enorme.ged");
    {
        const int fd = open(enorme.c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(ftruncate(fd, TAILLE_FICHIER_MAX + 1), 0);  // creux : rien n'est écrit sur le disque
        close(fd);
    }
    const std::string pasOrdinaire =
        "Ce n'est pas un fichier ordinaire (tube, p\xE9riph\xE9rique ou prise r\xE9seau)";
    const struct {
        std::string chemin;
        std::string raison;
    } cas[] = {
        {CheminFixtureGedcom("absent/pas_de_fichier.ged"), "Fichier ou dossier introuvable"},
        {CheminFixtureGedcom(""), "C'est un dossier"},
        {tube, pasOrdinaire},
        {"/dev/zero", pasOrdinaire},
        {enorme, "Fichier trop volumineux (plus de 512 Mo)"},
        {"/proc/self/mem", "Erreur d'entr\xE9" "e-sortie"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.chemin);
        std::string obtenu;
        ASSERT_TRUE(AppelerDansUnFils(
            [&] {
                CLectureGedcom precedente(CheminFixtureGedcom("utf8_bom.ged"));
                CFichierGedcom gedcom = precedente.gedcom;
                CGenealogie& g = CReserveTables::Prendre();
                RetourEnregistreur retour;
                gedcom.Lire(c.chemin, g.m_individus.get(), g.m_unions.get(), g.m_evenements.get(),
                            g.m_lieux.get(), retour);
                std::string texte;
                for (const auto& m : retour.m_messages) texte += m.titre + " | " + m.texte + "\n";
                texte += std::to_string(gedcom.m_NbIndividus + gedcom.m_NbUnions + gedcom.m_NbEvenements +
                                        gedcom.m_NbLieux);
                texte += g.m_evenements[0].m_Type == EVT_INCONNU ? " tables intactes" : " tables touchees";
                texte += gedcom.m_Refus == retour.m_messages[0].texte ? " refus garde" : " refus perdu";
                return texte;
            },
            std::chrono::seconds(20), obtenu));
        EXPECT_EQ(obtenu, "Message | Impossible de lire le fichier " + c.chemin + " : " + c.raison +
                              "\n0 tables intactes refus garde");
    }
}

// Fichiers déclarés ANSEL et UTF-8 (avec marque d'ordre en tête), lus puis
// convertis : accents composés, profession et dix parties des lieux comprises.
TEST(LireGedcom, AnselEtUtf8Convertis)
{
    const CLectureGedcom ansel(CheminFixtureGedcom("ansel_accents.ged"));
    ASSERT_TRUE(ansel.gedcom.m_Ansel);
    ASSERT_TRUE(ansel.gedcom.m_Utf8);
    CIndividu* individus = ansel.g.m_individus.get();
    ConvertirTextes(individus, ansel.gedcom.m_NbIndividus, ansel.g.m_lieux.get(), ansel.gedcom.m_NbLieux, true);
    EXPECT_EQ(individus[0].m_Prenoms, "Fran\xE7ois ");
    EXPECT_EQ(individus[0].m_Nom, "L\xE9ger");
    EXPECT_EQ(individus[0].m_Profession, "Ma\xEDtre");  // aigu sur le i
    EXPECT_EQ(ansel.Lieu(0).m_Champs[0], "Besan\xE7on");

    const CLectureGedcom utf8(CheminFixtureGedcom("utf8_bom.ged"));
    ASSERT_TRUE(utf8.gedcom.m_Utf8);
    ASSERT_FALSE(utf8.gedcom.m_Ansel);
    individus = utf8.g.m_individus.get();
    ConvertirTextes(individus, utf8.gedcom.m_NbIndividus, utf8.g.m_lieux.get(), utf8.gedcom.m_NbLieux, true);
    EXPECT_EQ(individus[0].m_Prenoms, "Zo\xE9 ");
    EXPECT_EQ(individus[0].m_Nom, "Lukaszewicz");
    EXPECT_EQ(individus[0].m_Profession, "tr\xE9" "fileur");
    EXPECT_EQ(utf8.Lieu(0).m_Champs[0], "Saint-\xC9tienne");
    EXPECT_EQ(utf8.Lieu(0).m_Champs[6], "For\xEAt");
}

}  // namespace
