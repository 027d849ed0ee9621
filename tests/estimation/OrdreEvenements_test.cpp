/*
 * Tests the event ordering: ComparerEvenements orders two events by date and event type, and
 * TrierEvenements sorts an array of event pointers in place over a given count. Fixed pairs are
 * checked in both directions. Thousands of pseudo-random events are then sorted to check three
 * things: no exact date follows a non-exact one, the result is a permutation, and it matches
 * std::sort with the same comparator. A zero count must leave the array untouched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "estimation/OrdreEvenements.h"
#include "records/CEvenement.h"

namespace {

// Only type, date quality and instant are set; every other field keeps CEvenement's defaults.
CEvenement Evenement(int type, int qualite, Instant t)
{
    CEvenement e;
    e.m_Type = type;
    e.m_Date.m_Qualite = qualite;
    e.m_Date.m_Date = t;
    return e;
}

TEST(OrdreEvenements, ComparaisonDesCasTypes)
{
    const Instant jour = InstantDe(1850, 3, 9);
    // On one day, birth precedes union and union precedes death, while baptism and burial tie. A
    // death half a day earlier still precedes a birth, so time wins over type. An exact 1900 death
    // precedes an ABT 1850 birth. Two non-exact dates tie.
    struct Cas {
        CEvenement a, b;
        int signe;  // -1 : a avant b, 1 : b avant a, 0 : équivalents
    } cas[] = {
        {Evenement(EVT_DECES, DATE_LE, jour), Evenement(EVT_NAISSANCE, DATE_LE, jour), 1},
        {Evenement(EVT_NAISSANCE, DATE_LE, jour), Evenement(EVT_DECES, DATE_LE, jour), -1},
        {Evenement(EVT_UNION, DATE_LE, jour), Evenement(EVT_DECES, DATE_LE, jour), -1},
        {Evenement(EVT_UNION, DATE_LE, jour), Evenement(EVT_NAISSANCE, DATE_LE, jour), 1},
        {Evenement(EVT_BAPTEME, DATE_LE, jour), Evenement(EVT_SEPULTURE, DATE_LE, jour), 0},
        {Evenement(EVT_NAISSANCE, DATE_LE, jour), Evenement(EVT_NAISSANCE, DATE_LE, jour), 0},
        {Evenement(EVT_DECES, DATE_LE, jour), Evenement(EVT_NAISSANCE, DATE_LE, jour + MS_PAR_JOUR / 2), -1},
        {Evenement(EVT_DECES, DATE_LE, InstantDe(1900, 1, 1)), Evenement(EVT_NAISSANCE, DATE_ABT, jour), -1},
        {Evenement(EVT_NAISSANCE, DATE_BET, jour), Evenement(EVT_DECES, DATE_INCONNUE, 0), 0},
    };
    for (const Cas& c : cas) {
        const int r = ComparerEvenements(&c.a, &c.b);
        // The comparator may return any magnitude, so (r > 0) - (r < 0) reduces it to -1, 0 or 1,
        // and the swapped call must give the opposite sign.
        EXPECT_EQ((r > 0) - (r < 0), c.signe) << LibellesEvenement[c.a.m_Type] << " / " << LibellesEvenement[c.b.m_Type];
        const int inverse = ComparerEvenements(&c.b, &c.a);
        EXPECT_EQ((inverse > 0) - (inverse < 0), -c.signe);
    }
}

TEST(OrdreEvenements, TriMelangeDonneLesDatesExactesDansLOrdrePuisLesAutres)
{
    std::vector<CEvenement> evenements;
    std::mt19937 alea(7);
    for (int i = 0; i < 5000; ++i) {
        const int type = 1 + static_cast<int>(alea() % 5);
        const int qualite = static_cast<int>(alea() % 6);
        // Only five distinct years, so many events share a date.
        const Instant t = InstantDe(1800 + static_cast<int>(alea() % 5), 1, 1);
        evenements.push_back(Evenement(type, qualite, t));
    }
    std::vector<CEvenement*> ordre;
    for (CEvenement& e : evenements) ordre.push_back(&e);
    const std::size_t n = ordre.size();
    // A sentinel just past the count proves the sort writes only the first n slots.
    ordre.push_back(nullptr);  // au-delà du nombre trié : ne doit pas être touché
    TrierEvenements(ordre.data(), static_cast<int>(n));
    EXPECT_EQ(ordre[n], nullptr);

    // This flag turns true at the first non-exact date, and any exact date after it fails. Exact
    // neighbours must be in comparator order, but non-exact dates are not compared with each
    // other.
    bool finDesExactes = false;
    for (std::size_t i = 0; i < n; ++i) {
        const bool exacte = ordre[i]->m_Date.m_Qualite == DATE_LE;
        if (!exacte) finDesExactes = true;
        ASSERT_FALSE(exacte && finDesExactes) << "date exacte après une date non exacte en " << i;
        if (i > 0 && exacte) ASSERT_LE(ComparerEvenements(ordre[i - 1], ordre[i]), 0) << i;
    }
    std::vector<CEvenement*> tries(ordre.begin(), ordre.begin() + static_cast<long>(n));
    std::sort(tries.begin(), tries.end());
    // The n pointers address n distinct events, so sorted addresses with no adjacent duplicates
    // show each event appears exactly once.
    EXPECT_TRUE(std::adjacent_find(tries.begin(), tries.end()) == tries.end());  // une permutation
}

// Les événements équivalents (même jour et même nature, ou dates non exactes)
// restent rangés comme les range un tri des pointeurs sur ComparerEvenements :
// l'ordre de lecture du film et de la chronologie ne dépend pas de la façon de trier.
TEST(OrdreEvenements, EquivalentsRangesCommeParLeTriDesPointeurs)
{
    std::vector<CEvenement> evenements;
    std::mt19937 alea(11);
    for (int i = 0; i < 20000; ++i) {
        const int type = 1 + static_cast<int>(alea() % 5);
        // About three quarters of the dates are exact, spread over three years, which leaves many
        // equivalent events. The shuffle below makes the input order arbitrary.
        const int qualite = alea() % 4 == 0 ? static_cast<int>(alea() % 6) : DATE_LE;
        evenements.push_back(Evenement(type, qualite, InstantDe(1800 + static_cast<int>(alea() % 3), 1, 1)));
    }
    std::vector<CEvenement*> ordre;
    for (CEvenement& e : evenements) ordre.push_back(&e);
    std::shuffle(ordre.begin(), ordre.end(), alea);
    std::vector<CEvenement*> reference = ordre;
    std::sort(reference.begin(), reference.end(),
              [](const CEvenement* a, const CEvenement* b) { return ComparerEvenements(a, b) < 0; });
    TrierEvenements(ordre.data(), static_cast<int>(ordre.size()));
    // The whole sequence must equal std::sort's result on the same shuffled input, equivalents
    // included.
    EXPECT_TRUE(ordre == reference);
}

TEST(OrdreEvenements, IndexVideInchange)
{
    CEvenement e;
    CEvenement* ordre[1] = {&e};
    // With a count of zero, the one slot must keep its pointer.
    TrierEvenements(ordre, 0);
    EXPECT_EQ(ordre[0], &e);
}

}  // namespace
