// Présence d'un individu sur la carte à une date : vivant, marié.
#include "records/CEvenement.h"
#include "records/CIndividu.h"
#include "records/CUnion.h"

bool CIndividu::EstVivant(Instant t) const
{
    // Seules les dates exactes comptent : sans naissance et décès exacts
    // encadrant t, l'individu n'est pas montré. Une personne peut-être encore
    // en vie (décès laissé après aujourd'hui) l'est depuis sa naissance.
    if (m_Naissance == nullptr || m_Deces == nullptr) return false;
    const CDate& naissance = m_Naissance->m_Date;
    if (naissance.m_Qualite != DATE_LE || naissance.m_Date > t) return false;
    const CDate& deces = m_Deces->m_Date;
    if (deces.m_Qualite == DATE_LE) return deces.m_Date >= t;
    return m_PeutEtreVivant;
}

bool CIndividu::EstMarie(Instant t) const
{
    // La nature de la date d'union n'est pas regardée, seule sa case compte.
    for (int i = 0; i < m_NbFamilles; ++i) {
        const CUnion* famille = m_Familles[i];
        if (famille == nullptr || famille->m_Evenement == nullptr) continue;
        if (famille->m_Evenement->m_Date.m_Date <= t) return true;
    }
    return false;
}
