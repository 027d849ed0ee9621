// Recherche d'une commune par le début de son nom.
#include "geo/NomsRaccourcis.h"

#include <cstddef>
#include <string_view>

#include "geo/CleLieu.h"
#include "geo/Gazetteer.h"
#include "geo/Normalisation.h"

namespace {

constexpr std::size_t LONGUEUR_RACCOURCIE_MIN = 4;  // lettres de la clé, hors de tout département
// Au-delà de ce nombre de noms commençant par le texte, il n'y a pas de commune seule.
constexpr int NOMS_EXAMINES_MAX = 64;

bool EstSeparateurNom(char c)
{
    return c == '-' || c == ' ' || c == '\'';
}

}  // namespace

bool NomRaccourci(const std::string& cle, const std::string& nomCommune)
{
    if (cle.empty()) return false;
    // La clé se construit lettre à lettre : celle du début du nom est comparée
    // à « cle » au fil de la lecture, sans relire le nom à chaque séparateur.
    std::string debut;
    for (std::size_t i = 0; i + 1 < nomCommune.size(); ++i) {
        if (EstSeparateurNom(nomCommune[i]) && debut == cle) return true;
        debut += Cle(std::string_view(nomCommune).substr(i, 1));
        if (debut.size() > cle.size() || cle.compare(0, debut.size(), debut) != 0) return false;
    }
    return false;
}

CCommune* SeuleCommuneRaccourcie(const CGazetteer& gazetteer, const std::string& texte)
{
    const std::string cle = Cle(texte);
    if (cle.size() < LONGUEUR_RACCOURCIE_MIN) return nullptr;
    std::string forme = texte;
    Normaliser(forme);
    // Les noms qui commencent par la forme normale se suivent dans la liste
    // alphabétique ; le premier, par dichotomie sur les noms seuls (les lignes
    // reprises de l'image ne sont construites qu'à leur premier usage).
    const CVillesAlpha& alpha = gazetteer.m_villesAlpha;
    const CTableCommunes& table = alpha.m_Communes;
    int bas = 0;
    int haut = alpha.m_NbCommunes;
    while (bas < haut) {
        const int milieu = bas + (haut - bas) / 2;
        if (table.Nom(milieu) < forme)
            bas = milieu + 1;
        else
            haut = milieu;
    }
    CCommune* seule = nullptr;
    int examines = 0;
    for (int i = bas; i < alpha.m_NbCommunes && table.Nom(i).substr(0, forme.size()) == forme; ++i) {
        if (++examines > NOMS_EXAMINES_MAX) return nullptr;
        const CCommune& ligne = table[i];
        if (ligne.m_AncienNom || ligne.m_Nom.size() == forme.size()) continue;
        CCommune* commune = gazetteer.m_villes.Chercher(ligne.m_CodeInsee);
        if (commune == nullptr || commune == seule || !NomRaccourci(cle, commune->m_Nom)) continue;
        if (seule != nullptr) return nullptr;
        seule = commune;
    }
    return seule;
}
