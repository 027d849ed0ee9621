// Mesure de la construction de la session (répertoire géographique et tables
// de la généalogie, telles que la fenêtre et kavrel-analyse les créent au
// démarrage), puis du démarrage entier jusqu'au petit fichier chargé.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/logic/CSessionKavrel.h"
#include "ports/Horloge.h"
#include "ports/Retour.h"

namespace {

namespace fs = std::filesystem;

// Dossier temporaire des images du répertoire et de la copie de l'exemple
// (le chargement écrit ses rapports à côté du fichier).
fs::path DossierBanc()
{
    const fs::path dossier = fs::temp_directory_path() / "kavrel-bench-session";
    fs::create_directories(dossier);
    return dossier;
}

// La session seule, construite puis détruite : ce qu'elle coûte avant toute donnée.
void BM_ConstruireSession(benchmark::State& etat)
{
    RetourMuet retour;
    const HorlogeFixe horloge(InstantDe(2026, 1, 1));
    for (auto _ : etat) {
        auto session = std::make_unique<CSessionKavrel>(retour, horloge);
        benchmark::DoNotOptimize(session.get());
    }
}
BENCHMARK(BM_ConstruireSession)->Unit(benchmark::kMicrosecond);

// La session construite, le répertoire repris de son image (faite avant la
// mesure), puis l'exemple de 42 personnes chargé : le démarrage de
// kavrel-analyse sur un petit fichier, lancement du processus excepté.
void BM_ConstruireSessionEtChargerExemple(benchmark::State& etat)
{
    const fs::path dossier = DossierBanc();
    const std::string images = (dossier / "images").string();
    const fs::path exemple = dossier / "famille-bretonne.ged";
    fs::copy_file(fs::path(KAVREL_SOURCES) / "examples" / "famille-bretonne.ged", exemple,
                  fs::copy_options::overwrite_existing);
    RetourMuet retour;
    const HorlogeFixe horloge(InstantDe(2026, 1, 1));
    {
        auto session = std::make_unique<CSessionKavrel>(retour, horloge);
        session->ChargerAvecImage(KAVREL_DONNEES, images);
    }
    bool depuisImage = true;
    bool charge = true;
    for (auto _ : etat) {
        auto session = std::make_unique<CSessionKavrel>(retour, horloge);
        benchmark::DoNotOptimize(session->ChargerAvecImage(KAVREL_DONNEES, images));
        depuisImage = depuisImage && session->m_depuisImage;
        charge = charge && session->ChargerFichier(exemple.string()).issue == IssueChargement::Termine;
        etat.counters["communes_construites"] = session->m_villes.m_Communes.NbConstruites() +
                                                session->m_villesAlpha.m_Communes.NbConstruites();
    }
    if (!depuisImage) etat.SkipWithError("image du répertoire non reprise");
    if (!charge) etat.SkipWithError("l'exemple n'a pas été chargé");
}
BENCHMARK(BM_ConstruireSessionEtChargerExemple)->Unit(benchmark::kMillisecond);

}  // namespace
