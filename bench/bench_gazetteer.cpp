// Mesure du chargement du répertoire géographique livré dans data/ : lecture
// des tables et des 96 contours, conversion de chaque position en Lambert II
// étendu ; ou reprise de l'image binaire du répertoire.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "geo/Gazetteer.h"

namespace {

// Le chargement complet du démarrage, sur un répertoire déjà construit.
void BM_ChargerGazetteer(benchmark::State& etat)
{
    auto gazetteer = std::make_unique<CGazetteer>();
    for (auto _ : etat) {
        const auto manquants = gazetteer->Charger(KAVREL_DONNEES);
        if (!manquants.empty()) {
            etat.SkipWithError("fichiers de données manquants");
            break;
        }
        benchmark::DoNotOptimize(gazetteer->m_villes.m_NbCommunes);
    }
    etat.counters["communes"] = gazetteer->m_villes.m_NbCommunes;
}
BENCHMARK(BM_ChargerGazetteer)->Unit(benchmark::kMillisecond);

// Les contours précis : les 96 kml relus sans l'arrondi au km, comme les
// lirait une vue de près qui passerait sur toute la France (chacun n'est lu
// qu'au premier dessin de près qui montre son département).
void BM_LireContoursPrecis(benchmark::State& etat)
{
    auto gazetteer = std::make_unique<CGazetteer>();
    if (!gazetteer->Charger(KAVREL_DONNEES).empty()) return etat.SkipWithError("fichiers de données manquants");
    for (auto _ : etat) {
        gazetteer->m_contoursPrecis.Reprendre(KAVREL_DONNEES);
        for (int n = 1; n <= 96; ++n)
            benchmark::DoNotOptimize(gazetteer->m_contoursPrecis.Points(n, gazetteer->m_contours[n]));
    }
}
BENCHMARK(BM_LireContoursPrecis)->Unit(benchmark::kMillisecond);

// Construction des tables (2 × 37 000 communes, 100 contours) puis chargement.
void BM_ConstruireEtCharger(benchmark::State& etat)
{
    for (auto _ : etat) {
        auto gazetteer = std::make_unique<CGazetteer>();
        benchmark::DoNotOptimize(gazetteer->Charger(KAVREL_DONNEES));
    }
}
BENCHMARK(BM_ConstruireEtCharger)->Unit(benchmark::kMillisecond);

// Construction des tables puis reprise de l'image du répertoire (faite avant
// la mesure dans un dossier temporaire) : le démarrage habituel.
void BM_ConstruireEtReprendreImage(benchmark::State& etat)
{
    const std::string images = (std::filesystem::temp_directory_path() / "kavrel-bench-images").string();
    {
        auto gazetteer = std::make_unique<CGazetteer>();
        gazetteer->ChargerAvecImage(KAVREL_DONNEES, images);
    }
    bool depuisImage = true;
    for (auto _ : etat) {
        auto gazetteer = std::make_unique<CGazetteer>();
        benchmark::DoNotOptimize(gazetteer->ChargerAvecImage(KAVREL_DONNEES, images));
        depuisImage = depuisImage && gazetteer->m_depuisImage;
    }
    if (!depuisImage) etat.SkipWithError("image du répertoire non reprise");
}
BENCHMARK(BM_ConstruireEtReprendreImage)->Unit(benchmark::kMillisecond);

// Le même démarrage, puis une recherche par nom et une par code : ce que coûte
// un premier lieu. Les premières recherches se font ligne à ligne ; l'index
// serré d'une table n'est fait qu'après quelques milliers (l'écart avec le banc
// précédent doit rester de l'ordre du bruit).
void BM_ReprendreImageEtChercher(benchmark::State& etat)
{
    const std::string images = (std::filesystem::temp_directory_path() / "kavrel-bench-images").string();
    {
        auto gazetteer = std::make_unique<CGazetteer>();
        gazetteer->ChargerAvecImage(KAVREL_DONNEES, images);
    }
    bool trouve = true;
    for (auto _ : etat) {
        auto gazetteer = std::make_unique<CGazetteer>();
        gazetteer->ChargerAvecImage(KAVREL_DONNEES, images);
        const CCommune* parNom = gazetteer->m_villesAlpha.Chercher("QUIMPER");
        const CCommune* parCode = gazetteer->m_villes.Chercher(29232);
        benchmark::DoNotOptimize(parNom);
        benchmark::DoNotOptimize(parCode);
        trouve = trouve && parNom != nullptr && parCode != nullptr;
    }
    if (!trouve) etat.SkipWithError("Quimper introuvable");
}
BENCHMARK(BM_ReprendreImageEtChercher)->Unit(benchmark::kMillisecond);

// Une conversion WGS84 -> Lambert II étendu seule.
void BM_ConvertirCoordonnees(benchmark::State& etat)
{
    CCommune commune;
    double longitude = 2.3522219;
    for (auto _ : etat) {
        commune.m_Longitude = longitude;
        commune.m_Latitude = 48.856614;
        commune.ConvertirCoordonnees();
        benchmark::DoNotOptimize(commune.m_X);
        longitude += 1e-9;
    }
}
BENCHMARK(BM_ConvertirCoordonnees);

}  // namespace
