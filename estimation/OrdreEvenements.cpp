#include "estimation/OrdreEvenements.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "records/CEvenement.h"
#include "records/GrandesPages.h"

namespace {

// Rang d'une nature d'événement à instant égal : naissance, autres, décès.
// La règle « naissance avant décès, le reste équivalent » n'est pas un ordre
// faible strict ; ce rang la respecte et en fait un.
int RangAInstantEgal(int type)
{
    if (type == EVT_NAISSANCE) return 0;
    if (type == EVT_DECES) return 2;
    return 1;
}

}  // namespace

int ComparerEvenements(const CEvenement* a, const CEvenement* b)
{
    const bool exactA = a->m_Date.m_Qualite == DATE_LE;
    const bool exactB = b->m_Date.m_Qualite == DATE_LE;
    if (exactA != exactB) return exactA ? -1 : 1;
    if (!exactA) return 0;
    if (a->m_Date.m_Date != b->m_Date.m_Date) return a->m_Date.m_Date < b->m_Date.m_Date ? -1 : 1;
    return RangAInstantEgal(a->m_Type) - RangAInstantEgal(b->m_Type);
}

namespace {

// La clé de tri d'un événement, rangée à côté de lui : comparer deux clés
// donne toujours ce que donne ComparerEvenements, sans aller lire les
// événements dispersés en mémoire. Les dates non exactes, équivalentes entre
// elles, viennent après toutes les autres.
// Seize octets : l'entrée de l'index est gardée par sa position, et le tri
// déplace moins de mémoire qu'avec le pointeur.
struct CCleTri {
    Instant instant;
    int rang;
    int position;  // l'entrée de l'index avant le tri
};

CCleTri CleDe(const CEvenement* e, int position)
{
    if (e->m_Date.m_Qualite != DATE_LE) return {std::numeric_limits<Instant>::max(), 3, position};
    return {e->m_Date.m_Date, RangAInstantEgal(e->m_Type), position};
}

}  // namespace

void TrierEvenements(CEvenement** ordre, int n)
{
    if (n <= 0) return;
    // Le même tri, sur les mêmes comparaisons dans le même ordre de départ :
    // les événements équivalents finissent rangés comme par un tri des pointeurs.
    std::vector<CCleTri> cles;
    cles.reserve(static_cast<std::size_t>(n));
    ConseillerGrandesPages(cles.data(), cles.capacity() * sizeof(CCleTri));
    for (int i = 0; i < n; ++i) cles.push_back(CleDe(ordre[i], i));
    std::sort(cles.begin(), cles.end(), [](const CCleTri& a, const CCleTri& b) {
        return a.instant != b.instant ? a.instant < b.instant : a.rang < b.rang;
    });
    // Les pointeurs rangés d'après les positions, dans une copie de l'index d'avant.
    const std::vector<CEvenement*> avant(ordre, ordre + n);
    for (int i = 0; i < n; ++i) ordre[i] = avant[static_cast<std::size_t>(cles[static_cast<std::size_t>(i)].position)];
}
