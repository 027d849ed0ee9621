// Chargement du répertoire géographique au démarrage et recherche du dossier
// qui contient ses fichiers.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "geo/Gazetteer.h"
#include "records/FichierTexte.h"

namespace {

constexpr const char* FICHIER_COMMUNES = "CommunesParInsee.csv";
constexpr const char* FICHIER_ALPHA = "CommunesParAlpha.csv";
constexpr const char* FICHIER_DEPARTEMENTS = "Departements.csv";
constexpr const char* FICHIER_CODES_POSTAUX = "CodesPostaux.csv";
constexpr int NB_DEPARTEMENTS = 96;

bool ContientCommunes(const std::filesystem::path& dossier)
{
    std::error_code erreur;
    return std::filesystem::is_regular_file(dossier / FICHIER_COMMUNES, erreur);
}

// Dossier du programme : celui de son chemin, ou à défaut celui de l'exécutable
// en cours (un programme lancé par le PATH n'a que son nom).
std::filesystem::path DossierProgramme(const std::string& cheminProgramme)
{
    std::error_code erreur;
    std::filesystem::path chemin(cheminProgramme);
    if (!chemin.has_parent_path()) {
        chemin = std::filesystem::read_symlink("/proc/self/exe", erreur);
        if (erreur) return {};
    }
    return std::filesystem::absolute(chemin, erreur).parent_path();
}

}  // namespace

std::vector<std::string> CGazetteer::Charger(const std::string& dossier)
{
    std::vector<std::string> manquants;
    if (!m_villes.Lire(CheminDans(dossier, FICHIER_COMMUNES))) manquants.emplace_back(FICHIER_COMMUNES);
    if (!m_villesAlpha.Lire(CheminDans(dossier, FICHIER_ALPHA))) manquants.emplace_back(FICHIER_ALPHA);
    if (!m_departements.Lire(CheminDans(dossier, FICHIER_DEPARTEMENTS)))
        manquants.emplace_back(FICHIER_DEPARTEMENTS);
    if (!m_codesPostaux.Lire(CheminDans(dossier, FICHIER_CODES_POSTAUX))) manquants.emplace_back(FICHIER_CODES_POSTAUX);
    for (int n = 1; n <= NB_DEPARTEMENTS; ++n) {
        if (!m_contours[n].Lire(n, dossier)) {
            char nom[32];
            std::snprintf(nom, sizeof nom, "kml/%02i.kml", n);
            manquants.emplace_back(nom);
        }
    }
    return manquants;
}

std::string TrouverDossierDonnees(const std::string& cheminProgramme)
{
    std::error_code erreur;
    const std::filesystem::path travail = std::filesystem::current_path(erreur);
    if (!erreur && ContientCommunes(travail)) return travail.string();

    const std::filesystem::path programme = DossierProgramme(cheminProgramme);
    if (!programme.empty()) {
        const std::filesystem::path installe = (programme / ".." / "share" / "kavrel").lexically_normal();
        if (ContientCommunes(installe)) return installe.string();
    }
#ifdef KAVREL_DONNEES_INSTALLEES
    if (ContientCommunes(KAVREL_DONNEES_INSTALLEES)) return KAVREL_DONNEES_INSTALLEES;
#endif
#ifdef KAVREL_DONNEES_SOURCES
    if (ContientCommunes(KAVREL_DONNEES_SOURCES)) return KAVREL_DONNEES_SOURCES;
#endif
    return {};
}
