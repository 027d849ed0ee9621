/*
 * Implements the operations on a genealogical date whose quality decides which instants count: LE
 * and ABT use m_Date, BEF uses m_DateMax, AFT uses m_DateMin, and BET uses both bounds. Shifting,
 * equality and the combinations below read and write only those fields. PlusTard, PlusTot and
 * Entre merge bounds from two dates into a new one. Fixer collapses a date to a single exact day,
 * and Estimer turns it into an estimated ABT. Texte renders the result.
 */
#include "records/CDate.h"

#include <cstdio>

// Indexed by the quality constants 0 to 5; Texte maps any out-of-range quality to index 0 before
// reading it.
const char* const LibellesDate[6] = {"INCONNUE", "LE", "ABT", "BEF", "AFT", "BET"};

namespace {

// Milieu de deux instants : la différence divisée par deux (troncature vers zéro)
// ajoutée au premier.
Instant Milieu(Instant depuis, Instant vers)
{
    // Halving the difference truncates toward zero, so the argument order does not change the
    // result; from 20 to 10 gives 20 + (-10)/2 = 15.
    return depuis + (vers - depuis) / 2;
}

CDate Decaler(const CDate& d, int annees, int mois, int jours)
{
    // A fresh CDate, so the estimated and coherent flags return to their defaults, and any field
    // the quality does not use stays INSTANT_INCONNU. An unknown date comes back unknown.
    CDate r;
    r.m_Qualite = d.m_Qualite;
    switch (d.m_Qualite) {
    case DATE_LE:
    case DATE_ABT:
        r.m_Date = DecalerInstant(d.m_Date, annees, mois, jours);
        break;
    case DATE_BEF:
        r.m_DateMax = DecalerInstant(d.m_DateMax, annees, mois, jours);
        break;
    case DATE_AFT:
        r.m_DateMin = DecalerInstant(d.m_DateMin, annees, mois, jours);
        break;
    case DATE_BET:
        r.m_DateMin = DecalerInstant(d.m_DateMin, annees, mois, jours);
        r.m_DateMax = DecalerInstant(d.m_DateMax, annees, mois, jours);
        break;
    default:
        break;
    }
    return r;
}

}  // namespace

CDate CDate::Ajouter(int annees, int mois, int jours) const
{
    return Decaler(*this, annees, mois, jours);
}

CDate CDate::Retrancher(int annees, int mois, int jours) const
{
    // Every component is negated, so subtracting goes through the same shift as adding.
    return Decaler(*this, -annees, -mois, -jours);
}

bool CDate::operator==(const CDate& autre) const
{
    // Only the fields that the quality uses are compared, and the two flags are ignored, so two
    // unknown dates are always equal.
    if (m_Qualite != autre.m_Qualite) return false;
    switch (m_Qualite) {
    case DATE_LE:
    case DATE_ABT:
        return m_Date == autre.m_Date;
    case DATE_BEF:
        return m_DateMax == autre.m_DateMax;
    case DATE_AFT:
        return m_DateMin == autre.m_DateMin;
    case DATE_BET:
        return m_DateMin == autre.m_DateMin && m_DateMax == autre.m_DateMax;
    default:
        return true;
    }
}

CDate CDate::PlusTard(const CDate& a, const CDate& b)
{
    // An unknown, BEF or ABT date gives no lower bound, so the other date is returned. These
    // checks run in order, so if a is BEF and b is ABT, b is returned.
    if (a.m_Qualite == DATE_INCONNUE) return b.m_Qualite == DATE_INCONNUE ? CDate() : b;
    if (b.m_Qualite == DATE_INCONNUE) return a;
    if (a.m_Qualite == DATE_BEF) return b;
    if (b.m_Qualite == DATE_BEF) return a;
    if (a.m_Qualite == DATE_ABT) return b;
    if (b.m_Qualite == DATE_ABT) return a;

    // Les deux restants sont LE, AFT ou BET : chacun donne une limite basse.
    auto limite = [](const CDate& d) { return d.m_Qualite == DATE_LE ? d.m_Date : d.m_DateMin; };
    auto ecrire = [](CDate& r, const CDate& d, Instant t) {
        if (d.m_Qualite == DATE_LE) {
            r.m_Date = t;
            r.m_Qualite = DATE_LE;
        } else {
            r.m_DateMin = t;
            r.m_Qualite = DATE_AFT;
        }
    };
    CDate r;
    ecrire(r, a, limite(a));
    // The comparison is strict, so a tie keeps a. For example, a LE 1900 and b AFT 1905 give AFT
    // 1905.
    if (limite(b) > limite(a)) ecrire(r, b, limite(b));
    // An exact day survives only when both inputs are exact. Otherwise it becomes a lower bound: a
    // LE 1910 and b AFT 1905 give AFT 1910, with m_Date reset to 0.
    if (r.m_Qualite == DATE_LE && !(a.m_Qualite == DATE_LE && b.m_Qualite == DATE_LE)) {
        r.m_Qualite = DATE_AFT;
        r.m_DateMin = r.m_Date;
        r.m_Date = 0;
    }
    return r;
}

CDate CDate::PlusTot(const CDate& a, const CDate& b)
{
    if (a.m_Qualite == DATE_INCONNUE) return b.m_Qualite == DATE_INCONNUE ? CDate() : b;
    if (b.m_Qualite == DATE_INCONNUE) return a;
    if (a.m_Qualite == DATE_AFT) return b;
    if (b.m_Qualite == DATE_AFT) return a;
    if (a.m_Qualite == DATE_ABT) return b;
    if (b.m_Qualite == DATE_ABT) return a;

    // Les deux restants sont LE, BEF ou BET : chacun donne une limite haute.
    auto limite = [](const CDate& d) { return d.m_Qualite == DATE_LE ? d.m_Date : d.m_DateMax; };
    auto ecrire = [](CDate& r, const CDate& d, Instant t) {
        if (d.m_Qualite == DATE_LE) {
            r.m_Date = t;
            r.m_Qualite = DATE_LE;
        } else {
            r.m_DateMax = t;
            r.m_Qualite = DATE_BEF;
        }
    };
    CDate r;
    ecrire(r, a, limite(a));
    if (limite(b) < limite(a)) ecrire(r, b, limite(b));
    // This mirrors PlusTard: an exact day taken from a mixed pair becomes a BEF upper bound.
    if (r.m_Qualite == DATE_LE && !(a.m_Qualite == DATE_LE && b.m_Qualite == DATE_LE)) {
        r.m_Qualite = DATE_BEF;
        r.m_DateMax = r.m_Date;
        r.m_Date = 0;
    }
    return r;
}

CDate CDate::Entre(const CDate& a, const CDate& b)
{
    // a gives the lower bound through LE, AFT or BET, and b gives the upper bound through LE, BEF
    // or BET. Any other quality adds nothing. With neither bound the result is unknown, with only
    // one it is AFT or BEF, and with both it is BET.
    CDate r;
    bool limiteBasse = false;
    if (a.m_Qualite == DATE_LE) {
        r.m_DateMin = a.m_Date;
        r.m_Qualite = DATE_AFT;
        limiteBasse = true;
    } else if (a.m_Qualite == DATE_AFT || a.m_Qualite == DATE_BET) {
        r.m_DateMin = a.m_DateMin;
        r.m_Qualite = DATE_AFT;
        limiteBasse = true;
    }
    bool limiteHaute = false;
    if (b.m_Qualite == DATE_LE) {
        r.m_DateMax = b.m_Date;
        limiteHaute = true;
    } else if (b.m_Qualite == DATE_BEF || b.m_Qualite == DATE_BET) {
        r.m_DateMax = b.m_DateMax;
        limiteHaute = true;
    }
    if (limiteHaute) r.m_Qualite = limiteBasse ? DATE_BET : DATE_BEF;

    // For example, min 20 and max 10 become LE 15, marked as estimated and incoherent.
    if (r.m_Qualite == DATE_BET && r.m_DateMin > r.m_DateMax) {
        // Bornes contradictoires : on force le milieu et on le signale.
        r.m_Qualite = DATE_LE;
        r.m_Date = Milieu(r.m_DateMax, r.m_DateMin);
        r.m_Estimee = true;
        r.m_Coherente = false;
    }
    return r;
}

void CDate::Fixer()
{
    // The bounds are left in place. INCONNUE and LE dates are unchanged.
    switch (m_Qualite) {
    case DATE_ABT:
        m_Qualite = DATE_LE;
        break;
    case DATE_BEF:
        m_Date = m_DateMax;
        m_Qualite = DATE_LE;
        break;
    case DATE_AFT:
        m_Date = m_DateMin;
        m_Qualite = DATE_LE;
        break;
    case DATE_BET:
        m_Date = Milieu(m_DateMin, m_DateMax);
        m_Qualite = DATE_LE;
        break;
    default:
        break;
    }
}

void CDate::Estimer()
{
    // m_Date is clamped inside whichever bounds the quality has. Then every known date becomes an
    // estimated ABT that still keeps its bounds.
    switch (m_Qualite) {
    case DATE_INCONNUE:
        return;
    case DATE_BEF:
        if (m_Date > m_DateMax) m_Date = m_DateMax;
        break;
    case DATE_AFT:
        if (m_Date < m_DateMin) m_Date = m_DateMin;
        break;
    case DATE_BET:
        if (m_Date > m_DateMax) m_Date = m_DateMax;
        if (m_Date < m_DateMin) m_Date = m_DateMin;
        // This is reached only when the bounds are reversed. For example, min 20, max 10 and date
        // 30 give 10, then 20, then 15.
        if (m_Date > m_DateMax) m_Date = Milieu(m_DateMax, m_DateMin);
        break;
    default:
        break;
    }
    m_Qualite = DATE_ABT;
    m_Estimee = true;
}

std::string CDate::Texte() const
{
    // Une date inconnue ne montre jamais le jour qu'une estimation a pu laisser
    // dans sa case : elle s'écrit 01/01/0000 INCONNUE.
    const JourCivil c = JourDe(m_Qualite == DATE_INCONNUE ? INSTANT_INCONNU : m_Date);
    char tampon[64];
    const long long annee = static_cast<long long>(c.annee);
    // Years 0 to 9999 take the fast path. Other years, such as negative ones, fall through to
    // snprintf.
    if (annee >= 0 && annee <= 9999) {
        // Chemin rapide des années à quatre chiffres (la carte écrit des
        // dizaines de milliers de dates à chaque dessin) : même texte que le
        // format « %02i/%02i/%04lli ».
        const int a = static_cast<int>(annee);
        const char chiffres[10] = {static_cast<char>('0' + c.jour / 10),  static_cast<char>('0' + c.jour % 10),  '/',
                                   static_cast<char>('0' + c.mois / 10),  static_cast<char>('0' + c.mois % 10),  '/',
                                   static_cast<char>('0' + a / 1000),     static_cast<char>('0' + a / 100 % 10),
                                   static_cast<char>('0' + a / 10 % 10),  static_cast<char>('0' + a % 10)};
        std::string texte(chiffres, sizeof chiffres);
        if (m_Estimee) {
            // The estimated mark replaces the quality label and has no space before it, as in
            // 01/05/1850(EST). A label, by contrast, is preceded by a space.
            texte += "(EST)";
        } else if (m_Qualite != DATE_LE) {
            const int q = (m_Qualite >= 0 && m_Qualite <= DATE_BET) ? m_Qualite : DATE_INCONNUE;
            texte += ' ';
            texte += LibellesDate[q];
        }
        return texte;
    }
    if (m_Estimee)
        std::snprintf(tampon, sizeof tampon, "%02i/%02i/%04lli(EST)", c.jour, c.mois, annee);
    else if (m_Qualite == DATE_LE)
        std::snprintf(tampon, sizeof tampon, "%02i/%02i/%04lli", c.jour, c.mois, annee);
    else {
        const int q = (m_Qualite >= 0 && m_Qualite <= DATE_BET) ? m_Qualite : DATE_INCONNUE;
        std::snprintf(tampon, sizeof tampon, "%02i/%02i/%04lli %s", c.jour, c.mois, annee, LibellesDate[q]);
    }
    return tampon;
}
