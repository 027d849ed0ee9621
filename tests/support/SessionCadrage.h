#pragma once
// Petite session pour les tests du cadrage et de la caméra : un contour
// rectangulaire pour « la France », quelques communes et des événements datés
// rangés dans l'ordre de lecture.
#include <memory>
#include <vector>

#include "app/logic/CSessionKavrel.h"
#include "support/RetourEnregistreur.h"

class CSessionCadrage {
public:
    static constexpr int NB_EVENEMENTS = 256;
    static constexpr int NB_LIEUX = 64;

    RetourEnregistreur retour;
    HorlogeFixe horloge{InstantDe(2000, 1, 1)};
    std::unique_ptr<CSessionKavrel> session = std::make_unique<CSessionKavrel>(retour, horloge);
    CSessionKavrel& s = *session;

    // La « France » : un rectangle de contour en km du repère de la carte.
    explicit CSessionCadrage(int xmin = 0, int ymin = 0, int xmax = 1000, int ymax = 1000);

    // Une commune au point (x, y) du repère de la carte ; rend son indice.
    CCommune& Commune(int code, double x, double y);
    // Un événement de naissance daté du 1er janvier de l'année, à la commune
    // (sans lieu si nulle), ajouté à la fin de l'ordre de lecture.
    CEvenement& Evenement(int annee, CCommune* commune);
};
