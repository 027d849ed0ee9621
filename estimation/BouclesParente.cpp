// Recherche des boucles de parenté : les composantes fortement connexes du
// graphe « enfant → union de ses parents → parents » (algorithme de Tarjan,
// sans récursion pour les longues lignées).
#include "estimation/BouclesParente.h"

#include <algorithm>

#include "records/CGenealogie.h"
#include "records/LiensInverses.h"

namespace {

// Le graphe : les individus (0 .. n − 1) puis les unions (n .. n + m − 1) ;
// un individu mène aux unions de ses parents, une union à ses parents.
struct CGrapheParente {
    std::vector<int> debuts;
    std::vector<int> cibles;
};

CGrapheParente Graphe(const CGenealogie& g, const CLiensInverses& liens, int n, int m)
{
    CGrapheParente graphe;
    graphe.debuts.reserve(static_cast<std::size_t>(n + m) + 1);
    graphe.debuts.push_back(0);
    for (int i = 0; i < n; ++i) {
        if (const int u = liens.IndiceUnion(g.m_individus[i].m_FamilleParents); u >= 0) graphe.cibles.push_back(n + u);
        for (const int u : liens.m_enfantDe[i]) graphe.cibles.push_back(n + u);
        graphe.debuts.push_back(static_cast<int>(graphe.cibles.size()));
    }
    for (int u = 0; u < m; ++u) {
        const CUnion& un = g.m_unions[u];
        for (const CIndividu* parent : {un.m_Mari, un.m_Femme})
            if (const int i = liens.IndiceIndividu(parent); i >= 0) graphe.cibles.push_back(i);
        for (const int i : liens.m_familleDe[u]) graphe.cibles.push_back(i);
        graphe.debuts.push_back(static_cast<int>(graphe.cibles.size()));
    }
    return graphe;
}

}  // namespace

int ChercherBouclesParente(const CGenealogie& g, const CLiensInverses& liens, std::vector<char>& enBoucle)
{
    const int n = g.EstAllouee() ? g.m_NbIndividus : 0;
    const int m = g.EstAllouee() ? g.m_NbUnions : 0;
    enBoucle.assign(static_cast<std::size_t>(n), 0);
    const CGrapheParente graphe = Graphe(g, liens, n, m);
    const int nbNoeuds = n + m;

    constexpr int NON_VU = -1;
    std::vector<int> numero(static_cast<std::size_t>(nbNoeuds), NON_VU);  // ordre de découverte
    std::vector<int> bas(static_cast<std::size_t>(nbNoeuds), 0);          // plus petit numéro atteignable
    std::vector<char> surPile(static_cast<std::size_t>(nbNoeuds), 0);
    std::vector<int> pile;                                                // nœuds de la composante en cours
    std::vector<std::pair<int, int>> appels;                              // (nœud, prochain arc à suivre)
    int prochainNumero = 0;
    int nbEnBoucle = 0;

    for (int depart = 0; depart < nbNoeuds; ++depart) {
        if (numero[depart] != NON_VU) continue;
        appels.emplace_back(depart, graphe.debuts[depart]);
        numero[depart] = bas[depart] = prochainNumero++;
        pile.push_back(depart);
        surPile[depart] = 1;
        while (!appels.empty()) {
            auto& [noeud, arc] = appels.back();
            if (arc < graphe.debuts[noeud + 1]) {
                const int cible = graphe.cibles[arc++];
                if (numero[cible] == NON_VU) {
                    numero[cible] = bas[cible] = prochainNumero++;
                    pile.push_back(cible);
                    surPile[cible] = 1;
                    appels.emplace_back(cible, graphe.debuts[cible]);
                } else if (surPile[cible]) {
                    bas[noeud] = std::min(bas[noeud], numero[cible]);
                }
                continue;
            }
            // Tous les arcs du nœud sont suivis : s'il est la racine d'une
            // composante, on la dépile ; une composante de plus d'un nœud est une boucle.
            const int fini = noeud;
            appels.pop_back();
            if (!appels.empty()) bas[appels.back().first] = std::min(bas[appels.back().first], bas[fini]);
            if (bas[fini] != numero[fini]) continue;
            const bool boucle = pile.back() != fini;
            int membre;
            do {
                membre = pile.back();
                pile.pop_back();
                surPile[membre] = 0;
                if (boucle && membre < n) {
                    enBoucle[membre] = 1;
                    ++nbEnBoucle;
                }
            } while (membre != fini);
        }
    }
    return nbEnBoucle;
}
