// Règles de date d'une union : requêtes, encadrement, estimation.
#include <gtest/gtest.h>

#include <functional>

#include "estimation/CompteursEstimation.h"
#include "support/GenealogieDeTest.h"

namespace {

using G = CGenealogieDeTest;

// Milieu de deux jours, calculé comme la date forcée d'un encadrement contradictoire.
CDate MilieuIncoherent(const CDate& haute, const CDate& basse)
{
    // Builds the date that a contradictory bounding is expected to force. It is an exact day,
    // flagged as estimated and incoherent, set halfway between the two bounds. For example, an
    // upper bound of 1809 and a lower bound of 1818 give a day in mid-1813. The upper bound comes
    // first here because, in a contradiction, it lies earlier than the lower one.
    CDate d;
    d.m_Qualite = DATE_LE;
    d.m_Date = haute.m_Date + (basse.m_Date - haute.m_Date) / 2;
    d.m_Estimee = true;
    d.m_Coherente = false;
    return d;
}

// The earliest query rejects the "after" date but accepts the "before" date. The latest query
// returns the "after" date with its quality intact.
TEST(ReglesUnion, RequetesSurEnfantsEtConjoints)
{
    G t;
    CIndividu& mari = t.Individu(0);
    CUnion& u = t.Union(&mari, nullptr);
    CIndividu& a = t.Individu(1);
    CIndividu& b = t.Individu(1);
    CIndividu& c = t.Individu(0);
    t.Enfant(u, a);
    // Appending a null entry directly and bumping the count leaves a hole between real children.
    // Every child query must step over it without dereferencing it.
    u.m_Enfants[u.m_NbEnfants++] = nullptr;  // entrée vide : sautée
    t.Enfant(u, b);
    t.Enfant(u, c);
    G::Naissance(a) = Le(1850, 1, 1);
    G::Naissance(b) = Apres(1860, 1, 1);
    G::Naissance(c) = Le(1845, 1, 1);
    G::Deces(a) = Avant(1900, 1, 1);
    G::Deces(c) = Le(1920, 1, 1);
    G::Naissance(mari) = Vers(1820, 1, 1);
    G::Deces(mari) = Le(1880, 1, 1);

    // Les plus précoces ignorent les « après », les plus tardives mêlent exact et « après ».
    EXPECT_EQ(DecrireDate(u.PremiereNaissanceEnfant()), "LE 1845-01-01");
    // Child b, born "after 1860", is later than a (1850) and c (1845), so it wins and keeps its
    // AFT quality.
    EXPECT_EQ(DecrireDate(u.DerniereNaissanceEnfant()), "AFT 1860-01-01");
    // Child a's "before 1900" wins over c's exact 1920. Child b has no death and is ignored.
    EXPECT_EQ(DecrireDate(u.PremierDecesEnfant()), "BEF 1900-01-01");
    // Sans épouse, la date du mari est rendue telle quelle.
    EXPECT_EQ(DecrireDate(u.DerniereNaissanceConjoints()), "ABT 1820-01-01");
    EXPECT_EQ(DecrireDate(u.PremierDecesConjoints()), "LE 1880-01-01");

    CIndividu& femme = t.Individu(1);
    CUnion& sansMari = t.Union(nullptr, &femme);
    G::Naissance(femme) = Le(1825, 6, 1);
    EXPECT_EQ(DecrireDate(sansMari.DerniereNaissanceConjoints()), "LE 1825-06-01");
    // The wife has no death, so there is nothing to return. The same holds for the childless union
    // on the next line.
    EXPECT_EQ(DecrireDate(sansMari.PremierDecesConjoints()), "INCONNUE");
    EXPECT_EQ(DecrireDate(sansMari.PremiereNaissanceEnfant()), "INCONNUE");
}

// The construction step fills the given genealogy and returns the union under test. The expected
// date is built lazily for each case. The change count is the value expected in nbUnionsModifiees.
struct CasEncadrement {
    const char* nom;
    std::function<CUnion&(G&)> construire;
    std::function<CDate()> attendu;
    int changements;
};

// Traced cases follow. A wife born 1800 gives "no earlier than 1818", and a child born 1810 gives
// "no later than 1809", which contradict each other. A child born 1819 gives "no later than 1818",
// which meets the lower bound exactly and stays coherent. A wife born 10 March 1800 alone gives
// "after 10 March 1818".
TEST(ReglesUnion, EncadrerDate)
{
    const CasEncadrement cas[] = {
        {"sans conjoint, un enfant né le 1er juin 1850 : au plus un an avant",
         [](G& t) -> CUnion& {
             CUnion& u = t.Union(nullptr, nullptr);
             CIndividu& e = t.Individu(0);
             t.Enfant(u, e);
             G::Naissance(e) = Le(1850, 6, 1);
             return u;
         },
         [] { return Avant(1849, 6, 1); }, 1},
        {"épouse née en 1800 et enfant né en 1810 : 1818 après 1809, incohérent",
         [](G& t) -> CUnion& {
             CIndividu& f = t.Individu(1);
             CUnion& u = t.Union(nullptr, &f);
             CIndividu& e = t.Individu(0);
             t.Enfant(u, e);
             G::Naissance(f) = Le(1800, 1, 1);
             G::Naissance(e) = Le(1810, 1, 1);
             return u;
         },
         [] { return MilieuIncoherent(Le(1809, 1, 1), Le(1818, 1, 1)); }, 1},
        {"bornes égales : cohérent",
         [](G& t) -> CUnion& {
             CIndividu& f = t.Individu(1);
             CUnion& u = t.Union(nullptr, &f);
             CIndividu& e = t.Individu(0);
             t.Enfant(u, e);
             G::Naissance(f) = Le(1800, 1, 1);
             G::Naissance(e) = Le(1819, 1, 1);
             return u;
         },
         [] { return EntreDates(1818, 1, 1, 1818, 1, 1); }, 1},
        {"parents de l'épouse nés en 1770 et 1775, mari mort en 1900",
         [](G& t) -> CUnion& {
             CIndividu& pere = t.Individu(0);
             CIndividu& mere = t.Individu(1);
             CUnion& parents = t.Union(&pere, &mere);
             CIndividu& f = t.Individu(1);
             t.Enfant(parents, f);
             CIndividu& m = t.Individu(0);
             CUnion& u = t.Union(&m, &f);
             G::Naissance(pere) = Le(1770, 1, 1);
             G::Naissance(mere) = Le(1775, 1, 1);
             G::Deces(m) = Le(1900, 1, 1);
             return u;
         },
         // La plus tardive des limites basses : 1775 + 36 ans et 1900 − 82 ans.
         [] { return EntreDates(1818, 1, 1, 1900, 1, 1); }, 1},
        {"parents de l'épouse sans conjoints : aucune contribution",
         [](G& t) -> CUnion& {
             CUnion& parents = t.Union(nullptr, nullptr);
             CIndividu& f = t.Individu(1);
             t.Enfant(parents, f);
             CUnion& u = t.Union(nullptr, &f);
             G::Naissance(f) = Le(1800, 3, 10);
             return u;
         },
         [] { return Apres(1818, 3, 10); }, 1},
        {"une borne existante n'est pas relâchée",
         [](G& t) -> CUnion& {
             CIndividu& f = t.Individu(1);
             CUnion& u = t.Union(nullptr, &f);
             G::Naissance(f) = Le(1800, 1, 1);
             // Here the wife's birth alone would only say "after 1818". That is looser than
             // 1830–1840, so the union keeps its range and nothing is counted.
             G::DateUnion(u) = EntreDates(1830, 1, 1, 1840, 1, 1);
             return u;
         },
         [] { return EntreDates(1830, 1, 1, 1840, 1, 1); }, 0},
        {"une date « vers » devient exacte sans compter",
         [](G& t) -> CUnion& {
             CIndividu& f = t.Individu(1);
             CUnion& u = t.Union(nullptr, &f);
             G::Naissance(f) = Le(1800, 1, 1);
             G::DateUnion(u) = Vers(1850, 7, 14);
             return u;
         },
         [] { return Le(1850, 7, 14); }, 0},
        {"une date exacte ne bouge plus",
         [](G& t) -> CUnion& {
             CIndividu& f = t.Individu(1);
             CUnion& u = t.Union(nullptr, &f);
             G::Naissance(f) = Le(1800, 1, 1);
             G::DateUnion(u) = Le(1810, 1, 1);
             return u;
         },
         [] { return Le(1810, 1, 1); }, 0},
        {"sans conjoint ni enfant : rien",
         [](G& t) -> CUnion& { return t.Union(nullptr, nullptr); }, [] { return CDate(); }, 0},
    };
    for (const CasEncadrement& c : cas) {
        SCOPED_TRACE(c.nom);
        G t;
        CUnion& u = c.construire(t);
        CCompteursEstimation compteurs;
        u.EncadrerDate(compteurs);
        // Both sides go through DecrireDate, so quality, instant and the estimated and coherence
        // flags are all compared together.
        EXPECT_EQ(DecrireDate(G::DateUnion(u)), DecrireDate(c.attendu()));
        EXPECT_EQ(compteurs.nbUnionsModifiees, c.changements);
        // Bounding a union only ever counts union changes. It never touches the birth or death
        // counters.
        EXPECT_EQ(compteurs.nbNaissancesModifiees + compteurs.nbDecesModifies, 0);
    }
}

// Each case is given as its expected DecrireDate text after EstimerDate.
struct CasEstimation {
    const char* nom;
    std::function<CUnion&(G&)> construire;
    const char* attendu;
};

// Traced anchors follow. The later exact birth, 10 March 1800, plus 25 years gives 1825. A "vers"
// husband born 1790 plus 25 gives 1815, because the wife's bounded birth is not a point. A child
// born June 1850 minus one year gives June 1849. A spouse's death minus 40 years gives the anchor
// when there is nothing else. An anchor of 1825 is pulled up to the lower bound of 1830. With no
// point, or with an exact date, the union is left as it is.
TEST(ReglesUnion, EstimerDate)
{
    const CasEstimation cas[] = {
        {"les deux conjoints nés exactement : la plus tardive + 25 ans",
         [](G& t) -> CUnion& {
             CIndividu& m = t.Individu(0);
             CIndividu& f = t.Individu(1);
             CUnion& u = t.Union(&m, &f);
             G::Naissance(m) = Le(1795, 1, 1);
             G::Naissance(f) = Le(1800, 3, 10);
             G::DateUnion(u) = EntreDates(1818, 3, 10, 1900, 3, 10);
             return u;
         },
         "ABT 1825-03-10 EST"},
        {"mari né vers 1790, épouse bornée : la naissance du mari + 25 ans",
         [](G& t) -> CUnion& {
             CIndividu& m = t.Individu(0);
             CIndividu& f = t.Individu(1);
             CUnion& u = t.Union(&m, &f);
             G::Naissance(m) = Vers(1790, 1, 1);
             G::Naissance(f) = EntreDates(1795, 1, 1, 1805, 1, 1);
             G::DateUnion(u) = EntreDates(1810, 1, 1, 1900, 1, 1);
             return u;
         },
         "ABT 1815-01-01 EST"},
        {"mari borné, épouse née vers 1801 : la naissance de l'épouse + 25 ans",
         [](G& t) -> CUnion& {
             CIndividu& m = t.Individu(0);
             CIndividu& f = t.Individu(1);
             CUnion& u = t.Union(&m, &f);
             G::Naissance(m) = EntreDates(1790, 1, 1, 1800, 1, 1);
             G::Naissance(f) = Vers(1801, 2, 2);
             G::DateUnion(u) = Apres(1819, 2, 2);
             return u;
         },
         "ABT 1826-02-02 EST"},
        {"seul un enfant daté : un an avant sa naissance",
         [](G& t) -> CUnion& {
             CUnion& u = t.Union(nullptr, nullptr);
             CIndividu& e = t.Individu(0);
             t.Enfant(u, e);
             G::Naissance(e) = Le(1850, 6, 1);
             G::DateUnion(u) = Avant(1849, 6, 1);
             return u;
         },
         "ABT 1849-06-01 EST"},
        {"seule la mort du mari : 40 ans avant",
         [](G& t) -> CUnion& {
             CIndividu& m = t.Individu(0);
             CUnion& u = t.Union(&m, nullptr);
             G::Deces(m) = Le(1880, 5, 5);
             G::DateUnion(u) = Avant(1880, 5, 5);
             return u;
         },
         "ABT 1840-05-05 EST"},
        {"seule la mort de l'épouse : 40 ans avant",
         [](G& t) -> CUnion& {
             CIndividu& f = t.Individu(1);
             CUnion& u = t.Union(nullptr, &f);
             G::Deces(f) = Le(1881, 5, 5);
             G::DateUnion(u) = Avant(1881, 5, 5);
             return u;
         },
         "ABT 1841-05-05 EST"},
        {"l'ancre est ramenée dans les bornes",
         [](G& t) -> CUnion& {
             CIndividu& f = t.Individu(1);
             CUnion& u = t.Union(nullptr, &f);
             G::Naissance(f) = Le(1800, 1, 1);
             G::DateUnion(u) = EntreDates(1830, 1, 1, 1840, 1, 1);
             return u;
         },
         "ABT 1830-01-01 EST"},
        {"sans aucun point : rien",
         [](G& t) -> CUnion& {
             CIndividu& f = t.Individu(1);
             CUnion& u = t.Union(nullptr, &f);
             G::Naissance(f) = Apres(1800, 1, 1);
             G::DateUnion(u) = Apres(1818, 1, 1);
             return u;
         },
         "AFT 1818-01-01"},
        {"date exacte : rien",
         [](G& t) -> CUnion& {
             CIndividu& f = t.Individu(1);
             CUnion& u = t.Union(nullptr, &f);
             G::Naissance(f) = Le(1800, 1, 1);
             G::DateUnion(u) = Le(1819, 1, 1);
             return u;
         },
         "LE 1819-01-01"},
    };
    for (const CasEstimation& c : cas) {
        SCOPED_TRACE(c.nom);
        G t;
        CUnion& u = c.construire(t);
        u.EstimerDate();
        EXPECT_EQ(DecrireDate(G::DateUnion(u)), c.attendu);
    }
}

// An unknown union still receives the anchor in its instant, 1800 plus 25 giving 1825. It is
// neither requalified nor flagged as estimated, so it stays off the timeline.
TEST(ReglesUnion, UneDateInconnueGardeLAncreMaisResteInconnue)
{
    G t;
    CIndividu& f = t.Individu(1);
    CUnion& u = t.Union(nullptr, &f);
    G::Naissance(f) = Le(1800, 1, 1);
    u.EstimerDate();
    EXPECT_EQ(G::DateUnion(u).m_Qualite, DATE_INCONNUE);
    EXPECT_FALSE(G::DateUnion(u).m_Estimee);
    EXPECT_EQ(G::DateUnion(u).m_Date, InstantDe(1825, 1, 1));  // naissance + 25 ans
}

}  // namespace
