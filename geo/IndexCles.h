#pragma once
// Index serré des clés d'une table de communes rangée, pour des recherches par
// dichotomie qui restent dans le cache du processeur.
//
// Une table du répertoire compte plus de 40 000 lignes de plus de cent octets :
// la dichotomie ordinaire lit une ligne éloignée à chaque pas, et la plupart de
// ces lectures manquent le cache. L'index garde à part, serrés, le résumé de la
// clé de chaque ligne (le code entier, ou les premiers octets du nom) ; la
// dichotomie se fait sur lui, puis deux ou trois lignes seulement sont lues pour
// confirmer.
//
// L'index n'est qu'un raccourci : les lignes ont pu changer depuis qu'il a été
// fait. La suite de lignes qu'il désigne est confirmée sur les lignes elles-mêmes
// (la ligne d'avant la précède, celle d'après la suit) ; à défaut, la dichotomie
// ordinaire reprend et l'index sera refait. La ligne rendue est toujours celle
// que la dichotomie ordinaire sur toute la table aurait trouvée la première
// parmi des lignes de même clé : le chemin de ses sondes se rejoue sans rien
// lire, d'après la suite des lignes égales.
//
// Faire l'index lit toutes les lignes (une à deux millisecondes pour une table
// du répertoire) : il n'est fait qu'une fois la table assez sollicitée pour
// que cela rapporte. Un fichier de quelques centaines de lieux ne le fait pas.
#include <algorithm>
#include <cstddef>
#include <vector>

// Recherches ordinaires faites dans une table avant d'en faire l'index.
constexpr int RECHERCHES_AVANT_INDEX = 4096;

// Lignes de 0 à nb − 1 d'une table rangée. « Resume » : un résumé de clé, ordonné
// comme les clés (deux clés en ordre ont leurs résumés dans le même ordre ou égaux).
template <typename Resume>
class CIndexCles {
public:
    struct CTrouve {
        int sondee = -1;    // la ligne que la dichotomie ordinaire rend, −1 si aucune
        int premiere = -1;  // la première ligne de cette clé, −1 si aucune
    };

    explicit CIndexCles(int recherchesAvantIndex = RECHERCHES_AVANT_INDEX) : m_RecherchesAvantIndex(recherchesAvantIndex) {}

    // Les lignes ont toutes changé : l'index attendra de nouveau d'être utile.
    void Oublier()
    {
        m_Resumes.clear();
        m_Fait = false;
        m_NbOrdinaires = 0;
    }

    // resumeDe(i) : le résumé de la clé de la ligne i ; comparer(i) : < 0, 0 ou
    // > 0 selon que la ligne i vient avant la clé cherchée, la porte, ou vient
    // après ; resume : le résumé de la clé cherchée.
    template <typename ResumeDe, typename Comparer>
    CTrouve Chercher(int nb, const Resume& resume, ResumeDe resumeDe, Comparer comparer) const
    {
        if (nb <= 0) return {};
        if (!m_Fait || static_cast<int>(m_Resumes.size()) != nb) {
            if (m_NbOrdinaires < m_RecherchesAvantIndex) {
                ++m_NbOrdinaires;
                return Ordinaire(nb, comparer);
            }
            Faire(nb, resumeDe);
        }
        if (!m_EnOrdre) return Ordinaire(nb, comparer);
        // Les lignes dont le résumé est celui de la clé : [debut, fin).
        const auto bas = std::lower_bound(m_Resumes.begin(), m_Resumes.end(), resume);
        const auto haut = std::upper_bound(bas, m_Resumes.end(), resume);
        int debut = static_cast<int>(bas - m_Resumes.begin());
        int fin = static_cast<int>(haut - m_Resumes.begin());
        // Confirmation sur les lignes : toute ligne de cette clé est dans [debut, fin).
        if ((debut > 0 && comparer(debut - 1) >= 0) || (fin < nb && comparer(fin) <= 0)) {
            m_Fait = false;  // les lignes ont changé : index à refaire
            return Ordinaire(nb, comparer);
        }
        // Les lignes de la clé elle-même, dans [debut, fin).
        int n = fin - debut;
        while (n > 0) {
            const int moitie = n / 2;
            if (comparer(debut + moitie) < 0) {
                debut += moitie + 1;
                n -= moitie + 1;
            } else {
                n = moitie;
            }
        }
        int derniere = debut;
        while (derniere < fin && comparer(derniere) == 0) ++derniere;
        if (derniere == debut) return {};
        // Le chemin de la dichotomie ordinaire, rejoué sans lire de ligne.
        int b = 0;
        int h = nb - 1;
        while (b <= h) {
            const int milieu = b + (h - b) / 2;
            if (milieu < debut)
                b = milieu + 1;
            else if (milieu >= derniere)
                h = milieu - 1;
            else
                return {milieu, debut};
        }
        return {};  // impossible dans une table rangée
    }

private:
    template <typename ResumeDe>
    void Faire(int nb, ResumeDe resumeDe) const
    {
        m_Resumes.resize(static_cast<std::size_t>(nb));
        m_EnOrdre = true;
        for (int i = 0; i < nb; ++i) {
            m_Resumes[static_cast<std::size_t>(i)] = resumeDe(i);
            if (i > 0 && m_Resumes[static_cast<std::size_t>(i)] < m_Resumes[static_cast<std::size_t>(i) - 1])
                m_EnOrdre = false;
        }
        m_Fait = true;
    }

    // La dichotomie ordinaire sur les lignes.
    template <typename Comparer>
    static CTrouve Ordinaire(int nb, Comparer comparer)
    {
        int b = 0;
        int h = nb - 1;
        while (b <= h) {
            const int milieu = b + (h - b) / 2;
            const int c = comparer(milieu);
            if (c == 0) {
                int premiere = milieu;
                while (premiere > 0 && comparer(premiere - 1) == 0) --premiere;
                return {milieu, premiere};
            }
            if (c < 0)
                b = milieu + 1;
            else
                h = milieu - 1;
        }
        return {};
    }

    int m_RecherchesAvantIndex;
    mutable int m_NbOrdinaires = 0;
    mutable std::vector<Resume> m_Resumes;
    mutable bool m_Fait = false;
    mutable bool m_EnOrdre = false;
};
