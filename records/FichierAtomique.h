#pragma once
// La règle unique d'écriture des fichiers de Kavrel (rapports, carte SVG et
// PNG, film, image du répertoire, réglages) : le contenu est écrit dans un
// fichier neuf, caché et au nom court (« .kavrel-XXXXXX ») du dossier de la
// destination, puis renommé à son nom d'un seul coup.
//
// - ce qui porte déjà le nom est vérifié avant tout travail : un dossier, un
//   tube nommé ou un périphérique est refusé sans être ouvert ; un lien
//   symbolique est remplacé, sa cible jamais touchée ;
// - un fichier ordinaire remplacé garde ses droits d'accès ; un fichier neuf
//   reçoit ceux que le umask de l'utilisateur donne ;
// - en cas d'échec, d'abandon ou d'interruption par un signal, le fichier
//   provisoire est retiré et l'ancien fichier reste entier ;
// - les fichiers provisoires de plus d'un jour qu'un arrêt brutal aurait
//   laissés dans le dossier sont retirés à la première écriture qui s'y fait.
#include <string>

class CFichierAtomique {
public:
    // Vérifie la destination et crée le fichier provisoire (vide). En cas
    // d'échec, Raison() le dit.
    explicit CFichierAtomique(const std::string& destination);
    // Retire le fichier provisoire s'il n'a pas été validé.
    ~CFichierAtomique();
    CFichierAtomique(const CFichierAtomique&) = delete;
    CFichierAtomique& operator=(const CFichierAtomique&) = delete;

    // Vide si le fichier provisoire est prêt ; sinon la raison en français
    // (Windows-1252). DossierEnCause() dit si c'est le dossier qui refuse
    // (création impossible) plutôt que ce qui porte le nom de la destination.
    const std::string& Raison() const { return m_raison; }
    bool DossierEnCause() const { return m_dossierEnCause; }
    // Le fichier provisoire, ouvert en écriture (−1 en cas d'échec).
    int Descripteur() const { return m_fd; }
    const std::string& Chemin() const { return m_provisoire; }

    // Écrit tout le tampon ; faux avec errno au premier échec.
    bool Ecrire(const char* octets, std::size_t taille);

    // Met le contenu sur le disque, donne les droits et renomme le fichier
    // provisoire en sa destination. Rend vide, ou la raison de l'échec en
    // français (Windows-1252) ; le fichier provisoire est alors retiré.
    std::string Valider();

private:
    void Abandonner();

    std::string m_destination;
    std::string m_provisoire;
    std::string m_raison;
    bool m_dossierEnCause = false;
    int m_fd = -1;
    int m_place = -1;  // inscription auprès du gestionnaire de signaux
    unsigned m_mode = 0;
    bool m_valide = false;
};

// Préfixe des fichiers provisoires de Kavrel.
inline constexpr const char* PREFIXE_PROVISOIRE = ".kavrel-";

// Retire du dossier les fichiers provisoires de Kavrel (et ceux des versions
// précédentes) plus vieux que ageSecondes. Rend leur nombre.
int RetirerProvisoiresAnciens(const std::string& dossier, long ageSecondes = 24 * 3600);
