/*
 * Builds the film options from the command options, formats the progress line and runs the film
 * export through the film module. EcrireFilm loads the module, then passes OptionsFilmDe's result
 * to exporterFilm. When stderr is a terminal it also passes a SuiviTerminal; otherwise it passes
 * nullptr. SuiviTerminal limits redraws to one every 200 ms and builds each line with
 * TexteAvancement. After the export, EcrireFilm reports the timing and any error on stderr and
 * turns them into the exit status.
 */
#include "cli/SortieFilm.h"

#include <cmath>
#include <cstdio>

#include <unistd.h>

#include "film/module/ChargementModuleFilm.h"
#include "cli/OptionsAnalyse.h"
#include "cli/SortieCarte.h"

namespace {

// Avancement réécrit sur place, au plus cinq fois par seconde.
class SuiviTerminal : public SuiviFilm {
public:
    bool Avancer(int faits, int total) override
    {
        const auto maintenant = std::chrono::steady_clock::now();
        // Redraws closer than 200 ms to the last one are skipped, except the last call (faits ==
        // total), so the finished count is always drawn. A skipped call still returns true.
        if (faits < total && maintenant - m_dernier < std::chrono::milliseconds(200)) return true;
        m_dernier = maintenant;
        const double ecoulees = std::chrono::duration<double>(maintenant - m_debut).count();
        // The carriage return goes back to the start of the line and the ANSI erase-to-end code
        // removes what is left of a longer previous line.
        std::fprintf(stderr, "\r%s\033[K", TexteAvancement(faits, total, ecoulees).c_str());
        // The newline is written only at the end, so the line is rewritten in place until then and
        // later stderr output starts on a fresh line.
        if (faits == total) std::fputc('\n', stderr);
        std::fflush(stderr);
        return true;
    }

private:
    // Set when the tracker is built, just before exporterFilm is called, so the elapsed time
    // covers only the export.
    std::chrono::steady_clock::time_point m_debut = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point m_dernier{};
};

}  // namespace

COptionsFilm OptionsFilmDe(const COptionsAnalyse& options)
{
    COptionsFilm film;
    film.du = options.du;
    film.au = options.au;
    film.vitesse = options.vitesse;
    // Width and height keep the COptionsFilm defaults when the command gave none.
    film.largeur = options.largeur.value_or(film.largeur);
    film.hauteur = options.hauteur.value_or(film.hauteur);
    film.imagesParSeconde = options.imagesParSeconde;
    film.carte = CasesDe(options);
    // La caméra suit l'action, sauf vue ou cadrage demandés.
    film.cadrage = options.vueDonnee ? CadrageFilm::Vue : options.cadrage.value_or(CadrageFilm::Suivre);
    film.zoom = options.zoom;
    film.decalageX = options.decalageX;
    film.decalageY = options.decalageY;
    film.repere = CheminRepere(options);
    return film;
}

std::string TexteAvancement(int faits, int total, double secondesEcoulees)
{
    // The percentage is truncated, not rounded: 1 of 3 gives 33. A zero total shows 100 instead of
    // dividing by zero.
    const int pourcent = total > 0 ? static_cast<int>(100.0 * faits / total) : 100;
    std::string texte = "Film : " + std::to_string(pourcent) + " % (" + std::to_string(faits) + "/" +
                        std::to_string(total) + " \xC3\xA9v\xC3\xA9nements)";
    if (faits > 0 && faits < total) {
        // The remaining time assumes a constant rate per event. With 6 s elapsed and 40 of 96
        // done, 6 × 56 / 40 = 8.4, which rounds to 8 s. It is shown only when some events are done
        // and some are left.
        const long reste = std::lround(secondesEcoulees * (total - faits) / faits);
        texte += ", encore " + std::to_string(reste) + " s";
    }
    return texte;
}

int EcrireFilm(CSessionKavrel& session, const COptionsAnalyse& options)
{
    std::string erreurModule;
    const CModuleFilm* module = ModuleFilm(erreurModule);
    if (module == nullptr) {
        std::fprintf(stderr, "kavrel-analyse : %s\n", erreurModule.c_str());
        return 2;
    }
    SuiviTerminal terminal;
    const auto debut = std::chrono::steady_clock::now();
    const CResultatFilm resultat = module->exporterFilm(session, options.film, OptionsFilmDe(options),
                                                        ::isatty(STDERR_FILENO) ? &terminal : nullptr);
    // The timing line is printed before the error check, so it also appears when the export
    // failed.
    if (options.temps)
        std::fprintf(stderr, "film\t%.1f ms\t%d \xC3\xA9v\xC3\xA9nements, %lld images dont %lld r\xC3\xA9p\xC3\xA9titions\n",
                     std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count(),
                     resultat.nbEvenements, static_cast<long long>(resultat.nbImages),
                     static_cast<long long>(resultat.nbRepetitions));
    if (!resultat.erreur.empty()) {
        std::fprintf(stderr, "kavrel-analyse : %s\n", resultat.erreur.c_str());
        return 2;
    }
    return 0;
}
