/*
 * Clears m_PeutEtreVivant on every individual, then finds each death that is exact and later than
 * maintenant but was not written exact in the file. Each such date is reset to an open "after"
 * date whose minimum and point are maintenant, and the person is flagged as possibly alive; the
 * function returns how many deaths changed.
 */
#include "estimation/DecesAVenir.h"

#include "records/CEvenement.h"
#include "records/CGenealogie.h"
#include "records/CIndividu.h"

int LaisserDecesAVenirSansDate(CGenealogie& g, Instant maintenant)
{
    const int n = g.EstAllouee() ? g.m_NbIndividus : 0;
    int nombre = 0;
    for (int i = 0; i < n; ++i) {
        CIndividu& p = g.m_individus[i];
        p.m_PeutEtreVivant = false;
        if (p.m_Deces == nullptr) continue;
        CDate& deces = p.m_Deces->m_Date;
        if (deces.m_Qualite != DATE_LE || deces.m_Date <= maintenant) continue;
        // Un décès que le fichier donne exact reste tel qu'il est écrit.
        if (p.m_Deces->m_DateEcrite.qualite == DATE_LE) continue;
        // The reset drops the maximum and every other old field before the new ones are set.
        deces = CDate();
        deces.m_Qualite = DATE_AFT;
        deces.m_DateMin = maintenant;
        deces.m_Date = maintenant;
        p.m_PeutEtreVivant = true;
        ++nombre;
    }
    return nombre;
}
