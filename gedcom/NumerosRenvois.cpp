// Numéros des renvois d'après leur texte entier.
#include "gedcom/NumerosRenvois.h"

#include "gedcom/LigneGedcom.h"
#include "records/Capacites.h"

namespace {

// Au-delà, un numéro passe par la table de hachage : le tableau direct reste
// petit même pour des renvois aux grands nombres.
constexpr int PETIT_NUMERO_MAX = 4 * NB_INDIVIDUS_MAX;

}  // namespace

int CNumerosRenvois::Numero(std::string_view renvoi)
{
    if (renvoi.empty()) return 0;
    const int n = NumeroReference(renvoi);
    if (n > 0 && n < PETIT_NUMERO_MAX && renvoi.size() <= CTexteCourt::TAILLE_MAX) {
        if (static_cast<std::size_t>(n) >= m_parNumero.size()) m_parNumero.resize(static_cast<std::size_t>(n) * 2);
        CTexteCourt& proprietaire = m_parNumero[static_cast<std::size_t>(n)];
        if (proprietaire.taille == 0) {
            proprietaire.taille = static_cast<unsigned char>(renvoi.size());
            std::char_traits<char>::copy(proprietaire.octets, renvoi.data(), renvoi.size());
            return n;
        }
        if (proprietaire.Egal(renvoi)) return n;
    }
    const auto [place, nouveau] = m_autres.try_emplace(renvoi, 0);
    if (nouveau) place->second = --m_dernierNegatif;
    return place->second;
}
