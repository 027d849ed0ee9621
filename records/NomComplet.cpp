// Écriture des noms de personnes sans espaces doubles.
#include "records/NomComplet.h"

void AjouterNomPropre(std::string& sortie, const std::string& texte)
{
    const std::size_t debut = sortie.size();
    for (const char c : texte) {
        // The test looks at the end of sortie, including text written before this call: adding "
        // Dupont" to "Jean " gives "Jean Dupont".
        if (c == ' ' && (sortie.empty() || sortie.back() == ' ')) continue;
        sortie += c;
    }
    while (sortie.size() > debut && sortie.back() == ' ') sortie.pop_back();
}

void AjouterPrenomsNom(std::string& sortie, const CIndividu& individu)
{
    const std::size_t debut = sortie.size();
    AjouterNomPropre(sortie, individu.m_Prenoms);
    // The space is added only if the given names wrote something; if the surname is only spaces,
    // the final loop removes the space.
    if (sortie.size() > debut && !individu.m_Nom.empty()) sortie += ' ';
    AjouterNomPropre(sortie, individu.m_Nom);
    while (sortie.size() > debut && sortie.back() == ' ') sortie.pop_back();
}
