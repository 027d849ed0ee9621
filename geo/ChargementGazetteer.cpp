// Chargement du répertoire géographique au démarrage.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <system_error>

#include "geo/Gazetteer.h"
#include "geo/ImageGazetteer.h"
#include "records/FichierAtomique.h"
#include "records/FichierTexte.h"

namespace {

constexpr const char* FICHIER_COMMUNES = "CommunesParInsee.csv";
constexpr const char* FICHIER_ALPHA = "CommunesParAlpha.csv";
constexpr const char* FICHIER_DEPARTEMENTS = "Departements.csv";
constexpr const char* FICHIER_CODES_POSTAUX = "CodesPostaux.csv";
constexpr const char* FICHIER_ANCIENS_CODES = "AnciensCodes.csv";
constexpr const char* FICHIER_TERRES = "Terres.csv";
constexpr int NB_DEPARTEMENTS = 96;

std::string NomContour(int n)
{
    char nom[32];
    std::snprintf(nom, sizeof nom, "kml/%02i.kml", n);
    return nom;
}

}  // namespace

std::vector<std::string> FichiersRepertoire()
{
    std::vector<std::string> noms = {FICHIER_COMMUNES, FICHIER_ALPHA, FICHIER_DEPARTEMENTS, FICHIER_CODES_POSTAUX,
                                      FICHIER_ANCIENS_CODES};
    for (int n = 1; n <= NB_DEPARTEMENTS; ++n) noms.push_back(NomContour(n));
    return noms;
}

std::vector<std::string> CGazetteer::Charger(const std::string& dossier)
{
    std::vector<std::string> manquants;
    m_contours.Vider();
    // Facultatif : sans lui, la carte n'a ni mer ni pays voisins.
    m_terres.Reprendre(CheminDans(dossier, FICHIER_TERRES));
    m_contoursPrecis.Reprendre(dossier);
    if (!m_villes.Lire(CheminDans(dossier, FICHIER_COMMUNES))) manquants.emplace_back(FICHIER_COMMUNES);
    if (!m_villesAlpha.Lire(CheminDans(dossier, FICHIER_ALPHA))) manquants.emplace_back(FICHIER_ALPHA);
    if (!m_departements.Lire(CheminDans(dossier, FICHIER_DEPARTEMENTS)))
        manquants.emplace_back(FICHIER_DEPARTEMENTS);
    if (!m_codesPostaux.Lire(CheminDans(dossier, FICHIER_CODES_POSTAUX))) manquants.emplace_back(FICHIER_CODES_POSTAUX);
    if (!m_anciensCodes.Lire(CheminDans(dossier, FICHIER_ANCIENS_CODES))) manquants.emplace_back(FICHIER_ANCIENS_CODES);
    for (int n = 1; n <= NB_DEPARTEMENTS; ++n) {
        if (!m_contours[n].Lire(n, dossier)) manquants.push_back(NomContour(n));
    }
    return manquants;
}

std::vector<std::string> CGazetteer::ChargerAvecImage(const std::string& dossier, const std::string& dossierImages)
{
    m_depuisImage = false;
    m_terres.Reprendre(CheminDans(dossier, FICHIER_TERRES));
    m_contoursPrecis.Reprendre(dossier);
    if (dossierImages.empty() || dossier.empty()) return Charger(dossier);
    // Les fichiers provisoires qu'un arrêt brutal aurait laissés dans le cache.
    RetirerProvisoiresAnciens(dossierImages);
    std::error_code erreur;
    const std::string absolu = std::filesystem::absolute(dossier, erreur).lexically_normal().string();
    if (erreur) return Charger(dossier);

    // Une image par dossier de données, nommée d'après son chemin (gardé aussi
    // dans l'image, qui n'est reprise que pour ce chemin exactement).
    char nomImage[48];
    std::snprintf(nomImage, sizeof nomImage, "repertoire-%016zx.img", std::hash<std::string>{}(absolu));
    const std::string cheminImage = CheminDans(dossierImages, nomImage);

    const std::vector<CSourceImage> sources = EmpreinteSources(absolu, FichiersRepertoire());
    if (LireImageGazetteer(*this, absolu, sources, cheminImage)) {
        m_depuisImage = true;
        return {};
    }
    std::vector<std::string> manquants = Charger(dossier);
    // Seul un répertoire complet et sans ligne écartée est gardé : une image
    // reprise ne redit pas les avertissements. Un dossier d'images impossible à
    // créer ou à écrire laisse simplement relire le texte la fois suivante.
    if (manquants.empty() && Avertissements().empty()) {
        std::filesystem::create_directories(dossierImages, erreur);
        // Les sources relues après la lecture : un fichier changé pendant celle-ci
        // ne laisse pas une image qui se croirait à jour.
        if (!erreur && EmpreinteSources(absolu, FichiersRepertoire()) == sources)
            EcrireImageGazetteer(*this, absolu, sources, cheminImage);
    }
    return manquants;
}

CCommune* CGazetteer::CommuneDuCode(int code) const
{
    if (CCommune* commune = m_villes.Chercher(code)) return commune;
    // Un code disparu qui est aussi un code postal d'aujourd'hui (75005 : Paris
    // 5e, et l'ancien code d'Aubervilliers) est lu comme code postal.
    if (!m_codesPostaux.Communes(code).empty()) return nullptr;
    const int actuel = m_anciensCodes.CodeActuel(code);
    return actuel != 0 && actuel != code ? m_villes.Chercher(actuel) : nullptr;
}

std::string DossierImagesUtilisateur()
{
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && cache[0] == '/')
        return (std::filesystem::path(cache) / "kavrel").string();
    if (const char* maison = std::getenv("HOME"); maison != nullptr && maison[0] == '/')
        return (std::filesystem::path(maison) / ".cache" / "kavrel").string();
    return {};
}
