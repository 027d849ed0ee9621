// Mesure du dessin de la carte : comptes et mise en page d'une généalogie de
// 60 000 individus presque tous vivants à la date dessinée, sur le répertoire
// réel, vers une surface qui ne dessine rien.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <numeric>
#include <string>

#include "app/logic/CSessionKavrel.h"
#include "app/logic/CameraFilm.h"
#include "app/logic/Carte.h"
#include "ports/SurfaceDessin.h"

namespace {

// Surface qui ne dessine rien, de la taille donnée (découpe comprise).
class SurfaceMuette : public SurfaceDessin {
public:
    SurfaceMuette(int largeur, int hauteur) : m_largeur(largeur), m_hauteur(hauteur) {}
    void Effacer() override {}
    void Polygone(const PointCarte*, int nb, double, int, int, Couleur) override { benchmark::DoNotOptimize(nb); }
    void Texte(const std::string& texte, int, int, Couleur, int) override { benchmark::DoNotOptimize(texte.data()); }
    void Ligne(int, int, int, int, Couleur, int) override {}
    void Repere(int, int) override {}
    int Largeur() const override { return m_largeur; }
    int Hauteur() const override { return m_hauteur; }

private:
    int m_largeur, m_hauteur;
};

// Générateur congruentiel : la généalogie est la même à chaque exécution.
class CHasard {
public:
    std::uint32_t Suivant()
    {
        m_etat = m_etat * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(m_etat >> 33);
    }
    int Entre(int a, int b) { return a + static_cast<int>(Suivant() % static_cast<std::uint32_t>(b - a + 1)); }

private:
    std::uint64_t m_etat = 20240601;
};

CDate Le(int a, int m, int j)
{
    CDate d;
    d.m_Qualite = DATE_LE;
    d.m_Date = d.m_DateMin = d.m_DateMax = InstantDe(a, m, j);
    return d;
}

RetourMuet g_retour;
const HorlogeFixe g_horloge(InstantDe(2000, 1, 1));

// 20 000 unions (mari, femme, un enfant) à des lieux tirés parmi 4 000 communes
// du répertoire ; la date dessinée (1er janvier 1900) tombe pendant la vie de
// presque tous. Un dixième des couples est mort avant : leurs enfants sont isolés.
CSessionKavrel* Session()
{
    static std::unique_ptr<CSessionKavrel> session = [] {
        auto s = std::make_unique<CSessionKavrel>(g_retour, g_horloge);
        if (!s->Charger(KAVREL_DONNEES).empty()) return std::unique_ptr<CSessionKavrel>();
        s->Allouer();
        CHasard hasard;
        const int nbCommunes = s->m_villes.m_NbCommunes;
        for (int i = 0; i < NB_LIEUX_MAX; ++i) {
            CLieu& l = s->m_lieux[i];
            l.m_Commune = &s->m_villes.m_Communes[hasard.Entre(0, nbCommunes - 1)];
            l.m_Champs[0] = l.m_Commune->m_Nom;
        }
        s->m_NbLieux = NB_LIEUX_MAX;

        auto evenement = [&](int type, void* sujet, const CDate& date) {
            CEvenement& e = s->m_evenements[s->m_NbEvenements++];
            e.m_Type = type;
            e.m_Sujet = sujet;
            e.m_Date = date;
            e.m_Lieu = &s->m_lieux[hasard.Entre(0, NB_LIEUX_MAX - 1)];
            return &e;
        };
        auto individu = [&](int naissance, int deces, const char* prenoms) {
            CIndividu& i = s->m_individus[s->m_NbIndividus++];
            i.m_Prenoms = prenoms;
            i.m_Nom = "NOM" + std::to_string(s->m_NbIndividus);
            i.m_Naissance = evenement(EVT_NAISSANCE, &i, Le(naissance, hasard.Entre(1, 12), hasard.Entre(1, 28)));
            i.m_Deces = evenement(EVT_DECES, &i, Le(deces, hasard.Entre(1, 12), hasard.Entre(1, 28)));
            return &i;
        };
        for (int k = 0; k < 20000; ++k) {
            const bool morts = k % 10 == 0;
            CIndividu* mari = individu(hasard.Entre(1830, 1860), morts ? 1895 : hasard.Entre(1901, 1940), "Jean Marie");
            CIndividu* femme = individu(hasard.Entre(1832, 1862), morts ? 1896 : hasard.Entre(1901, 1945), "Anne");
            CUnion& u = s->m_unions[s->m_NbUnions++];
            u.m_Mari = mari;
            u.m_Femme = femme;
            u.m_Evenement = evenement(EVT_UNION, &u, Le(hasard.Entre(1855, 1885), 6, 1));
            mari->m_Familles[mari->m_NbFamilles++] = &u;
            femme->m_Familles[femme->m_NbFamilles++] = &u;
            CIndividu* enfant = individu(hasard.Entre(1880, 1899), hasard.Entre(1901, 1980), "Yves");
            u.m_Enfants[u.m_NbEnfants++] = enfant;
            enfant->m_FamilleParents = &u;
        }
        s->m_dateCourante = InstantDe(1900, 1, 1);
        return s;
    }();
    return session.get();
}

COptionsCarte ToutesLesCases()
{
    COptionsCarte options;
    options.familles = options.enfants = options.isoles = options.departements = true;
    return options;
}

// Le panneau d'une fenêtre plein écran, vue de départ (toute la France).
void BM_DessinerCarte_Panneau(benchmark::State& etat)
{
    CSessionKavrel* s = Session();
    if (s == nullptr) return etat.SkipWithError("répertoire de data/ illisible");
    SurfaceMuette surface(1600, 900);
    const COptionsCarte options = ToutesLesCases();
    int population = 0;
    for (auto _ : etat) population = DessinerCarte(*s, surface, options);
    etat.counters["population"] = population;
    etat.counters["communes"] = static_cast<double>(s->m_communesSurCarte.size());
}
BENCHMARK(BM_DessinerCarte_Panneau)->Unit(benchmark::kMillisecond);

// Vue de départ, cases décochées comme au démarrage : comptes, noms des communes et croix.
void BM_DessinerCarte_CasesDecochees(benchmark::State& etat)
{
    CSessionKavrel* s = Session();
    if (s == nullptr) return etat.SkipWithError("répertoire de data/ illisible");
    SurfaceMuette surface(1600, 900);
    for (auto _ : etat) benchmark::DoNotOptimize(DessinerCarte(*s, surface, COptionsCarte{}));
}
BENCHMARK(BM_DessinerCarte_CasesDecochees)->Unit(benchmark::kMillisecond);

// Zoom sur la Bretagne : la plupart des étiquettes tombent hors du panneau.
void BM_DessinerCarte_Zoom(benchmark::State& etat)
{
    CSessionKavrel* s = Session();
    if (s == nullptr) return etat.SkipWithError("répertoire de data/ illisible");
    SurfaceMuette surface(1600, 900);
    const COptionsCarte options = ToutesLesCases();
    s->m_zoom = 4;
    s->m_decalageX = 0;
    s->m_decalageY = 200;
    for (auto _ : etat) benchmark::DoNotOptimize(DessinerCarte(*s, surface, options));
    s->m_zoom = 0.5;
    s->m_decalageX = s->m_decalageY = 0;
}
BENCHMARK(BM_DessinerCarte_Zoom)->Unit(benchmark::kMillisecond);

// Sans taille de surface : chaque texte est composé (pire cas, aucune découpe).
void BM_DessinerCarte_SansDecoupe(benchmark::State& etat)
{
    CSessionKavrel* s = Session();
    if (s == nullptr) return etat.SkipWithError("répertoire de data/ illisible");
    SurfaceMuette surface(1 << 30, 1 << 30);
    const COptionsCarte options = ToutesLesCases();
    for (auto _ : etat) benchmark::DoNotOptimize(DessinerCarte(*s, surface, options));
}
BENCHMARK(BM_DessinerCarte_SansDecoupe)->Unit(benchmark::kMillisecond);

// Carte lisible, vue de départ : comptes, placement des noms des communes sans
// chevauchement et « +N », cases décochées comme au démarrage, légende.
void BM_DessinerCarte_Lisible(benchmark::State& etat)
{
    CSessionKavrel* s = Session();
    if (s == nullptr) return etat.SkipWithError("répertoire de data/ illisible");
    SurfaceMuette surface(1600, 900);
    COptionsCarte options;
    options.lisible = options.legende = true;
    int population = 0;
    for (auto _ : etat) population = DessinerCarte(*s, surface, options);
    etat.counters["population"] = population;
    etat.counters["communes"] = static_cast<double>(s->m_communesSurCarte.size());
}
BENCHMARK(BM_DessinerCarte_Lisible)->Unit(benchmark::kMillisecond);

// Carte lisible, les quatre cases cochées : chaque commune place son nom et
// toutes ses étiquettes, ou son nom seul.
void BM_DessinerCarte_LisibleToutesLesCases(benchmark::State& etat)
{
    CSessionKavrel* s = Session();
    if (s == nullptr) return etat.SkipWithError("répertoire de data/ illisible");
    SurfaceMuette surface(1600, 900);
    COptionsCarte options = ToutesLesCases();
    options.lisible = options.legende = true;
    for (auto _ : etat) benchmark::DoNotOptimize(DessinerCarte(*s, surface, options));
}
BENCHMARK(BM_DessinerCarte_LisibleToutesLesCases)->Unit(benchmark::kMillisecond);

// Un mouvement du pointeur loin de toute commune : un parcours des communes dessinées.
void BM_SurvolerCarte(benchmark::State& etat)
{
    CSessionKavrel* s = Session();
    if (s == nullptr) return etat.SkipWithError("répertoire de data/ illisible");
    SurfaceMuette surface(1600, 900);
    DessinerCarte(*s, surface, ToutesLesCases());
    for (auto _ : etat) benchmark::DoNotOptimize(SurvolerCarte(*s, -1000, -1000));
}
BENCHMARK(BM_SurvolerCarte)->Unit(benchmark::kMicrosecond);

// La caméra du film : une vue par image sur les événements d'une généalogie
// pleine aux lieux tirés au hasard dans toute la France (la caméra bouge sans
// cesse), 8 événements par seconde à 25 images par seconde. Objectif : bien
// moins de 2 ms par image.
void BM_CameraFilm_Image(benchmark::State& etat)
{
    CSessionKavrel* s = Session();
    if (s == nullptr) return etat.SkipWithError("répertoire de data/ illisible");
    std::vector<int> positions(static_cast<std::size_t>(s->m_NbEvenements));
    std::iota(positions.begin(), positions.end(), 0);
    CCameraFilm camera(*s, positions, 1060, 640, 8, 25);
    const int n = static_cast<int>(positions.size());
    std::int64_t image = 0;
    for (auto _ : etat) {
        const int k = static_cast<int>(std::min<std::int64_t>(image++ * 8 / 25, n - 1));
        benchmark::DoNotOptimize(camera.Image(k));
    }
    etat.counters["coupes"] = camera.NbCoupes();
}
BENCHMARK(BM_CameraFilm_Image)->Unit(benchmark::kMicrosecond);

// Cadrer sur la famille : les communes des 180 000 événements.
void BM_VueFamille(benchmark::State& etat)
{
    CSessionKavrel* s = Session();
    if (s == nullptr) return etat.SkipWithError("répertoire de data/ illisible");
    for (auto _ : etat) benchmark::DoNotOptimize(VueFamille(*s, 1280, 720));
}
BENCHMARK(BM_VueFamille)->Unit(benchmark::kMillisecond);

}  // namespace
