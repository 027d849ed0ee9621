// Lecture d'AnciensCodes.csv et recherche de la commune qui a repris un code disparu.
#include "geo/AnciensCodes.h"

#include <algorithm>
#include <string_view>

#include "records/LectureTexte.h"

namespace {

bool Avant(const CAnciensCodes::CCorrespondance& a, const CAnciensCodes::CCorrespondance& b)
{
    return a.codeAncien < b.codeAncien;
}

}  // namespace

bool CAnciensCodes::Lire(const std::string& chemin)
{
    m_Correspondances.clear();
    std::vector<std::pair<int, int>> lus;
    if (!LireCouplesDeCodes(chemin, lus)) return false;
    std::vector<CCorrespondance> correspondances;
    correspondances.reserve(lus.size());
    for (const auto& [ancien, actuel] : lus) correspondances.push_back({ancien, actuel});
    Remplir(std::move(correspondances));
    return true;
}

void CAnciensCodes::Remplir(std::vector<CCorrespondance> correspondances)
{
    // Le fichier est déjà rangé : le rangement n'est refait que s'il ne l'est pas.
    if (!std::is_sorted(correspondances.begin(), correspondances.end(), Avant))
        std::stable_sort(correspondances.begin(), correspondances.end(), Avant);
    m_Correspondances = std::move(correspondances);
}

int CAnciensCodes::CodeActuel(int codeAncien) const
{
    const auto trouve = std::lower_bound(m_Correspondances.begin(), m_Correspondances.end(),
                                         CCorrespondance{codeAncien, 0}, Avant);
    return trouve != m_Correspondances.end() && trouve->codeAncien == codeAncien ? trouve->codeInsee : 0;
}
