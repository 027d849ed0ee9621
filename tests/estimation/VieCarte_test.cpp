// Vivant et marié à une date, pour la carte.
#include <gtest/gtest.h>

#include "support/GenealogieDeTest.h"

namespace {

using G = CGenealogieDeTest;

// A person counts as alive only when both birth and death are exact and the instant lies between
// them. Both end days are included. A "vers" birth, an unknown death or a bounded death all give
// false, even when the instant falls inside the plausible span.
TEST(VieCarte, EstVivantDemandeUneNaissanceEtUnDecesExactsEncadrantLInstant)
{
    struct Cas {
        const char* nom;
        CDate naissance, deces;
        Instant t;
        bool vivant;
    } cas[] = {
        {"entre les deux", Le(1850, 1, 1), Le(1900, 1, 1), InstantDe(1870, 6, 1), true},
        {"le jour de la naissance", Le(1850, 1, 1), Le(1900, 1, 1), InstantDe(1850, 1, 1), true},
        {"le jour du décès", Le(1850, 1, 1), Le(1900, 1, 1), InstantDe(1900, 1, 1), true},
        {"la veille de la naissance", Le(1850, 1, 1), Le(1900, 1, 1), InstantDe(1849, 12, 31), false},
        {"le lendemain du décès", Le(1850, 1, 1), Le(1900, 1, 1), InstantDe(1900, 1, 2), false},
        {"naissance « vers »", Vers(1850, 1, 1), Le(1900, 1, 1), InstantDe(1870, 6, 1), false},
        {"décès inconnu", Le(1850, 1, 1), CDate(), InstantDe(1870, 6, 1), false},
        {"décès borné", Le(1850, 1, 1), EntreDates(1890, 1, 1, 1910, 1, 1), InstantDe(1870, 6, 1), false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        G t;
        CIndividu& i = t.Individu(0);
        G::Naissance(i) = c.naissance;
        G::Deces(i) = c.deces;
        EXPECT_EQ(i.EstVivant(c.t), c.vivant);
    }
}

// Own unions are scanned, skipping null entries. The person counts as married as soon as one
// union's instant is at or before the given instant.
TEST(VieCarte, EstMarieDesQuUneUnionPropreEstDateeAuPlusTardLInstant)
{
    const Instant t = InstantDe(1870, 6, 1);
    struct Cas {
        const char* nom;
        CDate premiere, seconde;
        bool videEntre;  // une entrée vide entre les deux familles
        bool marie;
    } cas[] = {
        {"première union avant", Le(1860, 1, 1), Le(1880, 1, 1), false, true},
        {"seconde union le jour même", Le(1880, 1, 1), Le(1870, 6, 1), true, true},
        {"toutes après", Le(1880, 1, 1), Le(1890, 1, 1), true, false},
        // La nature de la date n'est pas regardée : la case seule compte.
        {"union « avant » dont la case est antérieure", [] {
             // The quality says "before 1900", but the instant is moved to 1865. That is earlier
             // than 1 June 1870, so this union alone makes the person married.
             CDate d = Avant(1900, 1, 1);
             d.m_Date = InstantDe(1865, 1, 1);
             return d;
         }(), Le(1890, 1, 1), false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        G g;
        CIndividu& i = g.Individu(1);
        CUnion& u1 = g.Union(nullptr, &i);
        // Optionally inserts a hole between the two families, so the scan must step past it to
        // reach the second union.
        if (c.videEntre) i.m_Familles[i.m_NbFamilles++] = nullptr;
        CUnion& u2 = g.Union(nullptr, &i);
        G::DateUnion(u1) = c.premiere;
        G::DateUnion(u2) = c.seconde;
        EXPECT_EQ(i.EstMarie(t), c.marie);
    }
    G g;
    // A person with no own family is never married.
    EXPECT_FALSE(g.Individu(0).EstMarie(t)) << "sans famille propre";
}

}  // namespace
