// Sauts de la position de lecture et recherche d'une personne.
#include "app/logic/Navigation.h"

#include <algorithm>

#include "app/logic/CSessionKavrel.h"
#include "app/logic/DescriptionEvenement.h"
#include "geo/Normalisation.h"

namespace {

int NbEvenements(const CSessionKavrel& s)
{
    // Counts are clamped to [0, max] and are 0 for an unallocated session, so loops over the
    // arrays stay within their bounds.
    return s.EstAllouee() ? std::clamp(s.m_NbEvenements, 0, NB_EVENEMENTS_MAX) : 0;
}

int NbIndividus(const CSessionKavrel& s)
{
    return s.EstAllouee() ? std::clamp(s.m_NbIndividus, 0, NB_INDIVIDUS_MAX) : 0;
}

// L'événement concerne-t-il la personne : le sien, ou une union dont elle est l'un des conjoints.
bool Concerne(const CEvenement& e, const CIndividu* p)
{
    if (e.m_Type == EVT_UNION) {
        const CUnion* u = e.Union();
        // A union event concerns either spouse; a missing union concerns nobody.
        return u != nullptr && (u->m_Mari == p || u->m_Femme == p);
    }
    return e.Individu() == p;
}

}  // namespace

bool AllerAuPremier(CSessionKavrel& s)
{
    if (NbEvenements(s) == 0) return false;
    // Position 0 is taken even when that event has no exact date.
    s.m_evenementCourant = 0;
    return true;
}

bool AllerAuDernier(CSessionKavrel& s)
{
    const int n = NbEvenements(s);
    if (n == 0) return false;
    const Instant maintenant = s.horloge().Maintenant();
    int position = n - 1;
    // Scanning backwards, the first hit is the last exact, non-future event in the index. For
    // example, with n=5, entries 3 and 4 undated and entry 2 exact in the past, the result is 2;
    // with no hit it stays at n-1.
    for (int i = n - 1; i >= 0; --i) {
        const CEvenement* e = s.m_ordreEvenements[i];
        if (e != nullptr && e->m_Date.m_Qualite == DATE_LE && e->m_Date.m_Date <= maintenant) {
            position = i;
            break;
        }
    }
    s.m_evenementCourant = position;
    return true;
}

int PositionDePersonne(const CSessionKavrel& s, int individu)
{
    if (individu < 0 || individu >= NbIndividus(s)) return -1;
    const CIndividu* p = &s.m_individus[individu];
    const int n = NbEvenements(s);
    int premier = -1;
    for (int i = 0; i < n; ++i) {
        const CEvenement* e = s.m_ordreEvenements[i];
        if (e == nullptr) continue;
        // The birth wins wherever it sits. For example, a union at 3 and a birth at 7 gives 7;
        // without a birth it gives 3.
        if (e == p->m_Naissance) return i;
        if (premier < 0 && Concerne(*e, p)) premier = i;
    }
    return premier;
}

bool AllerALaPersonne(CSessionKavrel& s, int individu)
{
    const int position = PositionDePersonne(s, individu);
    if (position < 0) return false;
    s.m_evenementCourant = position;
    return true;
}

namespace {

// Les mots d'un texte (séparés par des espaces, des traits d'union ou des
// apostrophes), chacun en forme normale ; les mots vides sont omis.
std::vector<std::string> MotsNormaux(const std::string& texte)
{
    std::vector<std::string> mots;
    std::string mot;
    // k goes one past the end, and the end counts as a separator, so the last word is flushed.
    for (std::size_t k = 0; k <= texte.size(); ++k) {
        const char c = k < texte.size() ? texte[k] : ' ';
        if (c == ' ' || c == '-' || c == '\'') {
            Normaliser(mot);
            // Words emptied by Normaliser are dropped.
            if (!mot.empty()) mots.push_back(mot);
            mot.clear();
        } else {
            mot += c;
        }
    }
    return mots;
}

std::string Joindre(const std::vector<std::string>& mots, const char* separateur)
{
    std::string texte;
    for (const std::string& m : mots) texte += (texte.empty() ? "" : separateur) + m;
    return texte;
}

// Le mot m de la requête commence-t-il un mot du nom ?
bool DebutDeMot(const std::string& mots, const std::string& m)
{
    // Every occurrence is tried. In "JEAN MARIE", "MAR" is found at 5 after a space, so it
    // matches; "ARIE" is found only at 6, after 'M', so it does not.
    for (std::size_t p = mots.find(m); p != std::string::npos; p = mots.find(m, p + 1))
        if (p == 0 || mots[p - 1] == ' ') return true;
    return false;
}

// « 1820 », « vers 1820 » (estimée ou approchée ; « ~1820 » hors du
// français) ou « ? ».
std::string Annee(const CEvenement* e, bool enFrancais)
{
    if (e == nullptr || e->m_Date.m_Qualite == DATE_INCONNUE) return "?";
    const std::string annee = std::to_string(JourDe(e->m_Date.m_Date).annee);
    // Only an exact, non-estimated date gives the bare year.
    if (!e->m_Date.m_Estimee && e->m_Date.m_Qualite == DATE_LE) return annee;
    return (enFrancais ? "vers " : "~") + annee;
}

}  // namespace

std::vector<CNomRecherche> NomsDeRecherche(const CSessionKavrel& s)
{
    const int n = NbIndividus(s);
    std::vector<CNomRecherche> noms(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const CIndividu& p = s.m_individus[i];
        const std::vector<std::string> prenoms = MotsNormaux(p.m_Prenoms);
        const std::vector<std::string> nom = MotsNormaux(p.m_Nom);
        CNomRecherche& r = noms[static_cast<std::size_t>(i)];
        r.mots = Joindre(prenoms, " ");
        const std::string motsNom = Joindre(nom, " ");
        // The space is added only when both the forenames and the name are non-empty.
        r.mots += (r.mots.empty() || motsNom.empty() ? "" : " ") + motsNom;
        // With no separators, a query word can span words: "JEANMARIE" is found in "JEAN MARIE".
        r.compact = Joindre(prenoms, "") + Joindre(nom, "");
        // The surname comes first, so the sort orders by surname, then by forenames.
        r.cle = motsNom + "\x01" + Joindre(prenoms, " ");
    }
    return noms;
}

CResultatRecherche ChercherPersonnes(const std::vector<CNomRecherche>& noms, const std::string& requete,
                                     std::size_t maximum)
{
    const std::vector<std::string> mots = MotsNormaux(requete);
    // (rang, indice) : rang 0 quand chaque mot commence un mot du nom.
    std::vector<std::pair<int, int>> trouves;
    for (std::size_t i = 0; i < noms.size(); ++i) {
        const CNomRecherche& n = noms[i];
        // With an empty query, all_of is true for everyone, and every person gets rank 0.
        const bool tous = std::all_of(mots.begin(), mots.end(),
                                      [&](const std::string& m) { return n.compact.find(m) != std::string::npos; });
        if (!tous) continue;
        const bool debuts =
            std::all_of(mots.begin(), mots.end(), [&](const std::string& m) { return DebutDeMot(n.mots, m); });
        trouves.emplace_back(debuts ? 0 : 1, static_cast<int>(i));
    }
    // The stable sort keeps table order among equal ranks and keys.
    std::stable_sort(trouves.begin(), trouves.end(), [&](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return noms[static_cast<std::size_t>(a.second)].cle < noms[static_cast<std::size_t>(b.second)].cle;
    });
    CResultatRecherche resultat;
    // total counts every match before the list is cut to maximum.
    resultat.total = static_cast<int>(trouves.size());
    for (std::size_t k = 0; k < trouves.size() && k < maximum; ++k) resultat.personnes.push_back(trouves[k].second);
    return resultat;
}

std::string TexteListePersonne(const CIndividu& p, bool enFrancais)
{
    std::string texte = PrenomsNom(p);
    const std::string naissance = Annee(p.m_Naissance, enFrancais);
    const std::string deces = Annee(p.m_Deces, enFrancais);
    // The parentheses are added only when at least one of the two years is known.
    if (naissance != "?" || deces != "?") texte += " (" + naissance + "\x96" + deces + ")";
    return texte;
}
