/*
 * Generates larger test genealogies through CGenealogieDeTest. Lignee builds a single male line
 * whose only dated fact is the last son's birth, with records created ancestors first or
 * descendants first. GenealogieAleatoire first draws an abstract tree of Personne and Famille
 * values from a seeded mt19937. It then copies that tree into the tables in shuffled order, adding
 * random dates and places and a few one-sided parent–child links. Every draw comes from that one
 * generator, in a fixed sequence.
 */
#include "support/GenealogiesSynthetiques.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

std::unique_ptr<CGenealogieDeTest> Lignee(int generations, bool descendantsDAbord, const CDate& naissanceDernier)
{
    // Capacities are one son and one wife per generation, one union per generation, and one place
    // for the last birth.
    auto t = std::make_unique<CGenealogieDeTest>(2 * generations, generations, 1);
    std::vector<CIndividu*> fils(static_cast<std::size_t>(generations));
    std::vector<CIndividu*> femmes(static_cast<std::size_t>(generations));
    std::vector<CUnion*> unions(static_cast<std::size_t>(generations));
    std::vector<int> ordre(static_cast<std::size_t>(generations));
    std::iota(ordre.begin(), ordre.end(), 0);
    // ordre is the creation order only. Reversing it puts later generations first in every table,
    // while k still indexes the generation, with 0 the oldest.
    if (descendantsDAbord) std::reverse(ordre.begin(), ordre.end());
    for (const int k : ordre) {
        fils[k] = &t->Individu(0, "Jean", "LIGNEE");
        femmes[k] = &t->Individu(1, "Marie", "ALLIEE");
    }
    // Unions are created after all individuals, so in both orders the individuals' events come
    // before the union events.
    for (const int k : ordre) unions[k] = &t->Union(fils[k], femmes[k]);
    // Union k takes the son of generation k+1 as its child, so the first son has no parents and
    // the last union has no child.
    for (int k = 0; k + 1 < generations; ++k) t->Enfant(*unions[k], *fils[k + 1]);
    CIndividu& dernier = *fils.back();
    CGenealogieDeTest::Naissance(dernier) = naissanceDernier;
    // The place is the first and only one in the table, since the table was sized for one.
    dernier.m_Naissance->m_Lieu = &t->Lieu(nullptr);
    return t;
}

namespace {

struct Personne {
    int sexe = 0;
    int annee = 0;
    // Index of the family the person was born into; -1 for founders and for spouses who come from
    // outside.
    int parents = -1;
};

struct Famille {
    int mari = -1;
    int femme = -1;
    int annee = 0;
    std::vector<int> enfants;
};

}  // namespace

std::unique_ptr<CGenealogieDeTest> GenealogieAleatoire(unsigned graine, int nbFamilles, int unLieuSur)
{
    std::mt19937 alea(graine);
    auto tirage = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); };

    // La forme : des couples fondateurs, puis les enfants qui se marient entre
    // eux ou avec des conjoints venus d'ailleurs.
    std::vector<Personne> personnes;
    std::vector<Famille> familles;
    auto personne = [&](int sexe, int annee, int parents) {
        personnes.push_back({sexe, annee, parents});
        return static_cast<int>(personnes.size()) - 1;
    };
    auto famille = [&](int mari, int femme) {
        // The family year is the later spouse's birth year plus 19 to 30. For example, births in
        // 1660 and 1665 give a year between 1684 and 1695.
        const int annee = std::max(personnes[mari].annee, personnes[femme].annee) + tirage(19, 30);
        familles.push_back({mari, femme, annee, {}});
    };
    // There are at least two founding couples, then one per twenty requested families: 100
    // families gives 5.
    for (int f = 0; f < std::max(2, nbFamilles / 20); ++f) famille(personne(0, 1650 + tirage(0, 20), -1),
                                                                    personne(1, 1652 + tirage(0, 20), -1));
    std::vector<int> celibataires[2];
    // familles grows inside the loop, so new families are visited in turn. The loop stops at
    // nbFamilles, or earlier if the families run out of children. A remarriage added at the limit
    // can take the total one past it.
    for (std::size_t f = 0; f < familles.size() && static_cast<int>(familles.size()) < nbFamilles; ++f) {
        const int nbEnfants = tirage(0, 5);
        for (int e = 0; e < nbEnfants && static_cast<int>(familles.size()) < nbFamilles; ++e) {
            const int sexe = tirage(0, 1);
            // Children are born one year after the family year, then about two years apart, with
            // up to one extra year drawn for each.
            const int enfant = personne(sexe, familles[f].annee + 1 + 2 * e + tirage(0, 1), static_cast<int>(f));
            familles[f].enfants.push_back(enfant);
            // 30 % of children stay unmarried.
            if (tirage(0, 99) >= 70) continue;
            std::vector<int>& attente = celibataires[1 - sexe];
            int conjoint;
            // If someone of the other sex is waiting, there is one chance in two of marrying them.
            // Otherwise there is one chance in four that the child starts waiting. Failing both, a
            // new spouse from outside is created, born within five years of the child.
            if (!attente.empty() && tirage(0, 1) == 0) {
                conjoint = attente.back();
                attente.pop_back();
            } else if (tirage(0, 3) == 0) {
                celibataires[sexe].push_back(enfant);
                continue;
            } else {
                conjoint = personne(1 - sexe, personnes[enfant].annee + tirage(-5, 5), -1);
            }
            // The argument order keeps the man as mari whatever the child's sex.
            famille(sexe == 0 ? enfant : conjoint, sexe == 0 ? conjoint : enfant);
            if (tirage(0, 99) < 15) {  // un remariage
                // 15 % of married children take a second outside spouse, each marriage dated from
                // the two spouses' births.
                const int second = personne(1 - sexe, personnes[enfant].annee + tirage(-5, 10), -1);
                famille(sexe == 0 ? enfant : second, sexe == 0 ? second : enfant);
            }
        }
    }

    // Les tables, dans un ordre mélangé.
    auto t = std::make_unique<CGenealogieDeTest>(static_cast<int>(personnes.size()),
                                                 static_cast<int>(familles.size()), 8);
    CLieu* lieux[8];
    for (CLieu*& lieu : lieux) lieu = &t->Lieu(nullptr);
    // An event gets a place with probability 1/unLieuSur, chosen evenly among the eight; with
    // unLieuSur = 1, every event has a place.
    auto lieu = [&]() { return tirage(1, unLieuSur) == 1 ? lieux[tirage(0, 7)] : nullptr; };
    auto date = [&](int annee) {
        const int mois = tirage(1, 12), jour = tirage(1, 28);
        // Out of 20 draws: 8 give LE, 2 give ABT on 1 January, 1 gives BET over ten years, 1 AFT,
        // 1 BEF, and the remaining 7 leave the date unknown.
        switch (tirage(0, 19)) {
        case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7: return Le(annee, mois, jour);
        case 8: case 9: return Vers(annee, 1, 1);
        case 10: return EntreDates(annee - 5, 1, 1, annee + 5, 1, 1);
        case 11: return Apres(annee - tirage(0, 5), 1, 1);
        case 12: return Avant(annee + tirage(0, 5), 1, 1);
        default: return CDate();
        }
    };
    std::vector<int> place(personnes.size());
    std::iota(place.begin(), place.end(), 0);
    // Shuffling decides table order only; individus[p] maps each abstract person back to its
    // record so families can link them.
    std::shuffle(place.begin(), place.end(), alea);
    std::vector<CIndividu*> individus(personnes.size());
    for (const int p : place) {
        CIndividu& i = t->Individu(personnes[p].sexe, "P" + std::to_string(p), "ALEA");
        individus[p] = &i;
        CGenealogieDeTest::Naissance(i) = date(personnes[p].annee);
        // A quarter of individuals get a death date 1 to 85 years after their birth year. The
        // others keep an undated death event that may still get a place.
        if (tirage(0, 3) == 0) CGenealogieDeTest::Deces(i) = date(personnes[p].annee + tirage(1, 85));
        i.m_Naissance->m_Lieu = lieu();
        i.m_Deces->m_Lieu = lieu();
    }
    std::vector<int> ordreFamilles(familles.size());
    std::iota(ordreFamilles.begin(), ordreFamilles.end(), 0);
    std::shuffle(ordreFamilles.begin(), ordreFamilles.end(), alea);
    for (const int f : ordreFamilles) {
        CUnion& u = t->Union(individus[familles[f].mari], individus[familles[f].femme]);
        // About one union in three gets a date.
        if (tirage(0, 2) == 0) CGenealogieDeTest::DateUnion(u) = date(familles[f].annee);
        u.m_Evenement->m_Lieu = lieu();
        for (const int e : familles[f].enfants) {
            CIndividu& enfant = *individus[e];
            // Each child has a 1-in-50 chance of a CHIL link without FAMC, and a 1-in-50 chance of
            // the reverse. Otherwise both links are made, unless the union is already full.
            switch (tirage(0, 49)) {
            case 0:  // l'union le compte parmi ses enfants, lui ne la nomme pas
                if (u.m_NbEnfants < NB_ENFANTS_MAX) u.m_Enfants[u.m_NbEnfants++] = &enfant;
                break;
            case 1:  // il la nomme pour famille des parents, elle ne le compte pas
                enfant.m_FamilleParents = &u;
                break;
            default:
                if (u.m_NbEnfants < NB_ENFANTS_MAX) t->Enfant(u, enfant);
            }
        }
    }
    return t;
}
