// Lecture dans des tables réservées (emplacements construits à mesure) : mêmes
// enregistrements, mêmes liens et même résumé qu'avec des tables construites
// en entier, capacités dépassées comprises ; un petit fichier ne construit
// qu'un paquet d'emplacements par table.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "LectureGedcom.h"

namespace {

struct CasTables {
    const char* nom;
    std::function<std::string()> contenu;  // le fichier, ou vide pour une fixture
    const char* fixture;
};

// Each individual has a birth placed in "Lieu 0" to "Lieu 6" (i % 7), so the place table stays
// small while the individual table is filled, or exceeded by two in the individus_au_dela case.
std::string Individus(int n)
{
    std::string c;
    for (int i = 1; i <= n; ++i) c += "0 @I" + std::to_string(i) + "@ INDI\n1 BIRT\n2 PLAC Lieu " + std::to_string(i % 7) + "\n";
    return c;
}

std::string Familles(int n)
{
    std::string c;
    for (int i = 1; i <= n; ++i) c += "0 @F" + std::to_string(i) + "@ FAM\n1 MARR\n2 DATE 1850\n";
    return c;
}

// One individual with n baptisms and a birth gives n + 1 events, so Baptemes(NB_EVENEMENTS_MAX) is
// one over capacity; the family and second individual come after the overflow, so reading past it
// is compared too.
std::string Baptemes(int n)
{
    std::string c = "0 @I1@ INDI\n";
    for (int i = 0; i < n; ++i) c += "1 BAPT\n";
    return c + "1 BIRT\n2 DATE 1850\n0 @F1@ FAM\n1 HUSB @I1@\n0 @I2@ INDI\n";
}

// Every baptism gets its own place "Lieu k", so Lieux(NB_LIEUX_MAX + 3) passes the place table's
// capacity by three.
std::string Lieux(int n)
{
    std::string c = "0 @I1@ INDI\n";
    for (int k = 0; k < n; ++k) c += "1 BAPT\n2 PLAC Lieu " + std::to_string(k) + "\n";
    return c;
}

class TablesReservees : public ::testing::TestWithParam<CasTables> {};

TEST_P(TablesReservees, MemeLectureQuAvecDesTablesConstruites)
{
    const CasTables& c = GetParam();
    // A non-null fixture is read from the fixture folder; otherwise contenu() builds the file,
    // which is written to a temporary path and removed at the end of the test.
    const std::string chemin = c.fixture != nullptr ? CheminFixtureGedcom(c.fixture) : EcrireGedcomTemporaire(c.contenu());

    // Reference reading into fully built tables, against which the reserved reading is compared.
    const CLectureGedcom pleine(chemin);

    CGenealogie reservee;
    // Reserver comes before Lire so that slots are built only as records arrive.
    reservee.Reserver();
    CFichierGedcom gedcom;
    RetourEnregistreur retour;
    gedcom.Lire(chemin, reservee, retour);

    // Messages must match in count and in order, title and text alike, not just as a set.
    ASSERT_EQ(retour.m_messages.size(), pleine.retour.m_messages.size());
    for (std::size_t i = 0; i < retour.m_messages.size(); ++i) {
        EXPECT_EQ(retour.m_messages[i].titre, pleine.retour.m_messages[i].titre);
        EXPECT_EQ(retour.m_messages[i].texte, pleine.retour.m_messages[i].texte);
    }
    // The fingerprints of both readings must be equal, covering records, links and summary.
    EXPECT_EQ(Empreinte(reservee, gedcom), Empreinte(pleine.g, pleine.gedcom));

    // Rien n'est construit au-delà de la capacité, et tout emplacement utilisé l'est.
    EXPECT_GE(reservee.m_individus.NbConstruits(), gedcom.m_NbIndividus);
    EXPECT_GE(reservee.m_unions.NbConstruits(), gedcom.m_NbUnions);
    EXPECT_GE(reservee.m_evenements.NbConstruits(), gedcom.m_NbEvenements);
    EXPECT_GE(reservee.m_lieux.NbConstruits(), gedcom.m_NbLieux);
    EXPECT_LE(reservee.m_individus.NbConstruits(), NB_INDIVIDUS_MAX);
    EXPECT_LE(reservee.m_unions.NbConstruits(), NB_UNIONS_MAX);
    EXPECT_LE(reservee.m_evenements.NbConstruits(), NB_EVENEMENTS_MAX);
    EXPECT_LE(reservee.m_lieux.NbConstruits(), NB_LIEUX_MAX);
    // The first m_NbEvenements entries of the event order must still point at the events in their
    // table order.
    for (int i = 0; i < gedcom.m_NbEvenements; ++i)
        ASSERT_EQ(reservee.m_ordreEvenements[i], &reservee.m_evenements[i]) << i;

    if (c.fixture == nullptr) {
        std::error_code erreur;
        // The error_code overloads of remove never throw; a missing file or a folder that still
        // has entries only sets erreur.
        std::filesystem::remove(chemin, erreur);
        std::filesystem::remove(std::filesystem::path(chemin).parent_path(), erreur);  // seulement s'il est vide
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, TablesReservees,
    ::testing::Values(CasTables{"famille_lf", nullptr, "famille_lf.ged"},
                      CasTables{"famille_cr", nullptr, "famille_cr.ged"},
                      CasTables{"sans_entete_indente", nullptr, "sans_entete_indente.ged"},
                      CasTables{"ansel", nullptr, "ansel_accents.ged"}, CasTables{"utf8", nullptr, "utf8_bom.ged"},
                      CasTables{"vide", [] { return std::string(); }, nullptr},
                      CasTables{"individus_pleins", [] { return Individus(NB_INDIVIDUS_MAX); }, nullptr},
                      CasTables{"individus_au_dela", [] { return Individus(NB_INDIVIDUS_MAX + 2); }, nullptr},
                      CasTables{"familles_au_dela", [] { return Familles(NB_UNIONS_MAX + 1); }, nullptr},
                      CasTables{"evenements_au_dela", [] { return Baptemes(NB_EVENEMENTS_MAX); }, nullptr},
                      CasTables{"lieux_au_dela", [] { return Lieux(NB_LIEUX_MAX + 3); }, nullptr}),
    [](const auto& info) { return std::string(info.param.nom); });

// La mémoire d'un petit fichier suit sa taille : un paquet par table au plus.
TEST(TablesReserveesPetitFichier, UnPaquetParTable)
{
    CGenealogie g;
    g.Reserver();
    CFichierGedcom gedcom;
    RetourEnregistreur retour;
    gedcom.Lire(CheminFixtureGedcom("famille_lf.ged"), g, retour);
    ASSERT_GT(gedcom.m_NbIndividus, 0);
    ASSERT_GT(gedcom.m_NbLieux, 0);
    // The packet size is taken from the individual table, and every table, the event order
    // included, is expected to build exactly one such packet for this small fixture.
    constexpr int PAQUET = CTableEnregistrements<CIndividu>::TAILLE_PAQUET;
    EXPECT_EQ(g.m_individus.NbConstruits(), PAQUET);
    EXPECT_EQ(g.m_unions.NbConstruits(), PAQUET);
    EXPECT_EQ(g.m_evenements.NbConstruits(), PAQUET);
    EXPECT_EQ(g.m_ordreEvenements.NbConstruits(), PAQUET);
    EXPECT_EQ(g.m_lieux.NbConstruits(), PAQUET);
}

}  // namespace
