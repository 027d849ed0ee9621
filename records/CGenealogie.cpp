/*
 * Builds the genealogy's tables. Reserver swaps in fresh full-capacity tables and zeroes the
 * counts. Allouer then constructs every slot. PreparerIndex keeps each index entry pointing at the
 * event in the same position as slots get constructed.
 */
#include "records/CGenealogie.h"

#include <utility>

void CGenealogie::Reserver()
{
    // Toutes les tables neuves d'abord : si la mémoire manque, les anciennes
    // restent entières.
    CTableEnregistrements<CIndividu> individus(NB_INDIVIDUS_MAX);
    CTableEnregistrements<CUnion> unions(NB_UNIONS_MAX);
    CTableEnregistrements<CEvenement> evenements(NB_EVENEMENTS_MAX);
    CTableEnregistrements<CEvenement*> ordre(NB_EVENEMENTS_MAX);
    CTableEnregistrements<CLieu> lieux(NB_LIEUX_MAX);
    m_individus = std::move(individus);
    m_unions = std::move(unions);
    m_evenements = std::move(evenements);
    m_ordreEvenements = std::move(ordre);
    m_lieux = std::move(lieux);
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
    // Events are constructed first, so each address stored below refers to a built slot.
    m_evenements.Preparer(n);
    const int debut = m_ordreEvenements.NbConstruits();
    m_ordreEvenements.Preparer(n);
    // Only entries built by this call are set: with 100 already built and n = 250, entries 100 to
    // 249 point at events 100 to 249.
    for (int i = debut; i < m_ordreEvenements.NbConstruits(); ++i) m_ordreEvenements[i] = &m_evenements[i];
}
