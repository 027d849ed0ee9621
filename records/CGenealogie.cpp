#include "records/CGenealogie.h"

void CGenealogie::Reserver()
{
    m_individus = CTableEnregistrements<CIndividu>(NB_INDIVIDUS_MAX);
    m_unions = CTableEnregistrements<CUnion>(NB_UNIONS_MAX);
    m_evenements = CTableEnregistrements<CEvenement>(NB_EVENEMENTS_MAX);
    m_ordreEvenements = CTableEnregistrements<CEvenement*>(NB_EVENEMENTS_MAX);
    m_lieux = CTableEnregistrements<CLieu>(NB_LIEUX_MAX);
    m_NbIndividus = m_NbUnions = m_NbEvenements = m_NbLieux = 0;
}

void CGenealogie::Allouer()
{
    Reserver();
    PreparerIndividus(NB_INDIVIDUS_MAX);
    PreparerUnions(NB_UNIONS_MAX);
    PreparerEvenements(NB_EVENEMENTS_MAX);
    PreparerLieux(NB_LIEUX_MAX);
}

void CGenealogie::PreparerIndex(int n)
{
    m_evenements.Preparer(n);
    const int debut = m_ordreEvenements.NbConstruits();
    m_ordreEvenements.Preparer(n);
    for (int i = debut; i < m_ordreEvenements.NbConstruits(); ++i) m_ordreEvenements[i] = &m_evenements[i];
}
