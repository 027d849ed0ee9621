#pragma once
// Les contours des départements sans l'arrondi au km, pour la carte vue de
// près.
//
// Les contours du répertoire sont gardés en points entiers de km : de loin,
// cela ne se voit pas ; au-delà de quelques pixels par km, les côtes
// deviennent des escaliers et une commune du bord de mer peut tomber dans
// l'eau. Les fichiers kml donnent les positions au mètre près : ils sont relus
// ici par la même lecture et la même projection, sans la troncature.
//
// Chaque fichier n'est lu qu'au premier dessin de près qui montre son
// département, jamais au démarrage. Un contour dont le fichier est absent, abîmé ou ne correspond
// plus aux points entiers (autre nombre de points, un point qui ne tombe pas
// sur son entier) n'a pas de points précis : la carte garde alors les entiers.
#include <string>
#include <vector>

#include "ports/SurfaceDessin.h"

class CContour;

class CContoursPrecis {
public:
    // Le dossier des données dont les fichiers seront lus au premier accès ;
    // les contours d'avant sont oubliés. Vide : aucun contour précis.
    void Reprendre(const std::string& dossierDonnees);

    // Les points précis du contour d'emplacement n (1 à 96), quand ils sont
    // ceux du contour entier donné (même nombre de points, et chacun, tronqué
    // vers zéro, donne le point entier) ; nul sinon. Le premier appel pour n
    // lit son fichier ; la réponse est gardée jusqu'à Reprendre.
    const PointPrecis* Points(int n, const CContour& entier) const;

    // Un fichier au moins a été lu depuis Reprendre (mesures et tests).
    bool Lus() const { return m_lu && !m_dossier.empty(); }

private:
    void Lire(int n) const;

    std::string m_dossier;
    mutable bool m_lu = true;
    mutable std::vector<std::vector<PointPrecis>> m_points;  // par emplacement
    // Par emplacement : 0 pas encore comparé aux entiers, 1 conforme, -1 écarté.
    mutable std::vector<signed char> m_conforme;
};
