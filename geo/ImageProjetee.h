#pragma once
// Un fichier projeté en mémoire, en lecture seule, pour toute la vie de
// l'objet : ses pages ne sont lues du disque (ou du cache du système) qu'au
// moment où l'on y touche, et restent partagées entre les programmes qui le
// projettent. Sans projection possible, le fichier est lu en entier.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class CImageProjetee {
public:
    // Le fichier projeté, ou nul s'il n'a pu être ouvert ou lu, s'il n'est pas
    // un fichier ordinaire (un tube n'est jamais attendu) ou s'il dépasse
    // tailleMax octets.
    static std::shared_ptr<const CImageProjetee> Ouvrir(const std::string& chemin, std::size_t tailleMax);
    // Une copie d'octets déjà en mémoire.
    static std::shared_ptr<const CImageProjetee> Copier(std::string_view octets);

    ~CImageProjetee();
    CImageProjetee(const CImageProjetee&) = delete;
    CImageProjetee& operator=(const CImageProjetee&) = delete;

    // Les octets du fichier, à une adresse alignée sur une page.
    std::string_view Octets() const { return {m_debut, m_taille}; }

private:
    CImageProjetee() = default;

    const char* m_debut = nullptr;
    std::size_t m_taille = 0;
    bool m_projetee = false;
    std::string m_copie;  // le contenu lu, quand la projection n'a pas été possible
};
