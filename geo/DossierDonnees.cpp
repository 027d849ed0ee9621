// Recherche du dossier des données : un programme installé les trouve à côté
// de lui, même appelé par un lien symbolique depuis un autre dossier.
#include "geo/DossierDonnees.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr const char* FICHIER_COMMUNES = "CommunesParInsee.csv";

bool ContientCommunes(const std::filesystem::path& dossier)
{
    std::error_code erreur;
    return std::filesystem::is_regular_file(dossier / FICHIER_COMMUNES, erreur);
}

}  // namespace

std::string CheminExecutable()
{
    // Le noyau donne ici le chemin réel du programme, quel que soit le nom
    // (lien, chemin relatif, recherche dans le PATH) par lequel il a été lancé.
    std::error_code erreur;
    const std::filesystem::path chemin = std::filesystem::read_symlink("/proc/self/exe", erreur);
    return erreur ? std::string() : chemin.string();
}

std::string TrouverDossierDonnees(const std::string& cheminProgramme)
{
    std::error_code erreur;
    const std::filesystem::path travail = std::filesystem::current_path(erreur);
    if (!erreur && ContientCommunes(travail)) return travail.string();

    if (!cheminProgramme.empty()) {
        const std::filesystem::path programme = std::filesystem::absolute(cheminProgramme, erreur);
        if (!erreur) {
            const std::filesystem::path installe =
                (programme.parent_path() / ".." / "share" / "kavrel").lexically_normal();
            if (ContientCommunes(installe)) return installe.string();
        }
    }
#ifdef KAVREL_DONNEES_INSTALLEES
    if (ContientCommunes(KAVREL_DONNEES_INSTALLEES)) return KAVREL_DONNEES_INSTALLEES;
#endif
#ifdef KAVREL_DONNEES_SOURCES
    if (ContientCommunes(KAVREL_DONNEES_SOURCES)) return KAVREL_DONNEES_SOURCES;
#endif
    return {};
}

std::string TrouverDossierDonnees()
{
    return TrouverDossierDonnees(CheminExecutable());
}
