#pragma once
// Une table de communes du répertoire, de capacité fixe, dont chaque ligne
// n'est construite qu'à son premier usage.
//
// Le répertoire compte près de 37 000 communes par table, et un petit fichier
// n'en situe que quelques-unes. La place de toute la capacité est réservée
// d'un bloc, à une adresse qui ne change plus (les lieux désignent leur
// commune par pointeur), sans être touchée : les pages que rien n'a touchées
// ne coûtent pas de mémoire au système. Une ligne est construite la première
// fois qu'on y accède : remplie d'après sa source quand la table en a une
// (l'image du répertoire), dans l'état par défaut d'une commune sinon (le
// lecteur des fichiers texte la remplit alors).
//
// Les clés des recherches par dichotomie (code INSEE, nom) se lisent sans
// construire la ligne : une recherche ne construit que la ligne trouvée.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "geo/CCommune.h"

// D'où viennent les lignes d'une table : lignes 0 à NbLignes() − 1.
class CSourceCommunes {
public:
    virtual ~CSourceCommunes() = default;
    virtual int NbLignes() const = 0;
    // Remplit la ligne i, construite dans l'état par défaut, des champs que la source porte.
    virtual void Remplir(int i, CCommune& commune) const = 0;
    virtual int CodeInsee(int i) const = 0;
    virtual std::string_view Nom(int i) const = 0;
};

class CTableCommunes {
public:
    explicit CTableCommunes(int capacite);
    ~CTableCommunes();
    CTableCommunes(const CTableCommunes&) = delete;
    CTableCommunes& operator=(const CTableCommunes&) = delete;

    // La ligne i (0 ≤ i < capacité), construite si elle ne l'était pas encore.
    CCommune& operator[](std::ptrdiff_t i) const
    {
        if (!Construite(i)) Construire(i);
        return m_lignes[i];
    }
    // Début de la table : sert à calculer l'indice d'une ligne (&ligne − get()).
    // Les lignes ne se lisent que par l'opérateur [].
    CCommune* get() const { return m_lignes; }
    int Capacite() const { return m_capacite; }

    // Clés de la ligne i, sans la construire quand la source les porte.
    int CodeInsee(std::ptrdiff_t i) const
    {
        return Construite(i) || m_source == nullptr ? (*this)[i].m_CodeInsee : m_source->CodeInsee(static_cast<int>(i));
    }
    std::string_view Nom(std::ptrdiff_t i) const
    {
        if (Construite(i) || m_source == nullptr) return (*this)[i].m_Nom;
        return m_source->Nom(static_cast<int>(i));
    }

    // Détruit les lignes construites et oublie la source : la table est neuve.
    void Vider();
    // La table neuve dont les lignes viendront de la source, à leur premier usage.
    void Reprendre(std::shared_ptr<const CSourceCommunes> source);
    // Nombre de lignes construites (mesures et tests).
    int NbConstruites() const;

private:
    bool Construite(std::ptrdiff_t i) const
    {
        return (m_construites[static_cast<std::size_t>(i) >> 6] >> (static_cast<std::size_t>(i) & 63)) & 1;
    }
    void Construire(std::ptrdiff_t i) const;

    int m_capacite;
    CCommune* m_lignes;
    std::unique_ptr<std::uint64_t[]> m_construites;  // un bit par ligne
    std::shared_ptr<const CSourceCommunes> m_source;
};
