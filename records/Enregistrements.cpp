// Libellés et accès communs des enregistrements.
#include "records/CEvenement.h"
#include "records/CLieu.h"

const char* const LibellesEvenement[6] = {"INCONNU", "NAISSANCE", "BAPTEME", "UNION", "DECES", "SEPULTURE"};

CIndividu* CEvenement::Individu() const
{
    // Only these four personal types have an individual as subject; a union event or any other
    // type yields null, so callers must check.
    const bool personnel = m_Type == EVT_NAISSANCE || m_Type == EVT_BAPTEME || m_Type == EVT_DECES ||
                           m_Type == EVT_SEPULTURE;
    return personnel ? static_cast<CIndividu*>(m_Sujet) : nullptr;
}

CUnion* CEvenement::Union() const
{
    return m_Type == EVT_UNION ? static_cast<CUnion*>(m_Sujet) : nullptr;
}

std::string CLieu::Texte() const
{
    std::string texte;
    for (const std::string& champ : m_Champs) {
        if (champ.empty()) continue;
        // The comma goes only between non-empty parts, so empty parts leave no leading or doubled
        // commas.
        if (!texte.empty()) texte += ',';
        texte += champ;
    }
    return texte;
}
