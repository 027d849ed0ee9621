// Retour de test qui garde la trace de chaque appel.
#include "RetourEnregistreur.h"

void RetourEnregistreur::Statut(const std::string& texte)
{
    // Each call is stored twice: in its own list and, as text, in m_journal, which keeps the order
    // across all three kinds of call.
    m_statuts.push_back(texte);
    m_journal.push_back("statut: " + texte);
}

void RetourEnregistreur::Occupe(bool occupe)
{
    m_occupations.push_back(occupe);
    m_journal.push_back(occupe ? "occupe: 1" : "occupe: 0");
}

void RetourEnregistreur::Message(const std::string& titre, const std::string& texte, IconeMessage icone)
{
    m_messages.push_back({titre, texte, icone});
    m_journal.push_back("message: " + titre + " | " + texte);
}
