#include "estimation/PlacementDates.h"

#include <algorithm>
#include <optional>

#include "records/CEvenement.h"
#include "records/CGenealogie.h"
#include "records/CIndividu.h"

namespace {

// Un intervalle de jours, chaque borne pouvant manquer.
struct CIntervalle {
    std::optional<Instant> min;
    std::optional<Instant> max;
};

// Ce que dit la phrase de la date : « vers 1850 » et « 1850 » toute l'année
// 1850, « avant 1853 » jusqu'au 31 décembre 1852, « après mars 1850 » dès
// le 1er avril 1850, « entre 1900 et 1901 » du 1er janvier 1900 au
// 31 décembre 1901.
CIntervalle IntervalleDeLaPhrase(const CDate& d, const CDateEcrite& ecrite)
{
    // La précision n'est sûre que si la date est encore celle que le fichier donnait.
    const bool lue = ecrite.qualite == d.m_Qualite;
    const Precision debut = lue ? ecrite.precisionDebut : Precision::Jour;
    const Precision fin = lue ? ecrite.precisionFin : Precision::Jour;
    CIntervalle i;
    switch (d.m_Qualite) {
    case DATE_LE:
    case DATE_ABT:
        i.min = d.m_Date;
        i.max = DernierJourDe(d.m_Date, debut);
        break;
    case DATE_BEF:
        i.max = d.m_DateMax - MS_PAR_JOUR;
        break;
    case DATE_AFT:
        i.min = DernierJourDe(d.m_DateMin, debut) + MS_PAR_JOUR;
        break;
    case DATE_BET:
        i.min = d.m_DateMin;
        i.max = DernierJourDe(d.m_DateMax, fin);
        break;
    default:
        break;
    }
    return i;
}

const CDate* DateExacte(const CEvenement* e)
{
    return e != nullptr && e->m_Date.m_Qualite == DATE_LE ? &e->m_Date : nullptr;
}

// Ce que permet la vie de la personne : un baptême pas avant la naissance et
// dans les quelques jours qui la suivent, jamais après le décès ; une
// sépulture pas avant le décès et dans les quelques jours qui le suivent.
CIntervalle IntervalleDeLaPersonne(const CEvenement& e)
{
    CIntervalle i;
    const CIndividu* p = e.Individu();
    if (p == nullptr) return i;
    if (e.m_Type == EVT_BAPTEME) {
        if (const CDate* n = DateExacte(p->m_Naissance)) {
            i.min = n->m_Date;
            i.max = DecalerInstant(n->m_Date, 0, 0, JOURS_BAPTEME_APRES_NAISSANCE);
        }
        if (const CDate* d = DateExacte(p->m_Deces); d != nullptr && (!i.max || d->m_Date < *i.max)) i.max = d->m_Date;
    } else if (e.m_Type == EVT_SEPULTURE) {
        if (const CDate* d = DateExacte(p->m_Deces)) {
            i.min = d->m_Date;
            i.max = DecalerInstant(d->m_Date, 0, 0, JOURS_SEPULTURE_APRES_DECES);
        }
    }
    return i;
}

// Minuit du jour du milieu (le plus tôt des deux quand leur nombre est pair).
Instant MilieuEnJours(Instant min, Instant max)
{
    return min + (max - min) / MS_PAR_JOUR / 2 * MS_PAR_JOUR;
}

}  // namespace

bool PlacerDate(CEvenement& e)
{
    CDate& d = e.m_Date;
    if (d.m_Qualite == DATE_INCONNUE) return false;
    // Naissances et décès sont l'affaire de l'estimation : un décès laissé
    // « après aujourd'hui » (personne peut-être en vie) le reste.
    if (e.m_Type == EVT_NAISSANCE || e.m_Type == EVT_DECES) return false;
    const bool bapteme = e.m_Type == EVT_BAPTEME || e.m_Type == EVT_SEPULTURE;
    if (d.m_Qualite == DATE_LE) {
        // Exacte au jour, ou naissance, décès et union déjà fixés : gardée.
        if (!bapteme) return false;
        const bool lue = e.m_DateEcrite.qualite == DATE_LE;
        if (!lue || e.m_DateEcrite.precisionDebut == Precision::Jour) return false;
    }

    const CIntervalle phrase = IntervalleDeLaPhrase(d, e.m_DateEcrite);
    CIntervalle i = phrase;
    if (bapteme) {
        const CIntervalle personne = IntervalleDeLaPersonne(e);
        if (personne.min && (!i.min || *personne.min > *i.min)) i.min = personne.min;
        if (personne.max && (!i.max || *personne.max < *i.max)) i.max = personne.max;
        // La vie de la personne, souvent estimée, contredit le fichier : la
        // phrase du fichier l'emporte.
        if (i.min && i.max && *i.min > *i.max) i = phrase;
    }
    if (phrase.min && phrase.max && *phrase.min > *phrase.max) return false;

    Instant t;
    if (i.min && i.max)
        t = MilieuEnJours(*i.min, *i.max);
    else if (i.min)
        t = *i.min;
    else if (i.max)
        t = *i.max;
    else
        return false;
    d.m_Qualite = DATE_LE;
    d.m_Date = t;
    d.m_Estimee = true;
    return true;
}

int PlacerDatesVagues(CGenealogie& g)
{
    const int n = g.EstAllouee() ? g.m_NbEvenements : 0;
    int places = 0;
    for (int e = 0; e < n; ++e) places += PlacerDate(g.m_evenements[e]) ? 1 : 0;
    return places;
}
