// Estimation des lieux manquants : par cycles de trois balayages (les unions,
// puis les naissances, puis les décès, chacun dans l'ordre de sa table), chaque
// événement sans lieu prend le premier lieu connu parmi ceux de ses proches.
// Chaque attribution remplit un lieu vide et aucun n'est jamais vidé : les
// cycles s'arrêtent au plus tard quand tous sont remplis.
//
// Quand les attributions se raréfient, un événement n'est plus reconsidéré que
// si l'un des lieux qu'il lit vient d'être attribué : sans cela sa requête
// rendrait encore « aucun ». Le résultat est celui des cycles complets, et une
// lignée listée à rebours (un lieu qui remonte d'une génération par cycle) ne
// coûte plus un balayage des tables par génération. Les liens lus à l'envers
// qui servent à ce suivi ne sont construits qu'à ce moment.
#include "geo/EstimationLieux.h"

#include <optional>

#include "records/CGenealogie.h"
#include "records/LiensInverses.h"
#include "records/ListeDeTravail.h"

namespace {

enum Phase { LIEUX_UNIONS, LIEUX_NAISSANCES, LIEUX_DECES };

// Marque les requêtes qui lisent un lieu qui vient d'être attribué ; chaque
// chemin suit, à l'envers, une lecture de LieuUnionProbable,
// LieuNaissanceProbable ou LieuDecesProbable.
// Un événement qui a déjà un lieu n'est jamais reconsidéré : on ne le marque pas.
class CMarqueurLieux {
public:
    CMarqueurLieux(CListeDeTravail& liste, const CLiensInverses& liens, const CGenealogie& g)
        : m_liste(liste), m_liens(liens), m_unions(g.m_unions.get()), m_individus(g.m_individus.get())
    {
    }

    // La naissance de l'individu x a reçu un lieu : ses unions (naissance d'un
    // conjoint), l'union de ses parents (naissance d'un enfant), ses frères et
    // sœurs et ses parents (naissances de la fratrie et des enfants), son décès.
    void Naissance(int x)
    {
        for (const int u : m_liens.m_conjointDe[x]) UnionSansLieu(u);
        for (const int u : m_liens.m_enfantDe[x]) {
            UnionSansLieu(u);
            Proches(m_liens.m_filiation[u]);
            Proches(m_liens.m_familleDe[u]);
        }
        if (SansLieu(m_individus[x].m_Deces)) m_liste.Marquer(LIEUX_DECES, x);
    }

    // L'union u a reçu un lieu : ses enfants et ses conjoints, et les unions des
    // parents de ses conjoints (lieux des unions des enfants).
    void Union(int u)
    {
        Proches(m_liens.m_filiation[u]);
        Proches(m_liens.m_familleDe[u]);
        for (const int conjoint : m_liens.m_familleDe[u])
            for (const int v : m_liens.m_enfantDe[conjoint]) UnionSansLieu(v);
    }

    // Le décès de l'individu x a reçu un lieu : sa naissance le lit en dernier recours.
    void Deces(int x)
    {
        if (SansLieu(m_individus[x].m_Naissance)) m_liste.Marquer(LIEUX_NAISSANCES, x);
    }

private:
    static bool SansLieu(const CEvenement* e) { return e != nullptr && e->m_Lieu == nullptr; }

    void UnionSansLieu(int u)
    {
        if (SansLieu(m_unions[u].m_Evenement)) m_liste.Marquer(LIEUX_UNIONS, u);
    }

    void Proches(CListesIndices::Plage individus)
    {
        for (const int i : individus) {
            if (SansLieu(m_individus[i].m_Naissance)) m_liste.Marquer(LIEUX_NAISSANCES, i);
            if (SansLieu(m_individus[i].m_Deces)) m_liste.Marquer(LIEUX_DECES, i);
        }
    }

    CListeDeTravail& m_liste;
    const CLiensInverses& m_liens;
    const CUnion* m_unions;
    const CIndividu* m_individus;
};

// Donne à l'événement sans lieu celui que propose la requête ; vrai s'il en a reçu un.
template <typename Requete>
bool Attribuer(CEvenement* e, Requete requete)
{
    if (e == nullptr || e->m_Lieu != nullptr) return false;
    e->m_Lieu = requete();
    return e->m_Lieu != nullptr;
}

}  // namespace

int EstimerLieux(CGenealogie& genealogie, CBascule bascule)
{
    CUnion* unions = genealogie.m_unions.get();
    CIndividu* individus = genealogie.m_individus.get();
    const int nbUnions = unions == nullptr ? 0 : genealogie.m_NbUnions;
    const int nbIndividus = individus == nullptr ? 0 : genealogie.m_NbIndividus;

    CListeDeTravail liste({nbUnions, nbIndividus, nbIndividus}, bascule);
    std::optional<CLiensInverses> liens;
    std::optional<CMarqueurLieux> marquer;
    // Les liens inverses ne servent qu'à suivre les marques.
    auto suivreLesMarques = [&] {
        if (liste.Complet() || marquer) return;
        liens.emplace(genealogie);
        marquer.emplace(liste, *liens, genealogie);
    };
    suivreLesMarques();

    int cycles = 0;
    for (;;) {
        ++cycles;
        int attributions = 0;
        liste.Parcourir(LIEUX_UNIONS, [&](int u) {
            if (!Attribuer(unions[u].m_Evenement, [&] { return unions[u].LieuUnionProbable(); })) return;
            ++attributions;
            if (marquer) marquer->Union(u);
        });
        liste.Parcourir(LIEUX_NAISSANCES, [&](int i) {
            if (!Attribuer(individus[i].m_Naissance, [&] { return individus[i].LieuNaissanceProbable(); })) return;
            ++attributions;
            if (marquer) marquer->Naissance(i);
        });
        liste.Parcourir(LIEUX_DECES, [&](int i) {
            if (!Attribuer(individus[i].m_Deces, [&] { return individus[i].LieuDecesProbable(); })) return;
            ++attributions;
            if (marquer) marquer->Deces(i);
        });
        if (attributions == 0) break;
        if (!liste.PasserAuBalayageSuivant(attributions)) {
            // Rien à reconsidérer : le cycle suivant n'attribuerait rien.
            ++cycles;
            break;
        }
        suivreLesMarques();
    }
    return cycles;
}
