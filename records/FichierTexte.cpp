#include "records/FichierTexte.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "records/Encodage.h"
#include "records/RaisonSysteme.h"

namespace {

// « Impossible d'écrire le rapport », en Windows-1252.
constexpr const char* DEBUT_ERREUR = "Impossible d'\xE9" "crire le rapport ";
constexpr const char* RAISON_TUBE = "C'est un tube nomm\xE9, pas un fichier ordinaire";
constexpr const char* RAISON_SPECIAL = "Ce n'est pas un fichier ordinaire";
constexpr int ESSAIS_NOM_TEMPORAIRE = 100;

std::string Erreur(const std::string& chemin, const std::string& raison)
{
    return DEBUT_ERREUR + chemin + " : " + raison;
}

// Raison de refuser ce qui porte déjà le nom du rapport ; vide quand le nom est
// libre, un fichier ordinaire ou un lien (le lien lui-même sera remplacé, sa
// cible jamais touchée).
std::string RaisonDeRefuser(const struct stat& etat)
{
    if (S_ISREG(etat.st_mode) || S_ISLNK(etat.st_mode)) return {};
    if (S_ISDIR(etat.st_mode)) return RaisonSysteme(EISDIR);
    if (S_ISFIFO(etat.st_mode)) return RAISON_TUBE;
    return RAISON_SPECIAL;
}

// Crée un fichier neuf, jamais un lien suivi, à côté du rapport : « .nom.pid.n ».
// Rend son descripteur (et son chemin), ou −1 avec errno.
int CreerTemporaire(const std::string& chemin, mode_t mode, std::string& temporaire)
{
    static std::atomic<unsigned> compteur{0};
    const std::filesystem::path cible(chemin);
    for (int essai = 0; essai < ESSAIS_NOM_TEMPORAIRE; ++essai) {
        const std::string nom = "." + cible.filename().string() + "." + std::to_string(::getpid()) + "." +
                                std::to_string(compteur.fetch_add(1));
        temporaire = (cible.parent_path() / nom).string();
        const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Écrit tout le tampon ; faux avec errno au premier échec.
bool EcrireTout(int fd, const std::string& octets)
{
    std::size_t ecrits = 0;
    while (ecrits < octets.size()) {
        const ssize_t n = ::write(fd, octets.data() + ecrits, octets.size() - ecrits);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        ecrits += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::string CheminDans(const std::string& dossier, const std::string& nomFichier)
{
    if (dossier.empty()) return nomFichier;
    return (std::filesystem::path(dossier) / nomFichier).string();
}

std::string RemplacerFichier(const std::string& chemin, const std::string& octets)
{
    // Ce qui porte déjà le nom : un dossier, un tube ou un périphérique n'est
    // jamais ouvert (un tube bloquerait le chargement) ; un fichier ordinaire
    // garde ses droits d'accès dans sa nouvelle version.
    mode_t mode = 0666;  // un fichier neuf : restreint par le umask de l'utilisateur
    bool garderDroits = false;
    struct stat etat {};
    if (::lstat(chemin.c_str(), &etat) == 0) {
        const std::string raison = RaisonDeRefuser(etat);
        if (!raison.empty()) return raison;
        if (S_ISREG(etat.st_mode)) {
            mode = etat.st_mode & 0777;
            garderDroits = true;
        }
    } else if (errno != ENOENT) {
        return RaisonSysteme(errno);
    }

    // Le nouveau contenu est écrit à part puis renommé d'un seul coup : un
    // lecteur voit l'ancien ou le nouveau, jamais une moitié ; un lien à ce
    // nom est remplacé sans que sa cible soit touchée ; en cas d'échec l'ancien
    // fichier reste tel quel.
    std::string temporaire;
    const int fd = CreerTemporaire(chemin, mode, temporaire);
    if (fd < 0) return RaisonSysteme(errno);
    bool reussi = EcrireTout(fd, octets);
    int erreur = reussi ? 0 : errno;
    // Des droits impossibles à reprendre n'empêchent pas le rapport d'être écrit.
    if (reussi && garderDroits) (void)::fchmod(fd, mode);
    // Le contenu est sur le disque avant que le nom ne change (un système de
    // fichiers qui ne sait pas synchroniser répond EINVAL : rien à attendre).
    if (reussi && ::fsync(fd) != 0 && errno != EINVAL) {
        reussi = false;
        erreur = errno;
    }
    if (::close(fd) != 0 && reussi) {
        reussi = false;
        erreur = errno;
    }
    if (reussi && std::rename(temporaire.c_str(), chemin.c_str()) != 0) {
        reussi = false;
        erreur = errno;
    }
    if (!reussi) {
        ::unlink(temporaire.c_str());
        return RaisonSysteme(erreur);
    }
    return {};
}

std::string EcrireRapport(const std::string& chemin, const std::string& contenu)
{
    const std::string raison = RemplacerFichier(chemin, Cp1252VersUtf8(contenu));
    return raison.empty() ? raison : Erreur(chemin, raison);
}
