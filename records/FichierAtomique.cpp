#include "records/FichierAtomique.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <set>

#include "records/RaisonSysteme.h"
#include "records/SignauxProvisoires.h"

namespace {

constexpr const char* RAISON_TUBE = "C'est un tube nomm\xE9, pas un fichier ordinaire";
constexpr const char* RAISON_SPECIAL = "Ce n'est pas un fichier ordinaire";

std::string DossierDe(const std::string& chemin)
{
    const std::filesystem::path dossier = std::filesystem::path(chemin).parent_path();
    return dossier.empty() ? std::string(".") : dossier.string();
}

// Raison de refuser ce qui porte déjà le nom ; vide quand le nom est libre, un
// fichier ordinaire ou un lien (le lien lui-même sera remplacé).
std::string RaisonDeRefuser(const struct stat& etat)
{
    if (S_ISREG(etat.st_mode) || S_ISLNK(etat.st_mode)) return {};
    if (S_ISDIR(etat.st_mode)) return RaisonSysteme(EISDIR);
    if (S_ISFIFO(etat.st_mode)) return RAISON_TUBE;
    return RAISON_SPECIAL;
}

// Droits d'un fichier neuf : 0666 restreint par le umask de l'utilisateur,
// lu une fois (umask ne se lit qu'en le changeant).
mode_t DroitsFichierNeuf()
{
    static const mode_t droits = [] {
        const mode_t masque = ::umask(022);
        ::umask(masque);
        return static_cast<mode_t>(0666 & ~masque);
    }();
    return droits;
}

// Un nom de fichier provisoire laissé par Kavrel : « .kavrel-XXXXXX », ou
// ceux des versions précédentes (« .nom.partiel-XXXXXX » des films et images,
// « .repertoire-… » de l'image du répertoire).
bool NomProvisoire(const std::string& nom)
{
    if (nom.rfind(PREFIXE_PROVISOIRE, 0) == 0) return true;
    if (nom.size() > 1 && nom[0] == '.' && nom.find(".partiel-") != std::string::npos) return true;
    return nom.rfind(".repertoire-", 0) == 0 && nom.find(".img.") != std::string::npos;
}

// Une seule fois par dossier et par processus.
void RetirerProvisoiresUneFois(const std::string& dossier)
{
    static std::mutex verrou;
    static std::set<std::string> faits;
    {
        const std::lock_guard<std::mutex> garde(verrou);
        if (!faits.insert(dossier).second) return;
    }
    RetirerProvisoiresAnciens(dossier);
}

}  // namespace

int RetirerProvisoiresAnciens(const std::string& dossier, long ageSecondes)
{
    DIR* d = ::opendir(dossier.c_str());
    if (d == nullptr) return 0;
    const int fdDossier = ::dirfd(d);
    const std::time_t limite = std::time(nullptr) - ageSecondes;
    int retires = 0;
    while (const dirent* e = ::readdir(d)) {
        const std::string nom = e->d_name;
        if (!NomProvisoire(nom)) continue;
        struct stat etat {};
        if (::fstatat(fdDossier, nom.c_str(), &etat, AT_SYMLINK_NOFOLLOW) != 0) continue;
        // Seuls les fichiers ordinaires de l'utilisateur, assez vieux pour
        // qu'aucune écriture en cours ne s'en serve.
        if (!S_ISREG(etat.st_mode) || etat.st_uid != ::geteuid() || etat.st_mtime > limite) continue;
        if (::unlinkat(fdDossier, nom.c_str(), 0) == 0) ++retires;
    }
    ::closedir(d);
    return retires;
}

CFichierAtomique::CFichierAtomique(const std::string& destination) : m_destination(destination)
{
    m_mode = DroitsFichierNeuf();
    struct stat etat {};
    if (::lstat(destination.c_str(), &etat) == 0) {
        m_raison = RaisonDeRefuser(etat);
        if (!m_raison.empty()) return;
        if (S_ISREG(etat.st_mode)) m_mode = etat.st_mode & 07777;
    } else if (const int erreur = errno; erreur != ENOENT) {
        m_raison = RaisonSysteme(erreur);
        m_dossierEnCause = erreur == ENOTDIR;
        return;
    }

    const std::string dossier = DossierDe(destination);
    RetirerProvisoiresUneFois(dossier);
    // Nom court et fixe : une destination au nom le plus long permis a encore
    // son fichier provisoire. mkostemp crée un fichier neuf (jamais un lien
    // suivi) que seul l'utilisateur peut lire jusqu'au renommage.
    std::string modele = (std::filesystem::path(dossier) / (std::string(PREFIXE_PROVISOIRE) + "XXXXXX")).string();
    m_fd = ::mkostemp(modele.data(), O_CLOEXEC);
    if (m_fd < 0) {
        m_raison = RaisonSysteme(errno);
        m_dossierEnCause = true;
        return;
    }
    m_provisoire = modele;
    m_place = InscrireProvisoire(m_provisoire.c_str());
}

CFichierAtomique::~CFichierAtomique()
{
    if (!m_valide) Abandonner();
}

void CFichierAtomique::Abandonner()
{
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    if (!m_provisoire.empty()) ::unlink(m_provisoire.c_str());
    DesinscrireProvisoire(m_place);
    m_place = -1;
    m_provisoire.clear();
}

bool CFichierAtomique::Ecrire(const char* octets, std::size_t taille)
{
    if (m_fd < 0) {
        errno = EBADF;
        return false;
    }
    std::size_t ecrits = 0;
    while (ecrits < taille) {
        const ssize_t n = ::write(m_fd, octets + ecrits, taille - ecrits);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        ecrits += static_cast<std::size_t>(n);
    }
    return true;
}

std::string CFichierAtomique::Valider()
{
    if (m_provisoire.empty()) return m_raison.empty() ? RaisonSysteme(EBADF) : m_raison;
    int erreur = 0;
    // Des droits impossibles à reprendre n'empêchent pas le fichier d'être écrit.
    (void)::fchmod(m_fd, m_mode);
    // Le contenu est sur le disque avant que le nom ne change (un système de
    // fichiers qui ne sait pas synchroniser répond EINVAL : rien à attendre).
    if (::fsync(m_fd) != 0 && errno != EINVAL) erreur = errno;
    if (::close(m_fd) != 0 && erreur == 0) erreur = errno;
    m_fd = -1;
    if (erreur == 0 && std::rename(m_provisoire.c_str(), m_destination.c_str()) != 0) erreur = errno;
    if (erreur != 0) {
        Abandonner();
        return RaisonSysteme(erreur);
    }
    DesinscrireProvisoire(m_place);
    m_place = -1;
    m_valide = true;
    return {};
}
