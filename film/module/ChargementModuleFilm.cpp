/*
 * Looks for the film module next to the running program, opens it with dlopen, calls its entry
 * point and accepts the returned table only if its marker, size, build identity and both export
 * pointers match this program. ModuleFilm keeps the result of the first search in function-local
 * statics, so every later call returns the same table or the same error message without searching
 * again. The opened module handle is kept for the rest of the process.
 */
#include "film/module/ChargementModuleFilm.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <cstring>

#include <filesystem>
#include <system_error>
#include <vector>

#include "VersionKavrel.h"

namespace {

// Les emplacements possibles du module, d'après celui du programme lui-même
// (/proc/self/exe suit les liens symboliques par lesquels il a été lancé).
std::vector<std::filesystem::path> Emplacements()
{
    std::error_code erreur;
    const std::filesystem::path programme = std::filesystem::read_symlink("/proc/self/exe", erreur);
    // If /proc/self/exe cannot be read, the list is empty and Charger reports the module as not
    // found.
    if (erreur) return {};
    const std::filesystem::path dossier = programme.parent_path();
    // The copy beside the program (build directory) comes first; the installed location, given
    // relative to the program's directory, is normalised and tried second.
    return {dossier / NOM_MODULE_FILM, (dossier / KAVREL_MODULE_FILM_RELATIF).lexically_normal()};
}

const CModuleFilm* Charger(std::string& erreur)
{
    for (const std::filesystem::path& chemin : Emplacements()) {
        std::error_code e;
        if (!std::filesystem::is_regular_file(chemin, e)) continue;
        // The first location holding a regular file decides: a failed load there is returned as
        // is, and the next location is not tried.
        return ChargerModuleFilm(chemin.string(), erreur);
    }
    erreur = std::string("module du film introuvable (") + NOM_MODULE_FILM +
             ") : le film et les images PNG ne peuvent pas \xC3\xAAtre \xC3\xA9" "crits";
    return nullptr;
}

// Vrai quand le symbole à cette adresse est une fonction (et non une donnée
// portant le nom du point d'entrée).
bool EstUneFonction(void* adresse)
{
    Dl_info info{};
    void* entree = nullptr;
    // RTLD_DL_SYMENT makes dladdr1 also return the ELF symbol entry; a failed lookup or a missing
    // entry counts as not a function.
    if (::dladdr1(adresse, &info, &entree, RTLD_DL_SYMENT) == 0 || entree == nullptr) return false;
    const auto* symbole = static_cast<const ElfW(Sym)*>(entree);
    // Indirect functions (STT_GNU_IFUNC) are accepted as well as plain functions.
    return ELF64_ST_TYPE(symbole->st_info) == STT_FUNC || ELF64_ST_TYPE(symbole->st_info) == STT_GNU_IFUNC;
}

}  // namespace

bool TableModuleFilmValide(const CModuleFilm* table, const char* identite)
{
    // The conditions short-circuit, so both identity pointers are checked for null before strcmp
    // reads them.
    return table != nullptr && table->marque == MARQUE_MODULE_FILM && table->taille == sizeof(CModuleFilm) &&
           table->identite != nullptr && identite != nullptr && std::strcmp(table->identite, identite) == 0 &&
           table->exporterFilm != nullptr && table->exporterImageCarte != nullptr;
}

const CModuleFilm* ChargerModuleFilm(const std::string& chemin, std::string& erreur)
{
    // RTLD_NOW resolves every symbol at open time, so a missing dependency fails here rather than
    // at the first export call; RTLD_LOCAL keeps the module's symbols out of global lookup.
    void* module = ::dlopen(chemin.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* raison = ::dlerror();
        erreur = "impossible de charger le module du film " + chemin + " : " + (raison != nullptr ? raison : "raison inconnue");
        return nullptr;
    }
    void* symbole = ::dlsym(module, ENTREE_MODULE_FILM);
    const CModuleFilm* table = nullptr;
    // A data symbol with the entry name is never called: the table stays null and the validity
    // check below rejects it with the version message.
    if (symbole != nullptr && EstUneFonction(symbole)) {
        using Entree = const CModuleFilm* (*)();
        table = reinterpret_cast<Entree>(symbole)();
    }
    if (!TableModuleFilmValide(table, KAVREL_VERSION)) {
        erreur = "le module du film " + chemin + " n'est pas celui de cette version de Kavrel";
        return nullptr;
    }
    return table;
}

const CModuleFilm* ModuleFilm(std::string& erreur)
{
    // Chargé une fois : le module reste en mémoire jusqu'à la fin du processus.
    static std::string erreurChargement;
    // A local static is initialised only once, even with concurrent first callers, so the module
    // is searched and opened a single time.
    static const CModuleFilm* const module = Charger(erreurChargement);
    if (module == nullptr) erreur = erreurChargement;
    return module;
}
