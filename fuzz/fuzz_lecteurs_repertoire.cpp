// Cible libFuzzer : les lecteurs des fichiers texte du répertoire
// géographique. Le premier octet choisit le fichier (communes par code, par
// nom, départements, codes postaux, contour), le reste est son contenu.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "geo/Gazetteer.h"
#include "geo/IndicesLieu.h"

namespace {

// Un dossier de données temporaire propre à ce processus, avec son kml/.
const std::string& Dossier()
{
    // The directory name carries the process id, so parallel fuzzing processes do not share files;
    // it is created once with its kml subdirectory, where the contour case writes.
    static const std::string dossier = [] {
        const std::string d = "/tmp/kavrel-fuzz-repertoire-" + std::to_string(::getpid());
        std::filesystem::create_directories(d + "/kml");
        return d;
    }();
    return dossier;
}

void Ecrire(const std::string& chemin, const std::uint8_t* octets, std::size_t taille)
{
    std::FILE* f = std::fopen(chemin.c_str(), "wb");
    // If the file cannot be opened, nothing is written and the reader then reads whatever an
    // earlier input left there, or no file at all.
    if (f == nullptr) return;
    std::fwrite(octets, 1, taille, f);
    std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    // An empty input has no selector byte, so it is skipped before donnees[0] is read.
    if (taille == 0) return 0;
    // Allocated once and reused; each case rereads only its own table.
    static const auto g = std::make_unique<CGazetteer>();
    // Byte 7 gives choice 2 (departments); bytes 4, 9, 14… fall to the contour case.
    const int choix = donnees[0] % 5;
    ++donnees;
    --taille;
    switch (choix) {
    case 0:
        Ecrire(Dossier() + "/CommunesParInsee.csv", donnees, taille);
        g->m_villes.Lire(Dossier() + "/CommunesParInsee.csv");
        for (const int code : {1053, 29232, 75056}) (void)g->m_villes.Chercher(code);
        break;
    case 1: {
        Ecrire(Dossier() + "/CommunesParAlpha.csv", donnees, taille);
        g->m_villesAlpha.Lire(Dossier() + "/CommunesParAlpha.csv");
        std::string nom;
        (void)g->m_villesAlpha.ChercherAvecReplis("St Malo", nom);
        (void)g->m_villesAlpha.Chercher("QUIMPER");
        break;
    }
    case 2: {
        Ecrire(Dossier() + "/Departements.csv", donnees, taille);
        g->m_departements.Lire(Dossier() + "/Departements.csv");
        const CNomsDepartements noms(g->m_departements);
        (void)noms.Numero("FINISTERE");
        break;
    }
    case 3:
        Ecrire(Dossier() + "/CodesPostaux.csv", donnees, taille);
        g->m_codesPostaux.Lire(Dossier() + "/CodesPostaux.csv");
        (void)g->m_codesPostaux.Communes(29000);
        break;
    default:
        Ecrire(Dossier() + "/kml/29.kml", donnees, taille);
        // Reads department 29 from the data directory, where the input was just written as
        // kml/29.kml.
        g->m_contours[29].Lire(29, Dossier());
        break;
    }
    (void)g->Avertissements();
    return 0;
}
