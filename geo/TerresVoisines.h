#pragma once
// Les terres autour de la France (Terres.csv) : pays voisins, côtes et la
// France grossière, pour le fond de la carte (la mer, les voisins, et la
// France par-dessus, que ses départements recouvrent).
//
// Le fichier est lu au premier dessin qui en a besoin : une analyse sans carte
// ne le lit jamais. Absent ou abîmé, il ne donne aucune terre (ou seulement
// ses lignes bonnes) et la carte se dessine sans fond, comme avant.
#include <string>
#include <vector>

#include "ports/SurfaceDessin.h"

inline constexpr int CODE_PAYS_FRANCE = 250;  // ISO 3166-1 numérique

// Un anneau de terre, dans le repère de la carte (x = X − 60, y = 2700 − Y, km).
struct CTerre {
    int m_Pays = 0;  // numéro ISO 3166-1 du pays
    std::vector<PointCarte> m_Points;
    int m_Xmin = 0, m_Ymin = 0, m_Xmax = 0, m_Ymax = 0;  // boîte englobante
};

class CTerresVoisines {
public:
    // Au plus ces anneaux et ces points en tout : au-delà, les lignes sont
    // écartées (un fichier démesuré ne remplit pas la mémoire).
    static constexpr int NB_ANNEAUX_MAX = 5000;
    static constexpr int NB_POINTS_MAX = 200000;

    // Le fichier à lire au premier accès ; les terres d'avant sont oubliées.
    void Reprendre(const std::string& chemin);
    // Les terres, lues au premier appel (vide sans fichier).
    const std::vector<CTerre>& Terres() const;

    // Lit le fichier tout de suite. Faux s'il n'a pu être ouvert ; une ligne
    // mal formée est écartée et comptée.
    bool Lire(const std::string& chemin);
    int LignesEcartees() const { return m_ecartees; }

private:
    std::string m_chemin;
    mutable bool m_lu = true;
    mutable std::vector<CTerre> m_terres;
    int m_ecartees = 0;
};
