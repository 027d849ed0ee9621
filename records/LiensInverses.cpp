/*
 * Builds the reverse links of a genealogy's tables: for each individual, the unions that name it
 * as spouse or child; for each union, the individuals that name it as parents' family or own
 * family. CListesIndices packs lists of different lengths into one array and is filled in two
 * passes. Commencer sizes the offsets, Compter counts one entry per call, Preparer turns the
 * counts into list starts, and Ajouter writes each entry at its list's cursor. The constructor
 * runs one traversal twice, first to count and then to store, so both passes see the same links in
 * the same order.
 */
#include "records/LiensInverses.h"

#include "records/CGenealogie.h"

void CListesIndices::Commencer(int nbListes)
{
    // There are nbListes + 1 offsets because Compter counts list k in slot k + 1, which leaves
    // slot 0 at zero and lets list k end where list k + 1 starts.
    m_debuts.assign(static_cast<std::size_t>(nbListes) + 1, 0);
}

void CListesIndices::Preparer()
{
    // The running sum turns counts into starts: counts {0,2,0,3} become {0,2,2,5}, so list 0 is
    // [0,2), list 1 is empty at [2,2) and list 2 is [2,5).
    for (std::size_t k = 1; k < m_debuts.size(); ++k) m_debuts[k] += m_debuts[k - 1];
    // Each list's start becomes its write cursor for Ajouter; once every counted entry is added,
    // m_places[k] equals m_debuts[k + 1].
    m_places.assign(m_debuts.begin(), m_debuts.end() - 1);
    m_indices.resize(static_cast<std::size_t>(m_debuts.back()));
}

int CLiensInverses::IndiceIndividu(const CIndividu* individu) const
{
    // A pointer outside this table's used slots gives −1, so the traversal skips it instead of
    // storing an index outside the lists.
    if (individu == nullptr || individu < m_individus || individu >= m_individus + m_nbIndividus) return -1;
    return static_cast<int>(individu - m_individus);
}

int CLiensInverses::IndiceUnion(const CUnion* u) const
{
    if (u == nullptr || u < m_unions || u >= m_unions + m_nbUnions) return -1;
    return static_cast<int>(u - m_unions);
}

namespace {

// Les nombres des tableaux d'un enregistrement, bornés à leur capacité.
int Borne(int n, int capacite)
{
    // A negative count gives no entries, and a count above the capacity stops at the end of the
    // record's fixed array.
    return n < 0 ? 0 : (n > capacite ? capacite : n);
}

}  // namespace

CLiensInverses::CLiensInverses(const CGenealogie& g)
{
    if (g.EstAllouee()) {
        m_individus = g.m_individus.get();
        m_unions = g.m_unions.get();
        m_nbIndividus = g.m_NbIndividus;
        m_nbUnions = g.m_NbUnions;
    }
    m_conjointDe.Commencer(m_nbIndividus);
    m_enfantDe.Commencer(m_nbIndividus);
    m_filiation.Commencer(m_nbUnions);
    m_familleDe.Commencer(m_nbUnions);

    // Chaque lien est parcouru deux fois, pour compter puis pour ranger, dans
    // l'ordre des tables : les listes sont dans l'ordre des tables.
    auto parcourir = [&](auto&& conjoint, auto&& enfant, auto&& filiation, auto&& famille) {
        for (int u = 0; u < m_nbUnions; ++u) {
            const CUnion& un = m_unions[u];
            // The two spouses are tested separately, so a union that names the same individual in
            // both places appears twice in that individual's list.
            for (const CIndividu* c : {un.m_Mari, un.m_Femme})
                if (const int i = IndiceIndividu(c); i >= 0) conjoint(i, u);
            for (int e = 0; e < Borne(un.m_NbEnfants, NB_ENFANTS_MAX); ++e)
                if (const int i = IndiceIndividu(un.m_Enfants[e]); i >= 0) enfant(i, u);
        }
        for (int i = 0; i < m_nbIndividus; ++i) {
            const CIndividu& ind = m_individus[i];
            if (const int u = IndiceUnion(ind.m_FamilleParents); u >= 0) filiation(u, i);
            for (int f = 0; f < Borne(ind.m_NbFamilles, NB_FAMILLES_MAX); ++f)
                if (const int u = IndiceUnion(ind.m_Familles[f]); u >= 0) famille(u, i);
        }
    };
    parcourir([&](int k, int) { m_conjointDe.Compter(k); }, [&](int k, int) { m_enfantDe.Compter(k); },
              [&](int k, int) { m_filiation.Compter(k); }, [&](int k, int) { m_familleDe.Compter(k); });
    m_conjointDe.Preparer();
    m_enfantDe.Preparer();
    m_filiation.Preparer();
    m_familleDe.Preparer();
    // The storing pass must produce exactly the links that were counted, in the same order;
    // otherwise a cursor would write into the next list.
    parcourir([&](int k, int v) { m_conjointDe.Ajouter(k, v); }, [&](int k, int v) { m_enfantDe.Ajouter(k, v); },
              [&](int k, int v) { m_filiation.Ajouter(k, v); }, [&](int k, int v) { m_familleDe.Ajouter(k, v); });
}
