// Règles de date d'un individu : encadrement et estimation de la naissance et du
// décès, choix du conjoint, fixation.
#include <gtest/gtest.h>

#include "estimation/CompteursEstimation.h"
#include "support/GenealogieDeTest.h"

namespace {

using G = CGenealogieDeTest;

const Instant MAINTENANT = InstantDe(2026, 1, 1);

// Un parent seul (sans conjoint dans sa famille) d'un enfant né le 1er mai 1900.
struct CasParentSeul {
    const char* nom;
    int sexe;
    bool mari;  // rôle tenu dans la famille
    const char* naissanceBornee;
};

TEST(ReglesIndividu, ParentSeulDUnEnfantNeEn1900)
{
    // Borne basse : l'enfant − 65 ans pour un homme, − 50 ans pour toute autre
    // personne ; borne haute : l'enfant − 19 ans.
    const CasParentSeul cas[] = {
        {"homme", 0, true, "BET 1835-05-01 1881-05-01"},
        {"femme", 1, false, "BET 1850-05-01 1881-05-01"},
        {"sans ligne SEX", -1, true, "BET 1850-05-01 1881-05-01"},
    };
    for (const CasParentSeul& c : cas) {
        SCOPED_TRACE(c.nom);
        G t;
        CIndividu& p = t.Individu(c.sexe);
        CUnion& u = c.mari ? t.Union(&p, nullptr) : t.Union(nullptr, &p);
        CIndividu& e = t.Individu(0);
        t.Enfant(u, e);
        G::Naissance(e) = Le(1900, 5, 1);

        CCompteursEstimation compteurs;
        p.EncadrerNaissance(compteurs);
        EXPECT_EQ(DecrireDate(G::Naissance(p)), c.naissanceBornee);
        EXPECT_EQ(compteurs.nbNaissancesModifiees, 1);
        // Le décès, traité juste après dans le même balayage : au plus tôt 7 mois
        // avant l'enfant, au plus tard la borne haute de la naissance + 100 ans
        // (avant l'enfant + 82 ans).
        p.EncadrerDeces(compteurs);
        EXPECT_EQ(DecrireDate(G::Deces(p)), "BET 1899-10-01 1981-05-01");
        EXPECT_EQ(compteurs.nbDecesModifies, 1);
        // Ancre de la naissance : l'enfant − 25 ans ; du décès : la naissance + 65 ans.
        p.EstimerNaissance();
        EXPECT_EQ(DecrireDate(G::Naissance(p)), "ABT 1875-05-01 EST");
        p.EstimerDeces(MAINTENANT);
        EXPECT_EQ(DecrireDate(G::Deces(p)), "ABT 1940-05-01 EST");
    }
}

TEST(ReglesIndividu, NaissanceIncoherenteEntreUnionDesParentsEtUnionPropre)
{
    G t;
    CUnion& parents = t.Union(nullptr, nullptr);
    CIndividu& i = t.Individu(0);
    t.Enfant(parents, i);
    CUnion& propre = t.Union(&i, nullptr);
    G::DateUnion(parents) = Le(1850, 1, 1);
    G::DateUnion(propre) = Le(1860, 1, 1);

    CCompteursEstimation compteurs;
    i.EncadrerNaissance(compteurs);
    // Au plus tôt 1851 (union des parents + 1 an), au plus tard 1842 (union − 18
    // ans) : le milieu, entre midi du 2 juillet 1846, exact, estimé, incohérent.
    EXPECT_EQ(DecrireDate(G::Naissance(i)), "LE 1846-07-02+43200000ms EST INCOHERENTE");
    EXPECT_EQ(compteurs.nbNaissancesModifiees, 1);
    EXPECT_EQ(G::Naissance(i).Texte(), "02/07/1846(EST)");
}

TEST(ReglesIndividu, ContributionsDesParentsEtDuConjoint)
{
    G t;
    CIndividu& pere = t.Individu(0);
    CIndividu& mere = t.Individu(1);
    CUnion& parents = t.Union(&pere, &mere);
    CIndividu& i = t.Individu(1);
    t.Enfant(parents, i);
    CIndividu& conjoint = t.Individu(0);
    t.Union(&conjoint, &i);
    G::Naissance(pere) = Le(1770, 1, 1);
    G::Naissance(mere) = Le(1772, 1, 1);
    G::Deces(mere) = Le(1830, 1, 1);
    G::Deces(conjoint) = Le(1840, 1, 1);

    CCompteursEstimation compteurs;
    i.EncadrerNaissance(compteurs);
    // Au plus tôt la mère + 19 ans ; au plus tard la mort du conjoint − 18 ans,
    // plus tôt que la mort de la mère.
    EXPECT_EQ(DecrireDate(G::Naissance(i)), "BET 1791-01-01 1822-01-01");
    i.EncadrerDeces(compteurs);
    // Au plus tôt : la naissance (mère + 19 ans, la même) ; au plus tard : la borne
    // haute de la naissance + 100 ans, plus tôt que la mort de la mère + 100 ans.
    EXPECT_EQ(DecrireDate(G::Deces(i)), "BET 1791-01-01 1922-01-01");
    // Pas de point parmi conjoint, union, enfants ; l'ancre vient des parents + 35 ans.
    i.EstimerNaissance();
    EXPECT_EQ(DecrireDate(G::Naissance(i)), "ABT 1807-01-01 EST");
}

struct CasDeces {
    const char* nom;
    CDate naissance;
    CDate premiereUnion;
    const char* decesBorne;
    const char* decesEstime;
};

TEST(ReglesIndividu, EstimerDecesSelonLaNaissanceOuLaPremiereUnion)
{
    // « Maintenant » est le 1er janvier 2026 : nés au plus tard le 1er janvier
    // 1926, mort à 65 ans ; sinon d'après une union d'avant le 1er janvier 1951
    // (+ 40 ans) ou plus récente (+ 76 ans).
    const CasDeces cas[] = {
        {"né en 1800, rien d'autre", Le(1800, 1, 1), CDate(), "BET 1800-01-01 1900-01-01", "ABT 1865-01-01 EST"},
        {"né il y a exactement 100 ans", Le(1926, 1, 1), CDate(), "BET 1926-01-01 2026-01-01",
         "ABT 1991-01-01 EST"},
        {"né un jour plus tard", Le(1926, 1, 2), CDate(), "BET 1926-01-02 2026-01-02", "BET 1926-01-02 2026-01-02"},
        {"né en 1990 sans famille", Le(1990, 1, 1), CDate(), "BET 1990-01-01 2090-01-01",
         "BET 1990-01-01 2090-01-01"},
        {"né en 1930, marié en 1940", Le(1930, 1, 1), Le(1940, 6, 1), "BET 1940-06-01 2022-06-01",
         "ABT 1980-06-01 EST"},
        {"naissance inconnue, marié en 1990", CDate(), Le(1990, 1, 1), "BET 1990-01-01 2072-01-01",
         "ABT 2066-01-01 EST"},
        {"né vers 1960, marié en 1990 : ramené dans les bornes", Vers(1960, 1, 1), Le(1990, 1, 1),
         "BET 1990-01-01 2060-01-01", "ABT 2060-01-01 EST"},
    };
    for (const CasDeces& c : cas) {
        SCOPED_TRACE(c.nom);
        G t;
        CIndividu& i = t.Individu(0);
        CUnion& u = t.Union(&i, nullptr);
        G::Naissance(i) = c.naissance;
        G::DateUnion(u) = c.premiereUnion;
        // Une naissance « vers » devient exacte d'abord, comme dans un balayage.
        CCompteursEstimation compteurs;
        i.EncadrerNaissance(compteurs);
        i.EncadrerDeces(compteurs);
        EXPECT_EQ(DecrireDate(G::Deces(i)), c.decesBorne);
        i.EstimerDeces(MAINTENANT);
        EXPECT_EQ(DecrireDate(G::Deces(i)), c.decesEstime);
    }
}

TEST(ReglesIndividu, UnPointDevientExactAuBalayageSuivantSansCompter)
{
    struct Cas {
        const char* nom;
        CDate date;
        const char* texte;
    } cas[] = {
        {"lu « vers » dans le fichier", Vers(1850, 3, 15), "15/03/1850"},
        {"estimé par un balayage", [] {
             CDate d = EntreDates(1800, 1, 1, 1900, 1, 1);
             d.m_Date = InstantDe(1865, 1, 1);
             d.Estimer();
             return d;
         }(), "01/01/1865(EST)"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        G t;
        CIndividu& i = t.Individu(1);
        G::Naissance(i) = c.date;
        G::Deces(i) = c.date;
        CCompteursEstimation compteurs;
        i.EncadrerNaissance(compteurs);
        i.EncadrerDeces(compteurs);
        EXPECT_EQ(G::Naissance(i).m_Qualite, DATE_LE);
        EXPECT_EQ(G::Deces(i).m_Qualite, DATE_LE);
        EXPECT_EQ(G::Naissance(i).Texte(), c.texte);
        EXPECT_EQ(compteurs.nbNaissancesModifiees + compteurs.nbDecesModifies, 0);
    }
}

struct CasConjoint {
    const char* nom;
    int sexe;
    bool mari;
};

TEST(ReglesIndividu, LeConjointEstLAutrePartenaireQuelQueSoitLeSexe)
{
    const CasConjoint cas[] = {
        {"homme mari", 0, true},          {"femme épouse", 1, false},
        {"sans SEX, mari", -1, true},     {"sans SEX, épouse", -1, false},
        {"femme inscrite mari", 1, true}, {"homme inscrit épouse", 0, false},
    };
    for (const CasConjoint& c : cas) {
        SCOPED_TRACE(c.nom);
        G t;
        CIndividu& i = t.Individu(c.sexe);
        CIndividu& autre = t.Individu(c.mari ? 1 : 0);
        if (c.mari)
            t.Union(&i, &autre);
        else
            t.Union(&autre, &i);
        G::Naissance(autre) = Le(1805, 2, 3);
        G::Deces(autre) = Le(1850, 4, 5);
        EXPECT_EQ(DecrireDate(i.PremiereNaissanceConjoint()), "LE 1805-02-03");
        EXPECT_EQ(DecrireDate(i.PremierDecesConjoint()), "LE 1850-04-05");
        // La mort du conjoint borne la naissance : au plus tard 18 ans avant.
        CCompteursEstimation compteurs;
        i.EncadrerNaissance(compteurs);
        EXPECT_EQ(DecrireDate(G::Naissance(i)), "BEF 1832-04-05");
        // Et la naissance du conjoint sert d'ancre.
        i.EstimerNaissance();
        EXPECT_EQ(DecrireDate(G::Naissance(i)), "ABT 1805-02-03 EST");
    }
}

TEST(ReglesIndividu, RequetesSurLesFamillesPropresSautentLesEntreesVides)
{
    G t;
    CIndividu& i = t.Individu(0);
    CIndividu& f1 = t.Individu(1);
    CIndividu& f2 = t.Individu(1);
    CUnion& u1 = t.Union(&i, &f1);
    i.m_Familles[i.m_NbFamilles++] = nullptr;
    CUnion& u2 = t.Union(&i, &f2);
    CUnion& u3 = t.Union(&i, nullptr);  // famille sans épouse
    CIndividu& e1 = t.Individu(0);
    CIndividu& e2 = t.Individu(1);
    t.Enfant(u1, e1);
    t.Enfant(u2, e2);
    G::DateUnion(u1) = Le(1830, 1, 1);
    G::DateUnion(u2) = Le(1845, 1, 1);
    G::DateUnion(u3) = Apres(1850, 1, 1);
    G::Naissance(f1) = Le(1810, 1, 1);
    G::Naissance(f2) = Le(1808, 1, 1);
    G::Deces(f1) = Le(1844, 1, 1);
    G::Naissance(e1) = Le(1832, 1, 1);
    G::Naissance(e2) = Le(1847, 1, 1);
    G::Deces(e1) = Le(1900, 1, 1);
    G::Deces(e2) = Le(1890, 1, 1);

    EXPECT_EQ(DecrireDate(i.PremiereUnion()), "LE 1830-01-01");
    EXPECT_EQ(DecrireDate(i.DerniereUnion()), "AFT 1850-01-01");
    EXPECT_EQ(DecrireDate(i.PremiereNaissanceEnfant()), "LE 1832-01-01");
    EXPECT_EQ(DecrireDate(i.DerniereNaissanceEnfant()), "LE 1847-01-01");
    EXPECT_EQ(DecrireDate(i.PremierDecesEnfant()), "LE 1890-01-01");
    EXPECT_EQ(DecrireDate(i.PremiereNaissanceConjoint()), "LE 1808-01-01");
    EXPECT_EQ(DecrireDate(i.PremierDecesConjoint()), "LE 1844-01-01");
}

TEST(ReglesIndividu, FixationDesDates)
{
    G t;
    CIndividu& i = t.Individu(0);
    CUnion& u1 = t.Union(&i, nullptr);
    i.m_Familles[i.m_NbFamilles++] = nullptr;
    CUnion& u2 = t.Union(&i, nullptr);
    G::Naissance(i) = EntreDates(1800, 1, 1, 1800, 1, 3);
    G::Deces(i) = Apres(1870, 6, 1);
    G::DateUnion(u1) = Vers(1825, 1, 1);
    G::DateUnion(u2) = Avant(1840, 1, 1);
    i.FixerNaissance();
    i.FixerUnions();
    i.FixerDeces();
    EXPECT_EQ(DecrireDate(G::Naissance(i)), "LE 1800-01-02");  // milieu de l'intervalle
    EXPECT_EQ(DecrireDate(G::Deces(i)), "LE 1870-06-01");
    EXPECT_EQ(DecrireDate(G::DateUnion(u1)), "LE 1825-01-01");
    EXPECT_EQ(DecrireDate(G::DateUnion(u2)), "LE 1840-01-01");
}

}  // namespace
