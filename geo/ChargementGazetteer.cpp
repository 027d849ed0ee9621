// Chargement du répertoire géographique au démarrage.
#include <cstdio>

#include "geo/Gazetteer.h"
#include "records/FichierTexte.h"

namespace {

constexpr const char* FICHIER_COMMUNES = "CommunesParInsee.csv";
constexpr const char* FICHIER_ALPHA = "CommunesParAlpha.csv";
constexpr const char* FICHIER_DEPARTEMENTS = "Departements.csv";
constexpr const char* FICHIER_CODES_POSTAUX = "CodesPostaux.csv";
constexpr int NB_DEPARTEMENTS = 96;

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
