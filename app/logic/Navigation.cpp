// Sauts de la position de lecture et recherche d'une personne.
#include "app/logic/Navigation.h"

#include <algorithm>

#include "app/logic/CSessionKavrel.h"
#include "app/logic/DateAffichee.h"
#include "app/logic/DescriptionEvenement.h"
#include "geo/Normalisation.h"

namespace {

int NbEvenements(const CSessionKavrel& s)
{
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
        return u != nullptr && (u->m_Mari == p || u->m_Femme == p);
    }
    return e.Individu() == p;
}

}  // namespace

bool AllerAuPremier(CSessionKavrel& s)
{
    if (NbEvenements(s) == 0) return false;
    s.m_evenementCourant = 0;
    return true;
}

bool AllerAuDernier(CSessionKavrel& s)
{
    const int n = NbEvenements(s);
    if (n == 0) return false;
    const Instant maintenant = s.horloge().Maintenant();
    int position = n - 1;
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

std::vector<std::string> NomsDeRecherche(const CSessionKavrel& s)
{
    const int n = NbIndividus(s);
    std::vector<std::string> noms(n);
    for (int i = 0; i < n; ++i) {
        noms[i] = PrenomsNom(s.m_individus[i]);
        Normaliser(noms[i]);
    }
    return noms;
}

std::vector<int> ChercherPersonnes(const std::vector<std::string>& noms, const std::string& requete,
                                   std::size_t maximum)
{
    // Chaque mot de la requête, en forme normale.
    std::vector<std::string> mots;
    std::size_t debut = 0;
    while (debut <= requete.size()) {
        std::size_t fin = requete.find(' ', debut);
        if (fin == std::string::npos) fin = requete.size();
        std::string mot = requete.substr(debut, fin - debut);
        Normaliser(mot);
        if (!mot.empty()) mots.push_back(std::move(mot));
        debut = fin + 1;
    }
    std::vector<int> trouves;
    for (std::size_t i = 0; i < noms.size() && trouves.size() < maximum; ++i) {
        const bool tous = std::all_of(mots.begin(), mots.end(),
                                      [&](const std::string& m) { return noms[i].find(m) != std::string::npos; });
        if (tous) trouves.push_back(static_cast<int>(i));
    }
    return trouves;
}

std::string TexteListePersonne(const CIndividu& p, bool enFrancais)
{
    std::string texte = PrenomsNom(p);
    if (p.m_Naissance != nullptr && p.m_Naissance->m_Date.m_Qualite != DATE_INCONNUE)
        texte += " (" + TexteDateAffichee(*p.m_Naissance, enFrancais, FormeDate::Longue) + ")";
    return texte;
}
