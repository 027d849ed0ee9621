/*
 * Wraps CFichierAtomique and turns its failure reasons into messages in UTF-8 that name either the
 * destination or its folder. The constructor creates the atomic file at once and stores any reason
 * as the error. Valider then either repeats that error or asks the atomic file to commit,
 * converting a refusal into a message. Reasons from the atomic file are in Windows-1252 and pass
 * through Cp1252VersUtf8.
 */
#include "film/FichierProvisoire.h"

#include <filesystem>

#include "records/Encodage.h"
#include "records/FichierAtomique.h"
#include "records/RaisonSysteme.h"

namespace {

std::string DossierDe(const std::string& chemin)
{
    const std::filesystem::path dossier = std::filesystem::path(chemin).parent_path();
    // A bare file name has an empty parent path, so the message names the current folder ".".
    return dossier.empty() ? std::string(".") : dossier.string();
}

std::string TexteFichierImpossible(const std::string& destination, const std::string& raison)
{
    return "impossible d'\xC3\xA9" "crire le fichier \xC2\xAB " + destination + " \xC2\xBB : " +
           Cp1252VersUtf8(raison);
}

}  // namespace

std::string TexteDossierInterdit(const std::string& destination, int numeroErreur)
{
    return "impossible d'\xC3\xA9" "crire dans le dossier \xC2\xAB " + DossierDe(destination) + " \xC2\xBB : " +
           Cp1252VersUtf8(RaisonSysteme(numeroErreur));
}

CFichierProvisoire::CFichierProvisoire(const std::string& destination)
    : m_destination(destination), m_fichier(std::make_unique<CFichierAtomique>(destination))
{
    // La destination est vérifiée ici, avant le long travail de l'export : un
    // dossier ou un tube à ce nom, un dossier interdit en écriture.
    const std::string& raison = m_fichier->Raison();
    if (raison.empty()) return;
    // When DossierEnCause() is true the folder is blamed, with the same wording as
    // TexteDossierInterdit but with the atomic file's own reason instead of a system error number.
    m_erreur = m_fichier->DossierEnCause()
                   ? "impossible d'\xC3\xA9" "crire dans le dossier \xC2\xAB " + DossierDe(destination) +
                         " \xC2\xBB : " + Cp1252VersUtf8(raison)
                   : TexteFichierImpossible(destination, raison);
}

CFichierProvisoire::~CFichierProvisoire() = default;

const std::string& CFichierProvisoire::Chemin() const
{
    return m_fichier->Chemin();
}

int CFichierProvisoire::Descripteur() const
{
    return m_fichier->Descripteur();
}

std::string CFichierProvisoire::Valider()
{
    // A construction failure is returned again here, so a caller that ignored Erreur() still gets
    // it and nothing is renamed.
    if (!m_erreur.empty()) return m_erreur;
    const std::string raison = m_fichier->Valider();
    if (raison.empty()) return {};
    return TexteFichierImpossible(m_destination, raison);
}
