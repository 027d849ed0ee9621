// Cible libFuzzer : le résolveur tolérant seul, sur le répertoire réel de
// data/. L'entrée est un lieu (Windows-1252) dont les parties sont séparées
// par des virgules ; le premier octet dit si la disposition du fichier est
// connue et quelle partie porte le nom.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "geo/Gazetteer.h"
#include "geo/ResolutionTolerante.h"
#include "records/CLieu.h"

namespace {

const CGazetteer& Repertoire()
{
    static const std::unique_ptr<CGazetteer> g = [] {
        auto r = std::make_unique<CGazetteer>();
        for (const std::string& absent : r->Charger(KAVREL_DONNEES))
            std::fprintf(stderr, "fichier de donn\xC3\xA9" "es absent : %s\n", absent.c_str());
        return r;
    }();
    return *g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    if (taille == 0) return 0;
    const CGazetteer& g = Repertoire();
    static const CResolveurTolerant avecDisposition(g, true);
    static const CResolveurTolerant sansDisposition(g, false);
    const std::uint8_t choix = donnees[0];
    std::string_view texte(reinterpret_cast<const char*>(donnees + 1), taille - 1);

    CLieu lieu;
    for (int c = 0; c < NB_CHAMPS_LIEU && !texte.empty(); ++c) {
        const std::size_t virgule = texte.find(',');
        lieu.m_Champs[c] = std::string(texte.substr(0, virgule));
        texte = virgule == std::string_view::npos ? std::string_view() : texte.substr(virgule + 1);
    }
    const CResolveurTolerant& resolveur = (choix & 1) ? avecDisposition : sansDisposition;
    (void)resolveur.Resoudre(lieu);
    // Comme après la résolution habituelle : une commune trouvée à reprendre.
    const int nb = g.m_villes.m_NbCommunes;
    if (nb > 0) {
        CCommune* trouvee = &g.m_villes.m_Communes[(choix >> 1) % nb];
        (void)resolveur.Reprendre(lieu, trouvee, LIEU_PAR_NOM, (choix >> 4) % NB_CHAMPS_LIEU);
    }
    return 0;
}
