#include "film/FichierProvisoire.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include "records/Encodage.h"
#include "records/RaisonSysteme.h"

namespace {

std::string DossierDe(const std::string& chemin)
{
    const std::filesystem::path dossier = std::filesystem::path(chemin).parent_path();
    return dossier.empty() ? std::string(".") : dossier.string();
}

}  // namespace

std::string TexteDossierInterdit(const std::string& destination, int numeroErreur)
{
    return "impossible d'\xC3\xA9" "crire dans le dossier \xC2\xAB " + DossierDe(destination) + " \xC2\xBB : " +
           Cp1252VersUtf8(RaisonSysteme(numeroErreur));
}

CFichierProvisoire::CFichierProvisoire(const std::string& destination) : m_destination(destination)
{
    // Nom caché, unique, dans le même dossier : le renommage final reste sur
    // le même système de fichiers, donc d'un seul coup.
    const std::filesystem::path cible(destination);
    std::string modele = (cible.parent_path() / ("." + cible.filename().string() + ".partiel-XXXXXX")).string();
    const int fd = ::mkstemp(modele.data());
    if (fd < 0) {
        m_erreur = TexteDossierInterdit(destination, errno);
        return;
    }
    ::close(fd);
    m_provisoire = modele;
}

CFichierProvisoire::~CFichierProvisoire()
{
    if (!m_valide && !m_provisoire.empty()) std::remove(m_provisoire.c_str());
}

std::string CFichierProvisoire::Valider()
{
    if (m_provisoire.empty()) return m_erreur;
    // Les droits d'un fichier ordinaire créé par l'utilisateur (mkstemp n'en
    // donne qu'à lui seul).
    const mode_t masque = ::umask(0);
    ::umask(masque);
    ::chmod(m_provisoire.c_str(), 0666 & ~masque);
    if (std::rename(m_provisoire.c_str(), m_destination.c_str()) != 0) {
        const int numero = errno;
        std::remove(m_provisoire.c_str());
        m_provisoire.clear();
        return "impossible d'\xC3\xA9" "crire le fichier \xC2\xAB " + m_destination + " \xC2\xBB : " +
               Cp1252VersUtf8(RaisonSysteme(numero));
    }
    m_valide = true;
    return {};
}
