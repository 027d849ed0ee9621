/*
 * Finds the film module next to the running program, or at its install place seen from the
 * program, opens it with dlopen, calls its entry symbol and checks the version of the table it
 * returns. ModuleFilm keeps the first outcome, table or message, in function statics, so every
 * later call returns the same result without searching again.
 */
#include "cli/ChargementModuleFilm.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace {

// Les emplacements possibles du module, d'après celui du programme lui-même
// (/proc/self/exe suit les liens symboliques par lesquels il a été lancé).
std::vector<std::filesystem::path> Emplacements()
{
    std::error_code erreur;
    const std::filesystem::path programme = std::filesystem::read_symlink("/proc/self/exe", erreur);
    // With no readable /proc/self/exe the list is empty, so Charger reports the module as not
    // found.
    if (erreur) return {};
    const std::filesystem::path dossier = programme.parent_path();
    return {dossier / NOM_MODULE_FILM, (dossier / KAVREL_MODULE_FILM_RELATIF).lexically_normal()};
}

const CModuleFilm* Charger(std::string& erreur)
{
    for (const std::filesystem::path& chemin : Emplacements()) {
        std::error_code e;
        // Paths that are missing or not regular files are skipped silently; the error code is
        // ignored.
        if (!std::filesystem::is_regular_file(chemin, e)) continue;
        // RTLD_NOW resolves every symbol at load time, so a module with unresolved symbols fails
        // here rather than in the middle of an export.
        void* module = ::dlopen(chemin.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            const char* raison = ::dlerror();
            erreur = "impossible de charger le module du film " + chemin.string() + " : " +
                     (raison != nullptr ? raison : "raison inconnue");
            return nullptr;
        }
        using Entree = const CModuleFilm* (*)();
        const auto entree = reinterpret_cast<Entree>(::dlsym(module, ENTREE_MODULE_FILM));
        const CModuleFilm* table = entree != nullptr ? entree() : nullptr;
        // The first file that exists decides the outcome: a load or version failure returns at
        // once, without trying the second path.
        if (table == nullptr || table->version != VERSION_MODULE_FILM) {
            erreur = "le module du film " + chemin.string() + " n'est pas celui de cette version de kavrel-analyse";
            return nullptr;
        }
        return table;
    }
    erreur = std::string("module du film introuvable (") + NOM_MODULE_FILM +
             ") : le film et les images PNG ne peuvent pas \xC3\xAAtre \xC3\xA9" "crits";
    return nullptr;
}

}  // namespace

const CModuleFilm* ModuleFilm(std::string& erreur)
{
    // Chargé une fois : le module reste en mémoire jusqu'à la fin du processus.
    static std::string erreurChargement;
    // The static is initialised only once, even with threads, so Charger runs on the first call
    // only.
    static const CModuleFilm* const module = Charger(erreurChargement);
    if (module == nullptr) erreur = erreurChargement;
    return module;
}
