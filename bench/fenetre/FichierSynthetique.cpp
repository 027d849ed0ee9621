/*
 * Gives the path of the 60,000-individual synthetic GEDCOM file: from the directory in
 * KAVREL_BENCH_GEDCOM if set, otherwise generated once into a temporary folder and reused on later
 * runs.
 */
#include "bench/fenetre/FichierSynthetique.h"

#include <cstdlib>
#include <filesystem>

std::string FichierSynthetique()
{
    // An empty variable counts as unset; that path is returned without checking that the file
    // exists.
    if (const char* dossier = std::getenv("KAVREL_BENCH_GEDCOM"); dossier != nullptr && *dossier != '\0')
        return (std::filesystem::path(dossier) / "synthetique-60000.ged").string();
    const std::filesystem::path dossier = std::filesystem::temp_directory_path() / "kavrel-bench-fenetre";
    std::filesystem::create_directories(dossier);
    const std::string chemin = (dossier / "synthetique-60000.ged").string();
    if (!std::filesystem::exists(chemin)) {
        const std::string commande = std::string("python3 \"") + KAVREL_SOURCES +
                                     "/tools/generer_gedcom.py\" 60000 --graine 42 -o \"" + chemin + "\"";
        // A generator failure returns an empty string.
        if (std::system(commande.c_str()) != 0) return {};
    }
    return chemin;
}
