/*
 * Writes reports: Windows-1252 content is converted to UTF-8, written through an atomic
 * replacement, and any failure becomes a message naming the path.
 */
#include "records/FichierTexte.h"

#include <cerrno>
#include <filesystem>

#include "records/Encodage.h"
#include "records/FichierAtomique.h"
#include "records/RaisonSysteme.h"

namespace {

// « Impossible d'écrire le rapport », en Windows-1252.
constexpr const char* DEBUT_ERREUR = "Impossible d'\xE9" "crire le rapport ";

std::string Erreur(const std::string& chemin, const std::string& raison)
{
    return DEBUT_ERREUR + chemin + " : " + raison;
}

}  // namespace

std::string CheminDans(const std::string& dossier, const std::string& nomFichier)
{
    // With an empty folder the bare name stays relative to the current directory.
    if (dossier.empty()) return nomFichier;
    return (std::filesystem::path(dossier) / nomFichier).string();
}

std::string RemplacerFichier(const std::string& chemin, const std::string& octets)
{
    CFichierAtomique fichier(chemin);
    // On these early returns the CFichierAtomique destructor removes the temporary file.
    if (!fichier.Raison().empty()) return fichier.Raison();
    if (!fichier.Ecrire(octets.data(), octets.size())) return RaisonSysteme(errno);
    return fichier.Valider();
}

std::string EcrireRapport(const std::string& chemin, const std::string& contenu)
{
    const std::string raison = RemplacerFichier(chemin, Cp1252VersUtf8(contenu));
    return raison.empty() ? raison : Erreur(chemin, raison);
}
