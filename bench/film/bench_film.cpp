// Mesure du film de l'exemple (examples/famille-bretonne.ged, 104 événements,
// 1280 × 720, 25 images par seconde, la caméra qui suit l'action) : le dessin
// d'une image, et l'export entier (objectif : au moins cent fois plus vite que
// le film ne dure, soit 1,04 s pour ses 104 s).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/logic/CSessionKavrel.h"
#include "app/logic/CameraFilm.h"
#include "app/logic/EvenementsDuFilm.h"
#include "film/Film.h"
#include "film/SurfaceImage.h"
#include "ports/Horloge.h"

namespace {

namespace fs = std::filesystem;

RetourMuet g_retour;
HorlogeFixe g_horloge{InstantDe(2026, 1, 1)};

// L'exemple chargé depuis une copie dans un dossier temporaire (le chargement
// écrit ses rapports à côté du fichier).
CSessionKavrel* Exemple()
{
    static std::unique_ptr<CSessionKavrel> session = [] {
        const fs::path dossier = fs::temp_directory_path() / ("kavrel-banc-film-" + std::to_string(::getpid()));
        fs::create_directories(dossier);
        const fs::path copie = dossier / "famille-bretonne.ged";
        fs::copy_file(fs::path(KAVREL_SOURCES) / "examples" / "famille-bretonne.ged", copie,
                      fs::copy_options::overwrite_existing);
        auto s = std::make_unique<CSessionKavrel>(g_retour, g_horloge);
        if (!s->Charger(KAVREL_DONNEES).empty() || s->ChargerFichier(copie.string()).issue != IssueChargement::Termine)
            s.reset();
        fs::remove_all(dossier);
        return s;
    }();
    return session.get();
}

// Le film sans option de vue, comme kavrel-analyse --film l'écrit : la caméra
// suit l'action.
COptionsFilm OptionsExemple()
{
    COptionsFilm o;
    o.cadrage = CadrageFilm::Suivre;
    o.repere = (fs::path(KAVREL_DONNEES) / "cross.png").string();
    return o;
}

// Une image du film après l'autre, comme l'export les dessine : la vue de la
// caméra, puis la carte et le bandeau ; les images au repos ne sont dessinées
// qu'une fois par événement.
void BM_DessinerImageFilm(benchmark::State& etat)
{
    CSessionKavrel* s = Exemple();
    if (s == nullptr) return etat.SkipWithError("exemple illisible");
    const COptionsFilm options = OptionsExemple();
    const std::vector<int> positions = EvenementsDuFilm(*s, options.du, options.au);
    SurfaceImage surface(options.largeur, options.hauteur);
    std::unique_ptr<CCameraFilm> camera;
    std::size_t k = positions.size();
    int image = 0;
    std::int64_t dessinees = 0;
    for (auto _ : etat) {
        if (k >= positions.size()) {
            etat.PauseTiming();
            camera = std::make_unique<CCameraFilm>(CameraDuFilm(*s, positions, options));
            k = 0;
            image = 0;
            etat.ResumeTiming();
        }
        const CVueCarte vue = camera->Image(static_cast<int>(k));
        benchmark::DoNotOptimize(DessinerImageFilm(*s, surface, positions[k], options, vue));
        ++dessinees;
        // Au repos, les images restantes de l'événement sont des répétitions.
        if (camera->AuRepos() || ++image >= 25) {
            ++k;
            image = 0;
        }
    }
    etat.counters["images"] = static_cast<double>(dessinees);
}
BENCHMARK(BM_DessinerImageFilm)->Unit(benchmark::kMillisecond);

// L'export entier, encodage H.264 compris.
void BM_ExporterFilmExemple(benchmark::State& etat)
{
    CSessionKavrel* s = Exemple();
    if (s == nullptr) return etat.SkipWithError("exemple illisible");
    const std::string chemin = (fs::temp_directory_path() / ("kavrel-banc-film-" + std::to_string(::getpid()) + ".mp4")).string();
    CResultatFilm r;
    for (auto _ : etat) {
        r = ExporterFilm(*s, chemin, OptionsExemple());
        if (!r.erreur.empty()) {
            etat.SkipWithError(r.erreur.c_str());
            break;
        }
    }
    fs::remove(chemin);
    etat.counters["encodees"] = static_cast<double>(r.nbImages - r.nbRepetitions);
    etat.counters["secondes_de_film"] = static_cast<double>(r.nbImages) / COptionsFilm().imagesParSeconde;
}
BENCHMARK(BM_ExporterFilmExemple)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
