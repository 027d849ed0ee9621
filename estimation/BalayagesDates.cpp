// Balayages de l'estimation des dates sur une liste de travail. Chaque balayage
// a quatre phases, dans cet ordre : encadrement de la naissance puis du décès
// de chaque individu, encadrement de chaque date d'union, estimation de la
// naissance puis du décès de chaque individu, estimation de chaque date
// d'union. Dès que les changements se raréfient, une règle n'est refaite que
// si une date qu'elle lit a changé depuis qu'elle a été faite ; les autres ne
// changeraient rien.
#include "estimation/BalayagesDates.h"

#include "estimation/DatesProches.h"
#include "records/CGenealogie.h"
#include "records/LiensInverses.h"
#include "records/ListeDeTravail.h"

namespace {

enum Phase { ENCADRER_INDIVIDUS, ENCADRER_UNIONS, ESTIMER_INDIVIDUS, ESTIMER_UNIONS };

// Un événement absent se lit comme une date inconnue, mais aucune règle ne
// l'écrit : il compte comme une date exacte, qui ne changera plus.
bool Exacte(const CEvenement* e)
{
    return e == nullptr || e->m_Date.m_Qualite == DATE_LE;
}

// Tout ce que porte une date : la moindre différence peut se lire ailleurs.
bool Identiques(const CDate& a, const CDate& b)
{
    return a.m_Qualite == b.m_Qualite && a.m_DateMin == b.m_DateMin && a.m_Date == b.m_Date &&
           a.m_DateMax == b.m_DateMax && a.m_Estimee == b.m_Estimee && a.m_Coherente == b.m_Coherente;
}

bool Changee(const CEvenement* e, const CDate& avant)
{
    return e != nullptr && !Identiques(e->m_Date, avant);
}

// Marque les règles qui lisent une date qui vient de changer. Chaque chemin
// suit, à l'envers, une lecture des règles d'union et d'individu.
// Une date exacte ne change plus : les règles d'un enregistrement dont toutes
// les dates sont exactes ne feraient rien, on ne les marque pas.
class CMarqueur {
public:
    CMarqueur(CListeDeTravail& liste, const CLiensInverses& liens, const CGenealogie& g)
        : m_liste(liste), m_liens(liens), m_unions(g.m_unions.get()), m_individus(g.m_individus.get())
    {
    }

    // La naissance ou le décès de l'individu x a changé.
    void Individu(int x)
    {
        Personne(x);  // ses propres règles lisent ses deux dates
        for (const int u : m_liens.m_conjointDe[x]) {
            // Ses unions : leurs règles lisent les dates des conjoints ; l'autre
            // conjoint lit sa naissance et son décès ; ses enfants lisent les dates
            // de leurs parents, et les unions de ses enfants la naissance des
            // parents de leurs conjoints.
            Union(u);
            for (const int i : m_liens.m_familleDe[u]) Personne(i);
            for (const int enfant : m_liens.m_filiation[u]) {
                Personne(enfant);
                for (const int v : m_liens.m_conjointDe[enfant])
                    if (!Exacte(m_unions[v].m_Evenement)) m_liste.Marquer(ENCADRER_UNIONS, v);
            }
        }
        for (const int u : m_liens.m_enfantDe[x]) {
            // L'union de ses parents et ses parents lisent les dates de leurs enfants.
            Union(u);
            for (const int parent : m_liens.m_familleDe[u]) Personne(parent);
        }
    }

    // La date de l'union u a changé : ses règles, celles de ses conjoints et
    // celles des enfants qui la donnent pour famille des parents la lisent.
    void DateUnion(int u)
    {
        Union(u);
        for (const int i : m_liens.m_familleDe[u]) Personne(i);
        for (const int enfant : m_liens.m_filiation[u])
            if (!Exacte(m_individus[enfant].m_Naissance) || !Exacte(m_individus[enfant].m_Deces))
                m_liste.Marquer(ENCADRER_INDIVIDUS, enfant);
    }

private:
    void Personne(int i)
    {
        if (Exacte(m_individus[i].m_Naissance) && Exacte(m_individus[i].m_Deces)) return;
        m_liste.Marquer(ENCADRER_INDIVIDUS, i);
        m_liste.Marquer(ESTIMER_INDIVIDUS, i);
    }

    void Union(int u)
    {
        if (Exacte(m_unions[u].m_Evenement)) return;
        m_liste.Marquer(ENCADRER_UNIONS, u);
        m_liste.Marquer(ESTIMER_UNIONS, u);
    }

    CListeDeTravail& m_liste;
    const CLiensInverses& m_liens;
    const CUnion* m_unions;
    const CIndividu* m_individus;
};

}  // namespace

CBilanBalayages BalayerDates(CGenealogie& g, const CLiensInverses& liens, Instant maintenant,
                             const std::vector<char>& geles, CBascule bascule)
{
    CBilanBalayages bilan;
    const int n = g.EstAllouee() ? g.m_NbIndividus : 0;
    const int m = g.EstAllouee() ? g.m_NbUnions : 0;
    CIndividu* individus = g.m_individus.get();
    CUnion* unions = g.m_unions.get();

    CListeDeTravail liste({n, m, n, m}, bascule);
    CMarqueur marquer(liste, liens, g);
    const long long budget = NB_VISITES_PAR_ENREGISTREMENT * (2LL * n + 2LL * m) + NB_VISITES_RESERVE;
    long long visites = 0;

    // Une date exacte ne change plus, et aucune règle ne fait rien à un
    // enregistrement dont les dates sont toutes exactes : une fois là, il est
    // noté fini et ses visites suivantes s'arrêtent sur cette note, sans aller
    // lire ses événements dispersés en mémoire.
    std::vector<char> individuFini(static_cast<std::size_t>(n), 0);
    std::vector<char> unionFinie(static_cast<std::size_t>(m), 0);

    // Visite d'un individu : ses deux règles, puis les marques si une de ses dates a changé.
    auto visiterIndividu = [&](int i, auto&& regles) {
        ++visites;
        if (bilan.nbBalayages > 0 && geles[static_cast<std::size_t>(i)]) return;
        char& fini = individuFini[static_cast<std::size_t>(i)];
        if (fini) return;
        CIndividu& individu = individus[i];
        if (liste.Complet()) {
            regles(individu);
        } else {
            const CDate naissance = DatesProches::DateDe(individu.m_Naissance);
            const CDate deces = DatesProches::DateDe(individu.m_Deces);
            regles(individu);
            if (Changee(individu.m_Naissance, naissance) || Changee(individu.m_Deces, deces)) marquer.Individu(i);
        }
        fini = Exacte(individu.m_Naissance) && Exacte(individu.m_Deces);
    };
    auto visiterUnion = [&](int u, auto&& regle) {
        ++visites;
        char& finie = unionFinie[static_cast<std::size_t>(u)];
        if (finie) return;
        CUnion& un = unions[u];
        if (liste.Complet()) {
            regle(un);
        } else {
            const CDate avant = DatesProches::DateDe(un.m_Evenement);
            regle(un);
            if (Changee(un.m_Evenement, avant)) marquer.DateUnion(u);
        }
        finie = Exacte(un.m_Evenement);
    };

    for (;;) {
        CCompteursEstimation compteurs;
        liste.Parcourir(ENCADRER_INDIVIDUS, [&](int i) {
            visiterIndividu(i, [&](CIndividu& individu) {
                individu.EncadrerNaissance(compteurs);
                individu.EncadrerDeces(compteurs);
            });
        });
        liste.Parcourir(ENCADRER_UNIONS, [&](int u) { visiterUnion(u, [&](CUnion& un) { un.EncadrerDate(compteurs); }); });
        liste.Parcourir(ESTIMER_INDIVIDUS, [&](int i) {
            visiterIndividu(i, [&](CIndividu& individu) {
                individu.EstimerNaissance();
                individu.EstimerDeces(maintenant);
            });
        });
        liste.Parcourir(ESTIMER_UNIONS, [&](int u) { visiterUnion(u, [](CUnion& un) { un.EstimerDate(); }); });

        bilan.totaux.nbNaissancesModifiees += compteurs.nbNaissancesModifiees;
        bilan.totaux.nbDecesModifies += compteurs.nbDecesModifies;
        bilan.totaux.nbUnionsModifiees += compteurs.nbUnionsModifiees;
        bilan.totaux.nbDevenuesExactes += compteurs.nbDevenuesExactes;
        ++bilan.nbBalayages;

        // On s'arrête après un balayage où aucune règle d'encadrement n'a rien
        // changé ; les estimations ponctuelles ne relancent pas les balayages.
        const long long changements = compteurs.nbNaissancesModifiees + compteurs.nbDecesModifies +
                                      compteurs.nbUnionsModifiees + compteurs.nbDevenuesExactes;
        if (changements == 0) break;
        if (!liste.PasserAuBalayageSuivant(changements)) {
            // Rien à refaire : le balayage suivant ne changerait rien.
            ++bilan.nbBalayages;
            break;
        }
        if (visites > budget) {
            bilan.gardeAtteinte = true;
            break;
        }
    }
    return bilan;
}
