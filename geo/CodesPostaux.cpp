// Lecture de CodesPostaux.csv et recherche des communes d'un code postal.
#include "geo/CodesPostaux.h"

#include <algorithm>
#include <string_view>

#include "records/LectureTexte.h"

namespace {

bool Avant(const CCodesPostaux::CCouple& a, const CCodesPostaux::CCouple& b)
{
    return a.codePostal != b.codePostal ? a.codePostal < b.codePostal : a.codeInsee < b.codeInsee;
}

}  // namespace

bool CCodesPostaux::Lire(const std::string& chemin)
{
    m_Couples.clear();
    std::string contenu;
    if (!LireFichierEntier(chemin, contenu)) return false;
    CDecoupeurLignes lignes(contenu);
    std::string_view ligne;
    lignes.Suivante(ligne);  // en-tête
    std::vector<CCouple> couples;
    while (lignes.Suivante(ligne)) {
        // Une ligne sans ses deux codes n'est pas un couple : elle est sautée.
        const std::size_t premier = ligne.find(';');
        if (premier == std::string_view::npos) continue;
        const int postal = EntierEnTete(ligne.substr(0, premier));
        const int insee = EntierEnTete(ligne.substr(premier + 1));
        if (postal <= 0 || insee <= 0) continue;
        couples.push_back({postal, insee});
    }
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
    const auto debut = std::lower_bound(m_Couples.begin(), m_Couples.end(), CCouple{codePostal, 0}, Avant);
    auto fin = debut;
    while (fin != m_Couples.end() && fin->codePostal == codePostal) ++fin;
    return {debut, fin};
}

bool CCodesPostaux::Dessert(int codePostal, int codeInsee) const
{
    return std::binary_search(m_Couples.begin(), m_Couples.end(), CCouple{codePostal, codeInsee}, Avant);
}
