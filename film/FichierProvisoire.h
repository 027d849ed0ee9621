#pragma once
// Un fichier écrit sous un nom provisoire dans le dossier de sa destination,
// puis renommé d'un coup quand il est complet : un export qui échoue ou que
// l'utilisateur annule ne laisse jamais de fichier partiel, et un fichier déjà
// là n'est remplacé que par un fichier entier.
#include <string>

class CFichierProvisoire {
public:
    // Crée le fichier provisoire (vide) à côté de « destination ». En cas
    // d'échec (dossier absent ou interdit en écriture), Erreur() le dit.
    explicit CFichierProvisoire(const std::string& destination);
    // Retire le fichier provisoire s'il n'a pas été validé.
    ~CFichierProvisoire();
    CFichierProvisoire(const CFichierProvisoire&) = delete;
    CFichierProvisoire& operator=(const CFichierProvisoire&) = delete;

    // Vide si le fichier provisoire est prêt ; sinon le message en UTF-8.
    const std::string& Erreur() const { return m_erreur; }
    const std::string& Chemin() const { return m_provisoire; }

    // Renomme le fichier provisoire en sa destination. Rend vide, ou le
    // message d'erreur en UTF-8 (le fichier provisoire est alors retiré).
    std::string Valider();

private:
    std::string m_destination;
    std::string m_provisoire;
    std::string m_erreur;
    bool m_valide = false;
};

// « impossible d'écrire dans le dossier « D » : raison », en UTF-8.
std::string TexteDossierInterdit(const std::string& destination, int numeroErreur);
