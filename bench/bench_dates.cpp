// Mesure de la passe d'estimation des dates sur une généalogie à pleine
// capacité (60 000 individus, 30 000 unions), construite en code.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "GenealogieGeneree.h"
#include "estimation/EstimationDates.h"
#include "records/CGenealogie.h"
#include "records/FichierTexte.h"

namespace {

// Une personne de la généalogie synthétique avant son rangement dans les tables.
struct Personne {
    int sexe = 0;
    int parents = -1;        // union où elle est enfant
    std::vector<int> unions;  // unions propres
    int anneeNaissance = 0;
};

struct Famille {
    int mari = -1;
    int femme = -1;
    std::vector<int> enfants;
    int annee = 0;
};

CDate DateExacte(int annee, int mois, int jour)
{
    CDate d;
    d.m_Qualite = DATE_LE;
    d.m_Date = InstantDe(annee, mois, jour);
    return d;
}

// Généalogie déterministe : des couples fondateurs vers 1650, puis génération
// après génération des enfants qui se marient entre eux ou avec des conjoints
// venus d'ailleurs, et quelques remariages. Les dates sont clairsemées, comme dans un vrai fichier :
// une naissance sur deux, un décès sur quatre, une union sur trois, quelques
// dates « vers » et « entre ». L'ordre des tables est mélangé, comme celui des
// numéros d'un fichier saisi au fil des recherches.
class CGenealogieSynthetique {
public:
    CGenealogie g;
    std::vector<CDate> datesLues;  // les dates de chaque événement, à remettre avant chaque passe

    CGenealogieSynthetique()
    {
        std::mt19937 alea(20240611);
        auto tirage = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); };
        std::vector<Personne> personnes;
        std::vector<Famille> familles;
        auto nouvellePersonne = [&](int sexe, int annee, int parents) {
            personnes.push_back({sexe, parents, {}, annee});
            return static_cast<int>(personnes.size()) - 1;
        };
        auto nouvelleFamille = [&](int mari, int femme) {
            const int aine = std::max(personnes[mari].anneeNaissance, personnes[femme].anneeNaissance);
            const int annee = aine + tirage(19, 32);
            familles.push_back({mari, femme, {}, annee});
            const int f = static_cast<int>(familles.size()) - 1;
            personnes[mari].unions.push_back(f);
            personnes[femme].unions.push_back(f);
            return f;
        };
        for (int i = 0; i < 1500; ++i) {
            const int mari = nouvellePersonne(0, 1640 + tirage(0, 20), -1);
            const int femme = nouvellePersonne(1, 1642 + tirage(0, 20), -1);
            nouvelleFamille(mari, femme);
        }
        std::vector<int> celibataires[2];  // enfants à marier, par sexe
        for (std::size_t f = 0; f < familles.size() && personnes.size() < NB_INDIVIDUS_MAX - 2; ++f) {
            const int nbEnfants = tirage(0, 4);
            for (int e = 0; e < nbEnfants && personnes.size() < NB_INDIVIDUS_MAX - 2; ++e) {
                const int sexe = tirage(0, 1);
                const int annee = familles[f].annee + 1 + 2 * e + tirage(0, 1);
                const int enfant = nouvellePersonne(sexe, annee, static_cast<int>(f));
                familles[f].enfants.push_back(enfant);
                if (familles.size() >= NB_UNIONS_MAX || tirage(0, 99) >= 85) continue;
                // Conjoint : un enfant d'une autre famille en attente, ou une personne venue d'ailleurs.
                std::vector<int>& attente = celibataires[1 - sexe];
                int conjoint = -1;
                if (!attente.empty()) {
                    conjoint = attente.back();
                    attente.pop_back();
                } else if (tirage(0, 2) == 0) {
                    celibataires[sexe].push_back(enfant);
                    continue;
                } else {
                    conjoint = nouvellePersonne(1 - sexe, personnes[enfant].anneeNaissance + tirage(-5, 5), -1);
                }
                if (sexe == 0)
                    nouvelleFamille(enfant, conjoint);
                else
                    nouvelleFamille(conjoint, enfant);
                // Un remariage de temps en temps, avec une personne venue d'ailleurs.
                if (familles.size() < NB_UNIONS_MAX && tirage(0, 99) < 25) {
                    const int annee = personnes[enfant].anneeNaissance + tirage(-5, 10);
                    const int second = nouvellePersonne(1 - sexe, annee, -1);
                    if (sexe == 0)
                        nouvelleFamille(enfant, second);
                    else
                        nouvelleFamille(second, enfant);
                }
            }
        }

        // Rangement dans les tables selon un ordre mélangé.
        const int nbIndividus = static_cast<int>(personnes.size());
        const int nbUnions = static_cast<int>(familles.size());
        std::vector<int> place(nbIndividus);
        std::iota(place.begin(), place.end(), 0);
        std::shuffle(place.begin(), place.end(), alea);
        g.Allouer();
        g.m_NbIndividus = nbIndividus;
        g.m_NbUnions = nbUnions;
        int e = 0;
        for (int p = 0; p < nbIndividus; ++p) {
            const Personne& personne = personnes[p];
            CIndividu& i = g.m_individus[place[p]];
            i.m_Sexe = personne.sexe;
            i.m_Numero = place[p] + 1;
            i.m_Naissance = &g.m_evenements[e++];
            i.m_Deces = &g.m_evenements[e++];
            i.m_Naissance->m_Type = EVT_NAISSANCE;
            i.m_Deces->m_Type = EVT_DECES;
            i.m_Naissance->m_Sujet = &i;
            i.m_Deces->m_Sujet = &i;
            const int a = personne.anneeNaissance;
            const int jet = tirage(0, 99);
            if (jet < 45) {
                i.m_Naissance->m_Date = DateExacte(a, tirage(1, 12), tirage(1, 28));
            } else if (jet < 55) {
                i.m_Naissance->m_Date = DateExacte(a, 1, 1);
                i.m_Naissance->m_Date.m_Qualite = DATE_ABT;
            } else if (jet < 60) {
                CDate& d = i.m_Naissance->m_Date;
                d.m_Qualite = DATE_BET;
                d.m_DateMin = InstantDe(a - 5, 1, 1);
                d.m_DateMax = InstantDe(a + 5, 1, 1);
            }
            if (tirage(0, 99) < 25) i.m_Deces->m_Date = DateExacte(a + tirage(20, 85), tirage(1, 12), tirage(1, 28));
            if (personne.parents >= 0) i.m_FamilleParents = &g.m_unions[personne.parents];
            for (int f : personne.unions) {
                if (i.m_NbFamilles >= NB_FAMILLES_MAX) break;
                i.m_Familles[i.m_NbFamilles++] = &g.m_unions[f];
            }
        }
        for (int f = 0; f < nbUnions; ++f) {
            const Famille& famille = familles[f];
            CUnion& u = g.m_unions[f];
            u.m_Numero = f + 1;
            u.m_Mari = &g.m_individus[place[famille.mari]];
            u.m_Femme = &g.m_individus[place[famille.femme]];
            for (int enfant : famille.enfants) {
                if (u.m_NbEnfants >= NB_ENFANTS_MAX) break;
                u.m_Enfants[u.m_NbEnfants++] = &g.m_individus[place[enfant]];
            }
            u.m_Evenement = &g.m_evenements[e++];
            u.m_Evenement->m_Type = EVT_UNION;
            u.m_Evenement->m_Sujet = &u;
            if (tirage(0, 99) < 35) u.m_Evenement->m_Date = DateExacte(famille.annee, tirage(1, 12), tirage(1, 28));
        }
        g.m_NbEvenements = e;
        for (int k = 0; k < e; ++k) datesLues.push_back(g.m_evenements[k].m_Date);
    }

    void RemettreLesDatesLues()
    {
        for (int k = 0; k < g.m_NbEvenements; ++k) g.m_evenements[k].m_Date = datesLues[k];
    }
};

void BM_EstimerDates(benchmark::State& state)
{
    static CGenealogieSynthetique synthese;
    const std::string rapport =
        CheminDans(std::filesystem::temp_directory_path().string(), "kavrel-bench-DatesIncoherentes.txt");
    const Instant maintenant = InstantDe(2026, 1, 1);
    CResultatEstimationDates r;
    for (auto _ : state) {
        state.PauseTiming();
        synthese.RemettreLesDatesLues();
        state.ResumeTiming();
        r = EstimerDates(synthese.g, maintenant, rapport);
        benchmark::DoNotOptimize(r);
    }
    state.counters["individus"] = synthese.g.m_NbIndividus;
    state.counters["unions"] = synthese.g.m_NbUnions;
    state.counters["balayages"] = r.nbBalayages;
    state.counters["incoherentes"] = r.nbIncoherentes;
    state.counters["indetermines"] = r.nbIndetermines;
    std::filesystem::remove(rapport);
}

BENCHMARK(BM_EstimerDates)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// La passe entière sur un fichier produit par le générateur, dates remises
// comme le lecteur les a laissées avant chaque passe.
void MesurerFichier(benchmark::State& state, const char* nom, const char* arguments)
{
    static std::map<std::string, std::pair<CGenealogie, std::vector<CDate>>> fichiers;
    auto trouve = fichiers.find(nom);
    if (trouve == fichiers.end()) {
        trouve = fichiers.try_emplace(nom).first;
        if (!LireGenealogieGeneree(nom, arguments, trouve->second.first)) {
            fichiers.erase(trouve);
            state.SkipWithError("fichier du g\xC3\xA9n\xC3\xA9rateur introuvable");
            return;
        }
        const CGenealogie& g = trouve->second.first;
        for (int e = 0; e < g.m_NbEvenements; ++e) trouve->second.second.push_back(g.m_evenements[e].m_Date);
    }
    CGenealogie& g = trouve->second.first;
    const std::vector<CDate>& datesLues = trouve->second.second;
    const std::string rapport =
        CheminDans(std::filesystem::temp_directory_path().string(), "kavrel-bench-DatesIncoherentes.txt");
    CResultatEstimationDates r;
    for (auto _ : state) {
        state.PauseTiming();
        for (int e = 0; e < g.m_NbEvenements; ++e) g.m_evenements[e].m_Date = datesLues[e];
        state.ResumeTiming();
        r = EstimerDates(g, InstantDe(2026, 1, 1), rapport);
        benchmark::DoNotOptimize(r);
    }
    state.counters["individus"] = g.m_NbIndividus;
    state.counters["balayages"] = r.nbBalayages;
    state.counters["boucle"] = r.nbEnBoucle;
    std::filesystem::remove(rapport);
}

// Lignée de 30 000 générations listée ancêtres d'abord : la date du dernier
// descendant remonte d'une génération par balayage ou deux. Objectif : 1 s.
void BM_EstimerDates_Lignee30000(benchmark::State& state)
{
    MesurerFichier(state, "lignee-30000.ged", "--chaine 30000");
}
BENCHMARK(BM_EstimerDates_Lignee30000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Le fichier synthétique de 59 998 individus, avec et sans boucle de parenté.
void BM_EstimerDates_Fichier59998(benchmark::State& state)
{
    MesurerFichier(state, "synthetique-59998.ged", "59998 --graine 42");
}
BENCHMARK(BM_EstimerDates_Fichier59998)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_EstimerDates_Fichier59998Boucle(benchmark::State& state)
{
    MesurerFichier(state, "synthetique-59998-boucle.ged", "59998 --graine 42 --boucle");
}
BENCHMARK(BM_EstimerDates_Fichier59998Boucle)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
