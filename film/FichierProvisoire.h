#pragma once
// Un fichier écrit sous un nom provisoire dans le dossier de sa destination,
// puis renommé d'un coup quand il est complet : un export qui échoue ou que
// l'utilisateur annule ne laisse jamais de fichier partiel, et un fichier déjà
// là n'est remplacé que par un fichier entier.
#include <memory>
#include <string>

class CFichierAtomique;

class CFichierProvisoire {
public:
    // Vérifie la destination et crée le fichier provisoire (vide) à côté
    // d'elle. En cas d'échec (un dossier ou un tube à ce nom, dossier absent ou
    // interdit en écriture), Erreur() le dit.
    explicit CFichierProvisoire(const std::string& destination);
    // Retire le fichier provisoire s'il n'a pas été validé.
    ~CFichierProvisoire();
    CFichierProvisoire(const CFichierProvisoire&) = delete;
    CFichierProvisoire& operator=(const CFichierProvisoire&) = delete;

    // Vide si le fichier provisoire est prêt ; sinon le message en UTF-8.
    const std::string& Erreur() const { return m_erreur; }
    const std::string& Chemin() const;
    // Le fichier provisoire, ouvert en écriture.
    int Descripteur() const;

    // Renomme le fichier provisoire en sa destination. Rend vide, ou le
    // message d'erreur en UTF-8 (le fichier provisoire est alors retiré).
    std::string Valider();

private:
    std::string m_destination;
    std::unique_ptr<CFichierAtomique> m_fichier;
    std::string m_erreur;
};

// « impossible d'écrire dans le dossier « D » : raison », en UTF-8.
std::string TexteDossierInterdit(const std::string& destination, int numeroErreur);
