/*
 * Builds small genealogies in fixed-capacity tables. The constructor sizes the individual, union,
 * event and place tables. Individu, Union, Enfant and Lieu then append records and keep counts and
 * back-links consistent. Each individual takes two events and each union one, which sets the event
 * capacity. The date helpers build CDate values of each quality, and DecrireDate turns a date into
 * text that tests can compare.
 */
#include "support/GenealogieDeTest.h"

#include <cassert>
#include <cstdio>
#include <memory>

CGenealogieDeTest::CGenealogieDeTest(int nbIndividus, int nbUnions, int nbLieux)
    : m_nbIndividusMax(nbIndividus), m_nbUnionsMax(nbUnions), m_nbEvenementsMax(2 * nbIndividus + nbUnions),
      m_nbLieuxMax(nbLieux)
{
    g.m_individus = CTableEnregistrements<CIndividu>(m_nbIndividusMax, m_nbIndividusMax);
    g.m_unions = CTableEnregistrements<CUnion>(m_nbUnionsMax, m_nbUnionsMax);
    g.m_evenements = CTableEnregistrements<CEvenement>(m_nbEvenementsMax, m_nbEvenementsMax);
    g.m_ordreEvenements = CTableEnregistrements<CEvenement*>(m_nbEvenementsMax, m_nbEvenementsMax);
    // The reading order starts as the identity: each slot points at the event slot with the same
    // index, including slots not yet used.
    for (int i = 0; i < m_nbEvenementsMax; ++i) g.m_ordreEvenements[i] = &g.m_evenements[i];
    g.m_lieux = CTableEnregistrements<CLieu>(m_nbLieuxMax, m_nbLieuxMax);
}

CEvenement& CGenealogieDeTest::NouvelEvenement(int type, void* sujet)
{
    assert(g.m_NbEvenements < m_nbEvenementsMax);
    CEvenement& e = g.m_evenements[g.m_NbEvenements++];
    e.m_Type = type;
    e.m_Sujet = sujet;
    return e;
}

CIndividu& CGenealogieDeTest::Individu(int sexe, const std::string& prenoms, const std::string& nom)
{
    assert(g.m_NbIndividus < m_nbIndividusMax);
    CIndividu& i = g.m_individus[g.m_NbIndividus++];
    i.m_Sexe = sexe;
    i.m_Prenoms = prenoms;
    i.m_Nom = nom;
    // Numbers start at 1, because the count is read after its increment: the first individual gets
    // 1.
    i.m_Numero = g.m_NbIndividus;
    // The birth is always appended before the death, so both events are adjacent in the event
    // table.
    i.m_Naissance = &NouvelEvenement(EVT_NAISSANCE, &i);
    i.m_Deces = &NouvelEvenement(EVT_DECES, &i);
    return i;
}

CUnion& CGenealogieDeTest::Union(CIndividu* mari, CIndividu* femme)
{
    assert(g.m_NbUnions < m_nbUnionsMax);
    CUnion& u = g.m_unions[g.m_NbUnions++];
    u.m_Numero = g.m_NbUnions;
    u.m_Mari = mari;
    u.m_Femme = femme;
    u.m_Evenement = &NouvelEvenement(EVT_UNION, &u);
    for (CIndividu* conjoint : {mari, femme}) {
        // A null spouse is skipped. A spouse already holding NB_FAMILLES_MAX families does not get
        // the union in m_Familles, though the union still names that spouse.
        if (conjoint == nullptr || conjoint->m_NbFamilles >= NB_FAMILLES_MAX) continue;
        conjoint->m_Familles[conjoint->m_NbFamilles++] = &u;
    }
    return u;
}

void CGenealogieDeTest::Enfant(CUnion& u, CIndividu& enfant)
{
    assert(u.m_NbEnfants < NB_ENFANTS_MAX);
    u.m_Enfants[u.m_NbEnfants++] = &enfant;
    enfant.m_FamilleParents = &u;
}

CLieu& CGenealogieDeTest::Lieu(CCommune* commune)
{
    assert(g.m_NbLieux < m_nbLieuxMax);
    CLieu& l = g.m_lieux[g.m_NbLieux++];
    l.m_Commune = commune;
    return l;
}

// These return a reference to the date stored inside the event, so tests can assign to it
// directly.
CDate& CGenealogieDeTest::Naissance(CIndividu& i) { return i.m_Naissance->m_Date; }
CDate& CGenealogieDeTest::Deces(CIndividu& i) { return i.m_Deces->m_Date; }
CDate& CGenealogieDeTest::DateUnion(CUnion& u) { return u.m_Evenement->m_Date; }

CDate Le(int annee, int mois, int jour)
{
    CDate d;
    d.m_Qualite = DATE_LE;
    d.m_Date = InstantDe(annee, mois, jour);
    return d;
}

CDate Vers(int annee, int mois, int jour)
{
    // Vers keeps Le's exact instant and changes only the quality.
    CDate d = Le(annee, mois, jour);
    d.m_Qualite = DATE_ABT;
    return d;
}

CDate Avant(int annee, int mois, int jour)
{
    CDate d;
    d.m_Qualite = DATE_BEF;
    // BEF sets only the upper bound and AFT only the lower one; every other field keeps its CDate
    // default.
    d.m_DateMax = InstantDe(annee, mois, jour);
    return d;
}

CDate Apres(int annee, int mois, int jour)
{
    CDate d;
    d.m_Qualite = DATE_AFT;
    d.m_DateMin = InstantDe(annee, mois, jour);
    return d;
}

CDate EntreDates(int a1, int m1, int j1, int a2, int m2, int j2)
{
    CDate d;
    d.m_Qualite = DATE_BET;
    d.m_DateMin = InstantDe(a1, m1, j1);
    d.m_DateMax = InstantDe(a2, m2, j2);
    return d;
}

namespace {

std::string DecrireInstant(Instant t)
{
    const JourCivil c = JourDe(t);
    // reste is the number of milliseconds since midnight. Dividing toward the floor keeps it
    // non-negative before the epoch: t = -1 falls on the previous day with reste = MS_PAR_JOUR -
    // 1.
    const Instant reste = t - DiviserVersLeBas(t, MS_PAR_JOUR) * MS_PAR_JOUR;
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%04lli-%02i-%02i", static_cast<long long>(c.annee), c.mois, c.jour);
    std::string texte = tampon;
    if (reste != 0) texte += "+" + std::to_string(reste) + "ms";
    return texte;
}

}  // namespace

std::string DecrireDate(const CDate& d)
{
    // Qualities outside DATE_INCONNUE..DATE_BET are described as DATE_INCONNUE, which keeps the
    // LibellesDate index within that range.
    const int q = (d.m_Qualite >= DATE_INCONNUE && d.m_Qualite <= DATE_BET) ? d.m_Qualite : DATE_INCONNUE;
    std::string texte = LibellesDate[q];
    switch (q) {
    case DATE_LE:
    case DATE_ABT:
        texte += " " + DecrireInstant(d.m_Date);
        break;
    case DATE_BEF:
        texte += " " + DecrireInstant(d.m_DateMax);
        break;
    case DATE_AFT:
        texte += " " + DecrireInstant(d.m_DateMin);
        break;
    case DATE_BET:
        texte += " " + DecrireInstant(d.m_DateMin) + " " + DecrireInstant(d.m_DateMax);
        break;
    default:
        break;
    }
    if (d.m_Estimee) texte += " EST";
    if (!d.m_Coherente) texte += " INCOHERENTE";
    return texte;
}
