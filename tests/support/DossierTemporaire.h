#pragma once
// Dossier temporaire propre à un test : neuf à la construction, effacé avec
// tout son contenu à la destruction (les droits retirés par le test sont rendus).
#include <string>

class DossierTemporaire {
public:
    DossierTemporaire();
    ~DossierTemporaire();
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    const std::string& Chemin() const { return m_Chemin; }
    // Chemin d'un fichier du dossier (rien n'est créé).
    std::string Fichier(const std::string& nom) const;
    // Écrit les octets donnés dans un fichier du dossier ; rend son chemin.
    std::string Ecrire(const std::string& nom, const std::string& octets) const;

private:
    std::string m_Chemin;
};

// Tout le contenu d'un fichier, octets tels quels ; vide s'il n'existe pas.
std::string LireOctets(const std::string& chemin);
