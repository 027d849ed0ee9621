// Mesures des lieux : analyse de la syntaxe et résolution de 4 000 lieux
// distincts dans le répertoire réel, estimation des lieux d'une généalogie à
// pleine capacité.
//
// Un chargement analyse et résout chaque lieu une fois (quelques millisecondes
// attendues) ; l'estimation balaie toutes les unions et tous les individus à
// chaque cycle.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "GenealogieGeneree.h"
#include "geo/AnalyseSyntaxeLieux.h"
#include "geo/Gazetteer.h"
#include "geo/EstimationLieux.h"
#include "geo/ResolutionLieux.h"
#include "records/CGenealogie.h"

namespace {

// Générateur congruentiel : des choix variés, identiques d'une exécution à l'autre.
std::uint32_t Suivant(std::uint32_t& etat)
{
    etat = etat * 1664525u + 1013904223u;
    return etat >> 8;
}

// Le répertoire réel, chargé une fois pour toutes les mesures.
const CGazetteer& Repertoire()
{
    static const CGazetteer* gazetteer = [] {
        auto* g = new CGazetteer;
        for (const std::string& absent : g->Charger(KAVREL_DONNEES))
            std::fprintf(stderr, "fichier de donn\xC3\xA9" "es absent : %s\n", absent.c_str());
        return g;
    }();
    return *gazetteer;
}

// 4 000 lieux « commune, département » aux noms de communes réelles prises à
// intervalles réguliers ; un sur vingt écrit « St » au lieu de « Saint », un
// sur cinquante n'existe pas.
std::vector<CLieu> LieuxReels()
{
    const CGazetteer& g = Repertoire();
    std::vector<CLieu> lieux(NB_LIEUX_MAX);
    const int nbCommunes = g.m_villes.m_NbCommunes;
    for (int i = 0; i < NB_LIEUX_MAX && nbCommunes > 0; ++i) {
        const CCommune& c = g.m_villes.m_Communes[static_cast<long long>(i) * nbCommunes / NB_LIEUX_MAX];
        std::string nom = c.m_Nom;
        if (i % 20 == 0 && nom.rfind("Saint-", 0) == 0) nom = "St " + nom.substr(6);
        if (i % 50 == 7) nom += " (ancienne)";
        lieux[i].m_Champs[0] = nom;
        const int departement = c.m_CodeInsee / 1000;
        if (g.m_departements.m_Departements != nullptr && departement < g.m_departements.m_NbEntrees)
            lieux[i].m_Champs[1] = g.m_departements.m_Departements[departement].m_Nom;
        lieux[i].m_Champs[2] = "France";
    }
    return lieux;
}

std::string CheminRapport()
{
    return (std::filesystem::temp_directory_path() / "kavrel-bench-LieuxIndetermines.txt").string();
}

void BM_AnalyserSyntaxeLieux(benchmark::State& state)
{
    const CGazetteer& g = Repertoire();
    const std::vector<CLieu> lieux = LieuxReels();
    for (auto _ : state) benchmark::DoNotOptimize(AnalyserSyntaxeLieux(lieux.data(), NB_LIEUX_MAX, g));
}
BENCHMARK(BM_AnalyserSyntaxeLieux)->Unit(benchmark::kMillisecond);

// Analyse puis résolution des lieux donnés, rapport compris, comme au chargement.
void MesurerResolution(benchmark::State& state, std::vector<CLieu> lieux)
{
    const CGazetteer& g = Repertoire();
    const std::string chemin = CheminRapport();
    int indetermines = 0;
    for (auto _ : state) {
        AnalyserSyntaxeLieux(lieux.data(), NB_LIEUX_MAX, g);
        indetermines = ResoudreLieux(lieux.data(), NB_LIEUX_MAX, g, chemin).nbIndetermines;
        benchmark::DoNotOptimize(indetermines);
    }
    state.counters["indetermines"] = indetermines;
    std::filesystem::remove(chemin);
}

void BM_AnalyserEtResoudreLieux(benchmark::State& state)
{
    MesurerResolution(state, LieuxReels());
}
BENCHMARK(BM_AnalyserEtResoudreLieux)->Unit(benchmark::kMillisecond);

// 4 000 lieux dont un sur deux est écrit d'une façon que seul le résolveur
// tolérant lit : code ou département entre parenthèses ou après le nom, code
// postal, lieu-dit avant la commune, homonyme contredit par son code, texte
// libre, faute d'une lettre, pays étranger. Les dix premiers lieux sont
// « commune, département, France », pour que l'analyse reconnaisse la disposition.
std::vector<CLieu> LieuxDifficiles()
{
    const CGazetteer& g = Repertoire();
    std::vector<CLieu> lieux = LieuxReels();
    const int nbCommunes = g.m_villes.m_NbCommunes;
    for (int i = 10; i < NB_LIEUX_MAX && nbCommunes > 0; i += 2) {
        const CCommune& c = g.m_villes.m_Communes[static_cast<long long>(i) * nbCommunes / NB_LIEUX_MAX];
        char code[8], postal[8], departement[8];
        std::snprintf(code, sizeof code, "%05d", c.m_CodeInsee);
        std::snprintf(postal, sizeof postal, "%05d", c.m_CodePostal);
        std::snprintf(departement, sizeof departement, "%02d", c.m_CodeInsee / 1000);
        CLieu& l = lieux[i];
        for (std::string& partie : l.m_Champs) partie.clear();
        switch ((i / 2) % 8) {
        case 0: l.m_Champs[0] = c.m_Nom + " (" + code + ")"; break;
        case 1: l.m_Champs[0] = c.m_Nom + " " + departement; break;
        case 2: l.m_Champs[0] = c.m_Nom + " " + postal; break;
        case 3:
            l.m_Champs[0] = "Mas de la Source - " + c.m_Nom;
            l.m_Champs[1] = code;
            break;
        case 4:
            l.m_Champs[0] = c.m_Nom;
            l.m_Champs[1] = code;
            l.m_Champs[2] = "France";
            break;
        case 5:
            l.m_Champs[0] = "Pr\xE8s de " + c.m_Nom;
            l.m_Champs[1] = departement;
            break;
        case 6:
            l.m_Champs[0] = c.m_Nom + "x";
            l.m_Champs[1] = departement;
            break;
        default:
            l.m_Champs[0] = c.m_Nom;
            l.m_Champs[1] = "Allemagne";
            break;
        }
    }
    return lieux;
}

// Analyse puis résolution des lieux difficiles, résolveur tolérant compris.
void BM_ResoudreLieuxDifficiles(benchmark::State& state)
{
    MesurerResolution(state, LieuxDifficiles());
}
BENCHMARK(BM_ResoudreLieuxDifficiles)->Unit(benchmark::kMillisecond);

// Un seul lieu démesuré, de state.range(0) caractères : des mots (noms de
// communes, « St », nombres, « près ») sans virgule ni barre, et son
// département. Le temps doit croître comme la longueur, pas comme son carré.
void BM_ResoudreUnLieuTresLong(benchmark::State& state)
{
    const CGazetteer& g = Repertoire();
    const std::string chemin = CheminRapport();
    const std::size_t longueur = static_cast<std::size_t>(state.range(0));
    static constexpr const char* MOTS[] = {"St ", "Pol ", "de ", "L\xE9on ", "29250 ", "pr\xE8s ", "Quimper ", "Kerlaz "};
    std::vector<CLieu> lieux(1);
    std::string& texte = lieux[0].m_Champs[0];
    for (std::size_t k = 0; texte.size() < longueur; ++k) texte += MOTS[k % std::size(MOTS)];
    texte.resize(longueur);
    lieux[0].m_Champs[1] = "Finist\xE8re";
    for (auto _ : state) benchmark::DoNotOptimize(ResoudreLieux(lieux.data(), 1, g, chemin).nbIndetermines);
    state.SetComplexityN(state.range(0));
    std::filesystem::remove(chemin);
}
BENCHMARK(BM_ResoudreUnLieuTresLong)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// 60 000 individus, 30 000 unions : l'union u unit les individus 2u (homme) et
// 2u + 1 ; les unions 0 à 14 999 ont chacune quatre enfants, les individus
// 4u + 2 à 4u + 5. Un tiers des événements a un lieu parmi 4 000.
struct GenealogieComplete {
    CGenealogie g;
    std::vector<CLieu*> lieuxInitiaux;

    GenealogieComplete()
    {
        g.Allouer();
        g.m_NbIndividus = NB_INDIVIDUS_MAX;
        g.m_NbUnions = NB_UNIONS_MAX;
        g.m_NbLieux = NB_LIEUX_MAX;
        int nbEvenements = 0;
        auto nouvelEvenement = [&](int type, void* sujet) {
            CEvenement& e = g.m_evenements[nbEvenements++];
            e.m_Type = type;
            e.m_Sujet = sujet;
            return &e;
        };
        for (int i = 0; i < NB_INDIVIDUS_MAX; ++i) {
            CIndividu& ind = g.m_individus[i];
            ind.m_Sexe = i % 2;
            ind.m_Naissance = nouvelEvenement(EVT_NAISSANCE, &ind);
            ind.m_Deces = nouvelEvenement(EVT_DECES, &ind);
        }
        for (int u = 0; u < NB_UNIONS_MAX; ++u) {
            CUnion& un = g.m_unions[u];
            un.m_Mari = &g.m_individus[2 * u];
            un.m_Femme = &g.m_individus[2 * u + 1];
            un.m_Evenement = nouvelEvenement(EVT_UNION, &un);
            for (CIndividu* conjoint : {un.m_Mari, un.m_Femme}) conjoint->m_Familles[conjoint->m_NbFamilles++] = &un;
            for (int e = 4 * u + 2; e <= 4 * u + 5 && e < NB_INDIVIDUS_MAX; ++e) {
                un.m_Enfants[un.m_NbEnfants++] = &g.m_individus[e];
                g.m_individus[e].m_FamilleParents = &un;
            }
        }
        g.m_NbEvenements = nbEvenements;
        std::uint32_t etat = 7;
        lieuxInitiaux.resize(nbEvenements);
        for (int e = 0; e < nbEvenements; ++e) {
            if (Suivant(etat) % 3 == 0) g.m_evenements[e].m_Lieu = &g.m_lieux[Suivant(etat) % NB_LIEUX_MAX];
            lieuxInitiaux[e] = g.m_evenements[e].m_Lieu;
        }
    }

    void Restaurer()
    {
        for (int e = 0; e < g.m_NbEvenements; ++e) g.m_evenements[e].m_Lieu = lieuxInitiaux[e];
    }
};

void BM_EstimerLieux(benchmark::State& state)
{
    static GenealogieComplete genealogie;
    int cycles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        genealogie.Restaurer();
        state.ResumeTiming();
        cycles = EstimerLieux(genealogie.g);
        benchmark::DoNotOptimize(cycles);
    }
    state.counters["cycles"] = cycles;
}
BENCHMARK(BM_EstimerLieux)->Unit(benchmark::kMillisecond);

// Lignée de 30 000 générations listée ancêtres d'abord, produite par le
// générateur : le lieu du dernier descendant remonte d'une génération par cycle
// (30 000 cycles). Objectif : 1 s.
void BM_EstimerLieux_Lignee30000(benchmark::State& state)
{
    static CGenealogie lignee;
    static std::vector<CLieu*> lieuxLus;
    if (lieuxLus.empty()) {
        if (!LireGenealogieGeneree("lignee-30000.ged", "--chaine 30000", lignee)) {
            state.SkipWithError("fichier du g\xC3\xA9n\xC3\xA9rateur introuvable");
            return;
        }
        for (int e = 0; e < lignee.m_NbEvenements; ++e) lieuxLus.push_back(lignee.m_evenements[e].m_Lieu);
    }
    int cycles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int e = 0; e < lignee.m_NbEvenements; ++e) lignee.m_evenements[e].m_Lieu = lieuxLus[e];
        state.ResumeTiming();
        cycles = EstimerLieux(lignee);
        benchmark::DoNotOptimize(cycles);
    }
    state.counters["cycles"] = cycles;
}
BENCHMARK(BM_EstimerLieux_Lignee30000)->Unit(benchmark::kMillisecond);

}  // namespace
