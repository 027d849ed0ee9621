#pragma once
// Accès aux dates de naissance et de décès d'un individu pour les règles
// d'estimation : un événement absent se lit comme une date inconnue.
#include "records/CDate.h"
#include "records/CEvenement.h"
#include "records/CIndividu.h"

namespace DatesProches {

// La date inconnue partagée, rendue quand l'événement manque.
inline const CDate& DateInconnue()
{
    static const CDate inconnue;
    return inconnue;
}

inline const CDate& DateDe(const CEvenement* e)
{
    return e != nullptr ? e->m_Date : DateInconnue();
}

inline const CDate& DateNaissance(const CIndividu* individu)
{
    return DateDe(individu->m_Naissance);
}

inline const CDate& DateDeces(const CIndividu* individu)
{
    return DateDe(individu->m_Deces);
}

// Un point : une date exacte ou « vers ».
inline bool EstUnPoint(const CDate& d)
{
    return d.m_Qualite == DATE_LE || d.m_Qualite == DATE_ABT;
}

// Applique à la date la règle d'encadrement commune : une date exacte ne bouge
// plus, une date « vers » devient exacte (comptée à part dans devenuesExactes),
// sinon la date devient l'intervalle entre L et U s'il diffère.
template <class Basse, class Haute>
void Encadrer(CDate& date, int& compteur, int& devenuesExactes, Basse basse, Haute haute)
{
    if (date.m_Qualite == DATE_LE) return;
    if (date.m_Qualite == DATE_ABT) {
        date.m_Qualite = DATE_LE;
        ++devenuesExactes;
        return;
    }
    CDate L = date;
    basse(L);
    CDate U = date;
    haute(U);
    const CDate r = CDate::Entre(L, U);
    if (!(r == date)) {
        date = r;
        ++compteur;
    }
}

}  // namespace DatesProches
