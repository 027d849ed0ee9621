/*
 * Tests the day-number calendar and the CDate operations: shifting by years, months and days,
 * equality, combining two dates, fixing or estimating a date, and formatting it as text. Exacte
 * builds an exact date, and Qualifiee fills every field directly, including fields the quality
 * does not use. Each test then shows which fields an operation reads and which ones it resets.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "records/CDate.h"

namespace {

// Only m_Date and the DATE_LE quality are set; the min and max bounds keep their CDate defaults.
CDate Exacte(int a, int m, int j)
{
    CDate d;
    d.m_Qualite = DATE_LE;
    d.m_Date = InstantDe(a, m, j);
    return d;
}

// All three instants are written as given. This lets the tests put odd values in fields the
// quality ignores, such as m_Date in a BET date.
CDate Qualifiee(int qualite, Instant min, Instant date, Instant max)
{
    CDate d;
    d.m_Qualite = qualite;
    d.m_DateMin = min;
    d.m_Date = date;
    d.m_DateMax = max;
    return d;
}

TEST(Calendrier, ChaqueJourDeMoinsMilleATroisMilleFaitLAllerRetour)
{
    // Starting one below 1 January -1000 makes the first check require exactly that day. After
    // that, each valid day must be numbered one more than the previous one, so any gap or repeat
    // at a month end, leap day or year zero fails at once, and so does a bad round trip.
    std::int64_t precedent = JoursDepuisCivil(-1000, 1, 1) - 1;
    for (std::int64_t a = -1000; a <= 3000; ++a)
        for (int m = 1; m <= 12; ++m)
            for (int j = 1; j <= JoursDansMois(a, m); ++j) {
                const std::int64_t z = JoursDepuisCivil(a, m, j);
                ASSERT_EQ(z, precedent + 1) << a << '-' << m << '-' << j;
                const JourCivil c = CivilDepuisJours(z);
                ASSERT_EQ(c.annee, a);
                ASSERT_EQ(c.mois, m);
                ASSERT_EQ(c.jour, j);
                precedent = z;
            }
}

TEST(Calendrier, InstantInconnuEstLePremierJanvierDeLAnZero)
{
    // INSTANT_INCONNU falls on 1 January of year zero, which is why unknown dates print as
    // 01/01/0000.
    const JourCivil c = JourDe(INSTANT_INCONNU);
    EXPECT_EQ(c.annee, 0);
    EXPECT_EQ(c.mois, 1);
    EXPECT_EQ(c.jour, 1);
    // Adding half a day to midnight of 9 March stays on the 9th, so JourDe drops the time of day.
    // JourDe(-1) being in 1969 shows that negative instants round down to an earlier day.
    EXPECT_EQ(JourDe(InstantDe(1850, 3, 9) + MS_PAR_JOUR / 2).jour, 9);  // midi reste le même jour
    EXPECT_EQ(JourDe(-1).annee, 1969);
}

// The start date is a-m-j, the shift is da years, dm months and dj days, and the expected result
// is ra-rm-rj.
struct CasDecalage {
    int a, m, j, da, dm, dj, ra, rm, rj;
};

void PrintTo(const CasDecalage& c, std::ostream* os)
{
    *os << c.a << '-' << c.m << '-' << c.j << " + (" << c.da << ", " << c.dm << ", " << c.dj << ')';
}

class Decalage : public ::testing::TestWithParam<CasDecalage> {};

TEST_P(Decalage, SuitLeCalendrier)
{
    const CasDecalage& c = GetParam();
    // Retrancher with the negated shift must land on the same day as Ajouter, so one table covers
    // both directions.
    EXPECT_EQ(Exacte(c.a, c.m, c.j).Ajouter(c.da, c.dm, c.dj).m_Date, InstantDe(c.ra, c.rm, c.rj));
    EXPECT_EQ(Exacte(c.a, c.m, c.j).Retrancher(-c.da, -c.dm, -c.dj).m_Date, InstantDe(c.ra, c.rm, c.rj));
}

// 31 January 1850 plus one month clamps to 28 February because 1850 is not a leap year. 29
// February 1848 plus one year gives 28 February 1849. Minus 7 months from July 1900 and minus 13
// months from January 1850 both cross into an earlier year.
INSTANTIATE_TEST_SUITE_P(Cas, Decalage,
                         ::testing::Values(CasDecalage{1850, 1, 31, 0, 1, 0, 1850, 2, 28},
                                           CasDecalage{1848, 2, 29, 1, 0, 0, 1849, 2, 28},
                                           CasDecalage{1850, 3, 31, 0, -1, 0, 1850, 2, 28},
                                           CasDecalage{1900, 7, 31, 0, -7, 0, 1899, 12, 31},
                                           CasDecalage{1900, 5, 1, -65, 0, 0, 1835, 5, 1},
                                           CasDecalage{1899, 12, 31, 0, 0, 1, 1900, 1, 1},
                                           CasDecalage{1850, 1, 15, 0, -13, 0, 1848, 12, 15}));

TEST(CDate, DecalageSelonLaQualiteEtSansDrapeaux)
{
    // The 7 in m_Date means nothing for a BET date. The shift moves both bounds by one year,
    // resets m_Date to INSTANT_INCONNU, and clears the estimated and incoherent flags.
    CDate entre = Qualifiee(DATE_BET, InstantDe(1850, 1, 1), 7, InstantDe(1860, 1, 1));
    entre.m_Estimee = true;
    entre.m_Coherente = false;
    const CDate r = entre.Ajouter(1, 0, 0);
    EXPECT_EQ(r.m_Qualite, DATE_BET);
    EXPECT_EQ(r.m_DateMin, InstantDe(1851, 1, 1));
    EXPECT_EQ(r.m_DateMax, InstantDe(1861, 1, 1));
    EXPECT_EQ(r.m_Date, INSTANT_INCONNU);
    EXPECT_FALSE(r.m_Estimee);
    EXPECT_TRUE(r.m_Coherente);

    // A BEF date uses only its max, so the min of 1 and the date of 2 are ignored. 1 June minus
    // one month gives 1 May.
    const CDate avant = Qualifiee(DATE_BEF, 1, 2, InstantDe(1850, 6, 1)).Retrancher(0, 1, 0);
    EXPECT_EQ(avant.m_DateMax, InstantDe(1850, 5, 1));
    EXPECT_EQ(avant.m_Date, INSTANT_INCONNU);
    EXPECT_EQ(CDate().Ajouter(5, 0, 0).m_Qualite, DATE_INCONNUE);
}

TEST(CDate, Egalite)
{
    // Equality compares only the fields each quality uses: nothing for an unknown date, the min
    // for AFT, min and max for BET, the max for BEF. Different qualities are never equal.
    EXPECT_TRUE(CDate() == Qualifiee(DATE_INCONNUE, 1, 2, 3));
    EXPECT_FALSE(Qualifiee(DATE_AFT, 1, 5, 9) == Qualifiee(DATE_AFT, 2, 5, 9));
    EXPECT_TRUE(Qualifiee(DATE_AFT, 1, 5, 9) == Qualifiee(DATE_AFT, 1, 6, 8));
    EXPECT_FALSE(Qualifiee(DATE_LE, 1, 5, 9) == Qualifiee(DATE_ABT, 1, 5, 9));
    EXPECT_TRUE(Qualifiee(DATE_BET, 1, 5, 9) == Qualifiee(DATE_BET, 1, 0, 9));
    EXPECT_FALSE(Qualifiee(DATE_BEF, 1, 5, 9) == Qualifiee(DATE_BEF, 1, 5, 8));
}

TEST(CDate, PlusTard)
{
    const CDate a = Exacte(1850, 1, 1), b = Exacte(1860, 1, 1);
    CDate r = CDate::PlusTard(a, b);
    EXPECT_EQ(r.m_Qualite, DATE_LE);
    EXPECT_EQ(r.m_Date, b.m_Date);

    // AFT 1855 combined with exact 1860 stays AFT with its min raised to 1860. Combined with 1850,
    // it keeps its min of 1855.
    const CDate apres = Qualifiee(DATE_AFT, InstantDe(1855, 1, 1), 0, 0);
    r = CDate::PlusTard(b, apres);
    EXPECT_EQ(r.m_Qualite, DATE_AFT);
    EXPECT_EQ(r.m_DateMin, b.m_Date);
    EXPECT_EQ(r.m_Date, 0);
    r = CDate::PlusTard(a, apres);
    EXPECT_EQ(r.m_Qualite, DATE_AFT);
    EXPECT_EQ(r.m_DateMin, apres.m_DateMin);

    CDate vers = Qualifiee(DATE_ABT, 0, InstantDe(1900, 1, 1), 0);
    vers.m_Estimee = true;
    // An unknown date, BEF 1700 and even the estimated ABT 1900 all lose to the exact 1850. When
    // vers comes first, it wins over the unknown date and over itself and keeps its flag, but the
    // BEF case is not checked.
    for (const CDate& autre : {CDate(), Qualifiee(DATE_BEF, 0, 0, InstantDe(1700, 1, 1)), vers}) {
        const CDate x = CDate::PlusTard(autre, a);
        EXPECT_TRUE(x == a);
        const CDate y = CDate::PlusTard(vers, autre);
        if (autre.m_Qualite != DATE_BEF) {
            EXPECT_TRUE(y == vers);
            EXPECT_TRUE(y.m_Estimee);
        }
    }
    EXPECT_TRUE(CDate::PlusTard(CDate(), CDate()) == CDate());
}

TEST(CDate, PlusTot)
{
    const CDate a = Exacte(1850, 1, 1), b = Exacte(1860, 1, 1);
    CDate r = CDate::PlusTot(b, a);
    EXPECT_EQ(r.m_Qualite, DATE_LE);
    EXPECT_EQ(r.m_Date, a.m_Date);
    const CDate avant = Qualifiee(DATE_BEF, 0, 0, InstantDe(1855, 1, 1));
    // BEF 1855 against exact 1850 keeps BEF and lowers the max to 1850. AFT 1700 against exact
    // 1860 yields the exact date in either order.
    r = CDate::PlusTot(a, avant);
    EXPECT_EQ(r.m_Qualite, DATE_BEF);
    EXPECT_EQ(r.m_DateMax, a.m_Date);
    EXPECT_EQ(r.m_Date, 0);
    const CDate apres = Qualifiee(DATE_AFT, InstantDe(1700, 1, 1), 0, 0);
    EXPECT_TRUE(CDate::PlusTot(apres, b) == b);
    EXPECT_TRUE(CDate::PlusTot(b, apres) == b);
}

TEST(CDate, EntreContradictoireDonneLeMilieuIncoherent)
{
    // Here the lower bound (after 10 March) lies past the upper one (before 9 March). The result
    // is an exact date at noon on 9 March, flagged as estimated and incoherent.
    const CDate r = CDate::Entre(Exacte(1850, 3, 10), Exacte(1850, 3, 9));
    EXPECT_EQ(r.m_Qualite, DATE_LE);
    EXPECT_EQ(r.m_Date, InstantDe(1850, 3, 9) + MS_PAR_JOUR / 2);
    EXPECT_TRUE(r.m_Estimee);
    EXPECT_FALSE(r.m_Coherente);
    EXPECT_EQ(r.Texte(), "09/03/1850(EST)");

    const CDate egales = CDate::Entre(Exacte(1850, 3, 10), Exacte(1850, 3, 10));
    EXPECT_EQ(egales.m_Qualite, DATE_BET);
    EXPECT_TRUE(egales.m_Coherente);

    // With one side missing, the result is only BEF or only AFT. ABT combined with AFT gives no
    // usable bound, so the result is unknown.
    EXPECT_EQ(CDate::Entre(CDate(), Exacte(1850, 1, 1)).m_Qualite, DATE_BEF);
    EXPECT_EQ(CDate::Entre(Exacte(1850, 1, 1), CDate()).m_Qualite, DATE_AFT);
    EXPECT_EQ(CDate::Entre(Qualifiee(DATE_ABT, 0, 1, 0), Qualifiee(DATE_AFT, 0, 1, 0)).m_Qualite, DATE_INCONNUE);
}

TEST(CDate, FixerEtEstimer)
{
    CDate entre = Qualifiee(DATE_BET, InstantDe(1850, 1, 1), 0, InstantDe(1850, 1, 3));
    // Fixer on a BET from 1 to 3 January takes the middle day, 2 January, as an exact date that is
    // not estimated.
    entre.Fixer();
    EXPECT_EQ(entre.m_Qualite, DATE_LE);
    EXPECT_EQ(entre.m_Date, InstantDe(1850, 1, 2));
    EXPECT_FALSE(entre.m_Estimee);

    CDate avant = Qualifiee(DATE_BEF, 0, InstantDe(1850, 6, 1), InstantDe(1850, 5, 1));
    // Estimer on a BEF date uses the max (1 May), not m_Date (1 June). A BET with reversed bounds
    // still gives their midpoint and ignores m_Date. An unknown date stays unknown.
    avant.Estimer();
    EXPECT_EQ(avant.m_Qualite, DATE_ABT);
    EXPECT_EQ(avant.m_Date, InstantDe(1850, 5, 1));
    EXPECT_TRUE(avant.m_Estimee);

    CDate inversee = Qualifiee(DATE_BET, InstantDe(1850, 1, 3), InstantDe(1900, 1, 1), InstantDe(1850, 1, 1));
    inversee.Estimer();
    EXPECT_EQ(inversee.m_Date, InstantDe(1850, 1, 2));

    CDate inconnue;
    inconnue.m_Date = 42;
    inconnue.Estimer();
    EXPECT_EQ(inconnue.m_Qualite, DATE_INCONNUE);
    EXPECT_FALSE(inconnue.m_Estimee);
}

TEST(CDate, Texte)
{
    // The format is day/month/year, then " ABT" for an about date, "(EST)" for an estimated one,
    // and " INCONNUE" for an unknown one.
    EXPECT_EQ(CDate().Texte(), "01/01/0000 INCONNUE");
    EXPECT_EQ(Exacte(1850, 3, 15).Texte(), "15/03/1850");
    EXPECT_EQ(Qualifiee(DATE_ABT, 0, InstantDe(1850, 3, 15), 0).Texte(), "15/03/1850 ABT");
    CDate estimee = Exacte(1865, 1, 1);
    estimee.m_Estimee = true;
    EXPECT_EQ(estimee.Texte(), "01/01/1865(EST)");
}

// Une date inconnue dont la case garde un jour (une ancre d'estimation restée
// sans borne, une case remplie par erreur) s'écrit comme une date jamais posée.
TEST(CDate, TexteDUneDateInconnueSansLeJourDeSaCase)
{
    // The cases include year 12345 and instant -1. Whatever sits in m_Date, an unknown date never
    // prints it.
    for (const Instant jour : {InstantDe(1800, 3, 10), InstantDe(1865, 1, 1), InstantDe(12345, 6, 7), Instant{-1}}) {
        CDate inconnue;
        inconnue.m_Date = jour;
        EXPECT_EQ(inconnue.Texte(), "01/01/0000 INCONNUE") << jour;
    }
}

}  // namespace
