// Lecture de CodesPostaux.csv et recherche des communes d'un code postal.
#include "geo/CodesPostaux.h"

#include <algorithm>
#include <string_view>

#include "records/LectureTexte.h"

namespace {

// Strict order by postal code, then by INSEE code. Remplir sorts with this same order, and both
// Communes and Dessert search with it, so the two searches are only correct on a table that
// Remplir has ranged. Two pairs that are equal in both codes are not ordered, so duplicates are
// kept.
bool Avant(const CCodesPostaux::CCouple& a, const CCodesPostaux::CCouple& b)
{
    return a.codePostal != b.codePostal ? a.codePostal < b.codePostal : a.codeInsee < b.codeInsee;
}

}  // namespace

bool CCodesPostaux::Lire(const std::string& chemin)
{
    // The table is emptied before reading so that a failed read leaves it empty, rather than
    // keeping the pairs of an earlier file.
    m_Couples.clear();
    std::vector<std::pair<int, int>> lus;
    if (!LireCouplesDeCodes(chemin, lus)) return false;
    std::vector<CCouple> couples;
    couples.reserve(lus.size());
    for (const auto& [postal, insee] : lus) couples.push_back({postal, insee});
    Remplir(std::move(couples));
    return true;
}

void CCodesPostaux::Remplir(std::vector<CCouple> couples)
{
    // Repris de l'image, les couples sont déjà rangés : le rangement n'est refait que s'il le faut.
    if (!std::is_sorted(couples.begin(), couples.end(), Avant)) std::sort(couples.begin(), couples.end(), Avant);
    m_Couples = std::move(couples);
}

std::span<const CCodesPostaux::CCouple> CCodesPostaux::Communes(int codePostal) const
{
    // Searching for (codePostal, 0) gives the first pair of that postal code whose INSEE code is
    // not negative. The loop then walks forward while the postal code matches. For example, with
    // (1000,1053), (1000,1344), (1090,1004), the code 1000 gives a span of two pairs.
    const auto debut = std::lower_bound(m_Couples.begin(), m_Couples.end(), CCouple{codePostal, 0}, Avant);
    auto fin = debut;
    while (fin != m_Couples.end() && fin->codePostal == codePostal) ++fin;
    return {debut, fin};
}

bool CCodesPostaux::Dessert(int codePostal, int codeInsee) const
{
    // Dessert needs the exact pair in the table.
    return std::binary_search(m_Couples.begin(), m_Couples.end(), CCouple{codePostal, codeInsee}, Avant);
}
