// Tables réservées : emplacements construits à la demande, par paquets, jamais
// au-delà de la capacité ; adresses fixes ; chaque emplacement construit est
// détruit une fois.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "records/CGenealogie.h"
#include "records/TableEnregistrements.h"

namespace {

// Compte les constructions et destructions ; l'état par défaut se voit.
struct CCompte {
    // These counters are shared by every test; the fixture's SetUp zeroes them so each test counts
    // only its own constructions and destructions.
    static inline int construits = 0;
    static inline int detruits = 0;
    // The non-default values 7 and the text show that a slot was really constructed, not just
    // allocated.
    int valeur = 7;
    std::string texte = "d\xE9" "faut";
    CCompte() { ++construits; }
    ~CCompte() { ++detruits; }
};

class TableEnregistrementsTest : public ::testing::Test {
protected:
    void SetUp() override { CCompte::construits = CCompte::detruits = 0; }
};

// Expected counts are written as multiples of the table's batch size, so they hold whatever value
// TAILLE_PAQUET has.
constexpr int PAQUET = CTableEnregistrements<CCompte>::TAILLE_PAQUET;

TEST_F(TableEnregistrementsTest, ReserverNeConstruitRien)
{
    // Constructing with a capacity reserves storage, since get() is non-null, yet constructs no
    // element.
    CTableEnregistrements<CCompte> table(10 * PAQUET);
    EXPECT_EQ(table.Capacite(), 10 * PAQUET);
    EXPECT_EQ(table.NbConstruits(), 0);
    EXPECT_EQ(CCompte::construits, 0);
    EXPECT_NE(table.get(), nullptr);
}

struct CasPreparer {
    const char* nom;
    int capacite;
    int demande;
    int attendus;  // emplacements construits après la demande
};

class PreparerTest : public TableEnregistrementsTest, public ::testing::WithParamInterface<CasPreparer> {};

TEST_P(PreparerTest, ConstruitParPaquetsSansDepasserLaCapacite)
{
    const CasPreparer& c = GetParam();
    {
        CTableEnregistrements<CCompte> table(c.capacite);
        table.Preparer(c.demande);
        EXPECT_EQ(table.NbConstruits(), c.attendus);
        EXPECT_EQ(CCompte::construits, c.attendus);
        for (int i = 0; i < table.NbConstruits(); ++i) {
            ASSERT_EQ(table[i].valeur, 7) << i;
            ASSERT_EQ(table[i].texte, "d\xE9" "faut") << i;
        }
    }
    EXPECT_EQ(CCompte::detruits, c.attendus);
}

// Worked cases: a demand of 1 or of PAQUET builds one full batch, and PAQUET + 1 builds two. With
// capacity 3, demands of 1 or 4 both stop at 3. With capacity PAQUET + 5, a demand of PAQUET + 1
// clips the second batch to PAQUET + 5. Capacity 0 builds nothing.
INSTANTIATE_TEST_SUITE_P(
    Cas, PreparerTest,
    ::testing::Values(CasPreparer{"rien", 5 * PAQUET, 0, 0}, CasPreparer{"un", 5 * PAQUET, 1, PAQUET},
                      CasPreparer{"paquet_juste", 5 * PAQUET, PAQUET, PAQUET},
                      CasPreparer{"paquet_plus_un", 5 * PAQUET, PAQUET + 1, 2 * PAQUET},
                      CasPreparer{"petite_capacite", 3, 1, 3}, CasPreparer{"capacite_juste", 3, 3, 3},
                      CasPreparer{"au_dela_de_la_capacite", 3, 4, 3},
                      CasPreparer{"fin_de_capacite", PAQUET + 5, PAQUET + 1, PAQUET + 5},
                      CasPreparer{"capacite_nulle", 0, 1, 0}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(TableEnregistrementsTest, LesAdressesNeChangentPasQuandLaTableGrandit)
{
    CTableEnregistrements<CCompte> table(4 * PAQUET);
    table.Preparer(1);
    CCompte* premier = &table[0];
    premier->valeur = 42;
    table.Preparer(3 * PAQUET + 1);
    EXPECT_EQ(&table[0], premier);
    EXPECT_EQ(table[0].valeur, 42);
    EXPECT_EQ(table[3 * PAQUET].valeur, 7);
    // Une demande plus petite ne défait rien.
    table.Preparer(2);
    EXPECT_EQ(table.NbConstruits(), 4 * PAQUET);
}

TEST_F(TableEnregistrementsTest, DeplacerTransmetLesEmplacementsSansLesRefaire)
{
    CTableEnregistrements<CCompte> source(2 * PAQUET);
    source.Preparer(1);
    source[0].valeur = 3;
    CCompte* adresse = &source[0];
    // Moving hands the storage and its constructed slots to cible. The source is left with a null
    // pointer and zero slots, and the construction count stays at PAQUET.
    CTableEnregistrements<CCompte> cible = std::move(source);
    EXPECT_EQ(source.get(), nullptr);
    EXPECT_EQ(source.NbConstruits(), 0);
    EXPECT_EQ(&cible[0], adresse);
    EXPECT_EQ(cible[0].valeur, 3);
    EXPECT_EQ(CCompte::construits, PAQUET);
    // Assigning a new table destroys the PAQUET slots cible held. After reset the count reaches
    // PAQUET + 1, which shows the table built with (1, 1) held one constructed slot.
    cible = CTableEnregistrements<CCompte>(1, 1);
    EXPECT_EQ(CCompte::detruits, PAQUET);
    cible.reset();
    EXPECT_EQ(cible.get(), nullptr);
    EXPECT_EQ(CCompte::detruits, PAQUET + 1);
}

// L'index des événements suit la table des événements : l'entrée i désigne
// l'événement i pour chaque entrée construite.
TEST(GenealogieReservee, LIndexDesigneLesEvenementsPrepares)
{
    CGenealogie g;
    // Reserver allocates, as EstAllouee shows, but constructs nothing in any table.
    g.Reserver();
    EXPECT_TRUE(g.EstAllouee());
    EXPECT_EQ(g.m_evenements.NbConstruits(), 0);
    EXPECT_EQ(g.m_ordreEvenements.NbConstruits(), 0);
    // PreparerEvenements grows the events and their index together, and only those two tables;
    // individuals and places stay at zero.
    g.PreparerEvenements(PAQUET + 2);
    ASSERT_EQ(g.m_ordreEvenements.NbConstruits(), g.m_evenements.NbConstruits());
    for (int i = 0; i < g.m_ordreEvenements.NbConstruits(); ++i) ASSERT_EQ(g.m_ordreEvenements[i], &g.m_evenements[i]);
    EXPECT_EQ(g.m_individus.NbConstruits(), 0);
    EXPECT_EQ(g.m_lieux.NbConstruits(), 0);
}

TEST(GenealogieReservee, AllouerConstruitToutesLesCapacites)
{
    CGenealogie g;
    g.Allouer();
    EXPECT_EQ(g.m_individus.NbConstruits(), NB_INDIVIDUS_MAX);
    EXPECT_EQ(g.m_unions.NbConstruits(), NB_UNIONS_MAX);
    EXPECT_EQ(g.m_evenements.NbConstruits(), NB_EVENEMENTS_MAX);
    EXPECT_EQ(g.m_lieux.NbConstruits(), NB_LIEUX_MAX);
    EXPECT_EQ(g.m_ordreEvenements[NB_EVENEMENTS_MAX - 1], &g.m_evenements[NB_EVENEMENTS_MAX - 1]);
}

}  // namespace
