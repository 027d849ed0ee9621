#include "estimation/OrdreEvenements.h"

#include <algorithm>

#include "records/CEvenement.h"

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

void TrierEvenements(CEvenement** ordre, int n)
{
    if (n <= 0) return;
    std::sort(ordre, ordre + n,
              [](const CEvenement* a, const CEvenement* b) { return ComparerEvenements(a, b) < 0; });
}
