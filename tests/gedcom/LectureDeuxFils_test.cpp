// Lecture sur deux fils (lignes découpées et dates lues d'avance sur un second
// fil) : mêmes enregistrements, mêmes liens, même résumé « Données lues »
// (capacités dépassées comprises) que la lecture sur un seul fil, quels que
// soient les fins de ligne et l'endroit où tombent les coupures entre morceaux.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "LectureGedcom.h"
#include "gedcom/PreparationLignes.h"
#include "support/DossierTemporaire.h"

namespace {

struct CLecture {
    std::string messages;
    std::string empreinte;
};

CLecture Lire(const std::string& chemin, ModeFils mode)
{
    CGenealogie g;
    g.Reserver();
    CFichierGedcom gedcom;
    gedcom.m_ModeFils = mode;
    RetourEnregistreur retour;
    gedcom.Lire(chemin, g, retour);
    CLecture lu;
    for (const auto& m : retour.m_messages) lu.messages += m.titre + "|" + m.texte + "\n";
    lu.empreinte = Empreinte(g, gedcom);
    return lu;
}

void ComparerLesDeuxChemins(const std::string& chemin)
{
    const CLecture unSeul = Lire(chemin, ModeFils::UnSeul);
    ASSERT_FALSE(unSeul.messages.empty());
    // Toutes les lignes préparées par le second fil, puis le partage ordinaire
    // où la lecture découpe elle-même les morceaux qu'il n'a pas commencés.
    for (const ModeFils mode : {ModeFils::DeuxToutPrepare, ModeFils::Deux}) {
        const CLecture deux = Lire(chemin, mode);
        EXPECT_EQ(deux.messages, unSeul.messages);
        EXPECT_EQ(deux.empreinte, unSeul.empreinte);
    }
}

constexpr std::size_t MORCEAU = CPreparationLignes::TAILLE_MORCEAU;

// Des individus et des familles aux dates et aux lieux variés, jusqu'à
// dépasser la taille donnée ; « fin » termine chaque ligne.
std::string Enregistrements(std::size_t taille, const std::string& fin, int premier = 1)
{
    static const char* const dates[] = {"12 MAR 1850", "ABT 1790",        "BET 1800 AND 1810", "BEF 1700",
                                        "AFT 1901",    "@#DFRENCH R@ 18 BRUM 8", "MAR 1850", "(inconnue)",
                                        "",            "EST 1850",        "31 APR 1850",       "1750/51"};
    static const char* const lieux[] = {"Quimper, 29232, Finist\xC3\xA8re", "Quimper ,29232,Finist\xC3\xA8re ", "",
                                        "Lyon", " Brest , , 29019"};
    std::string c;
    for (int i = premier; c.size() < taille; ++i) {
        c += "0 @I" + std::to_string(i) + "@ INDI" + fin;
        c += "1 NAME Jean" + std::to_string(i % 13) + " /Le Goff/" + fin;
        c += "1 SEX " + std::string(i % 3 ? "M" : "F") + fin;
        c += "1 BIRT" + fin + "2 DATE " + dates[i % 12] + fin + "2 PLAC " + lieux[i % 5] + fin;
        if (i % 4 == 0) c += "1 OCCU cultivateur" + fin + "2 DATE 1880" + fin;
        if (i % 5 == 0) c += "1 CHR" + fin + "2 DATE " + dates[(i + 3) % 12] + fin + "2 SOUR @S1@" + fin;
        c += "1 FAMS @F" + std::to_string(i / 2) + "@" + fin + "1 FAMC @F" + std::to_string(i / 7) + "@" + fin;
        if (i % 2 == 0) {
            c += "0 @F" + std::to_string(i / 2) + "@ FAM" + fin + "1 HUSB @I" + std::to_string(i - 1) + "@" + fin;
            c += "1 WIFE @I" + std::to_string(i) + "@" + fin + "1 CHIL @I" + std::to_string(3 * i) + "@" + fin;
            c += "1 MARR" + fin + "2 DATE " + dates[(i + 5) % 12] + fin + "2 PLAC " + lieux[(i + 1) % 5] + fin;
        }
    }
    return c;
}

// Un morceau finit au premier LF situé à la taille visée ou plus loin de son
// début. Le texte est complété de lignes jusqu'à ce qu'une coupure tombe
// exactement à sa fin : ce qu'on lui ajoute ouvre le morceau suivant.
std::string JusquaCoupure(std::string texte, const std::string& fin)
{
    std::size_t debut = 0;
    while (texte.size() - debut > MORCEAU) {
        const std::size_t saut = texte.find('\n', debut + MORCEAU);
        if (saut == std::string::npos) break;
        debut = saut + 1;
    }
    while (texte.size() <= debut + MORCEAU) texte += "1 NOTE remplissage" + fin;
    return texte;
}

struct CasDeuxFils {
    const char* nom;
    std::function<std::string()> contenu;  // le fichier, ou vide pour une fixture
    const char* fixture;
};

class LectureDeuxFils : public ::testing::TestWithParam<CasDeuxFils> {};

TEST_P(LectureDeuxFils, MemeLectureQueSurUnFil)
{
    const CasDeuxFils& c = GetParam();
    if (c.fixture != nullptr) {
        ComparerLesDeuxChemins(CheminFixtureGedcom(c.fixture));
        return;
    }
    const DossierTemporaire dossier;
    ComparerLesDeuxChemins(dossier.Ecrire("essai.ged", c.contenu()));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LectureDeuxFils,
    ::testing::Values(
        CasDeuxFils{"famille_lf", nullptr, "famille_lf.ged"}, CasDeuxFils{"famille_cr", nullptr, "famille_cr.ged"},
        CasDeuxFils{"sans_entete_indente", nullptr, "sans_entete_indente.ged"},
        CasDeuxFils{"ansel", nullptr, "ansel_accents.ged"}, CasDeuxFils{"utf8_bom", nullptr, "utf8_bom.ged"},
        CasDeuxFils{"vide", [] { return std::string(); }, nullptr},
        // Plusieurs morceaux, avec chaque sorte de fin de ligne.
        CasDeuxFils{"lf", [] { return "0 HEAD\n1 CHAR UTF-8\n" + Enregistrements(5 * MORCEAU, "\n"); }, nullptr},
        CasDeuxFils{"cr_lf", [] { return "0 HEAD\r\n" + Enregistrements(5 * MORCEAU, "\r\n"); }, nullptr},
        // Un texte aux seules fins CR n'a pas de coupure ; suivi de lignes LF, il en a.
        CasDeuxFils{"cr_puis_lf",
                    [] { return "0 HEAD\r" + Enregistrements(2 * MORCEAU, "\r") + Enregistrements(3 * MORCEAU, "\n", 90000); },
                    nullptr},
        // Juste après une coupure : une marque d'ordre UTF-8 (qui n'est pas en
        // tête du texte), une ligne du jeu de caractères, des lignes vides, une
        // ligne de niveau 2 hors de tout événement, un CR seul.
        CasDeuxFils{"apres_les_coupures",
                    [] {
                        std::string c = JusquaCoupure(
                            "\xEF\xBB\xBF" "0 HEAD\n" + Enregistrements(1000, "\n") + "0 @I400000@ INDI\n", "\n");
                        // Sans chiffre en tête, la ligne est de niveau 0 et clôt l'individu
                        // ouvert avant la coupure : elle ne lui donne pas de nom.
                        c += "\xEF\xBB\xBF" "1 NAME Marque /Ordre/\n1 BIRT\n2 DATE 1850\n";
                        c = JusquaCoupure(c, "\n") + "1 CHAR ANSEL\n" + Enregistrements(2000, "\n", 70000);
                        c = JusquaCoupure(c, "\n") + "\n\n   \n2 DATE 1850\n2 PLAC Perdu\n";
                        c = JusquaCoupure(c, "\n") + "\r1 BIRT\r\n2 DATE 1 JAN 1900\n";
                        return c + Enregistrements(MORCEAU, "\n", 80000);
                    },
                    nullptr},
        // Des tables pleines : les mêmes lignes « Capacité dépassée ».
        CasDeuxFils{"capacites_depassees",
                    [] {
                        std::string c = "0 HEAD\n";
                        for (int i = 1; i <= NB_INDIVIDUS_MAX + 5; ++i)
                            c += "0 @I" + std::to_string(i) + "@ INDI\n1 BIRT\n2 DATE " + std::to_string(1700 + i % 200) +
                                 "\n2 PLAC Lieu " + std::to_string(i % (NB_LIEUX_MAX + 9)) + "\n";
                        return c;
                    },
                    nullptr}),
    [](const auto& info) { return std::string(info.param.nom); });

// Les fichiers du générateur de généalogies synthétiques, tels que les bancs
// les mesurent (en plus petit), avec et sans boucle de parenté.
TEST(LectureDeuxFilsGenerateur, MemeLectureQueSurUnFil)
{
    const DossierTemporaire dossier;
    for (const std::string arguments : {"3000 --graine 3", "2500 --graine 11 --familles 1400 --boucle"}) {
        SCOPED_TRACE(arguments);
        const std::string chemin = dossier.Fichier("genere.ged");
        const std::string commande = "python3 " KAVREL_OUTILS "/generer_gedcom.py " + arguments + " -o " + chemin;
        ASSERT_EQ(std::system(commande.c_str()), 0) << commande;
        ComparerLesDeuxChemins(chemin);
    }
}

}  // namespace
