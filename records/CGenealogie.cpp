#include "records/CGenealogie.h"

void CGenealogie::Allouer()
{
    m_individus = std::make_unique<CIndividu[]>(NB_INDIVIDUS_MAX);
    m_unions = std::make_unique<CUnion[]>(NB_UNIONS_MAX);
    m_evenements = std::make_unique<CEvenement[]>(NB_EVENEMENTS_MAX);
    m_ordreEvenements = std::make_unique<CEvenement*[]>(NB_EVENEMENTS_MAX);
    for (int i = 0; i < NB_EVENEMENTS_MAX; ++i) m_ordreEvenements[i] = &m_evenements[i];
    m_lieux = std::make_unique<CLieu[]>(NB_LIEUX_MAX);
    m_NbIndividus = m_NbUnions = m_NbEvenements = m_NbLieux = 0;
}
