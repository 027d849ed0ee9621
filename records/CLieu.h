#pragma once
// Un lieu distinct : les parties de la valeur PLAC séparées par des virgules.
#include <string>

#include "records/Capacites.h"

class CCommune;

// Comment la résolution a situé un lieu (ou pourquoi elle ne l'a pas fait).
constexpr int LIEU_NON_RESOLU = 0;           // pas encore passé par la résolution
constexpr int LIEU_PAR_CODE = 1;             // par un code INSEE
constexpr int LIEU_PAR_NOM = 2;              // par le nom seul
constexpr int LIEU_PAR_CODE_POSTAL = 3;      // par un code postal
constexpr int LIEU_PAR_NOM_DEPARTEMENT = 4;  // par le nom dans le département du lieu
constexpr int LIEU_ETRANGER = 5;             // hors de France métropolitaine : sans commune
constexpr int LIEU_INCONNU = 6;              // français, mais aucune commune trouvée
constexpr int LIEU_PAR_ANCIEN_NOM = 7;       // par un nom que la commune ne porte plus
constexpr int LIEU_PAR_ANCIEN_CODE = 8;      // par le code INSEE d'une commune disparue

class CLieu {
public:
    std::string m_Champs[NB_CHAMPS_LIEU];
    CCommune* m_Commune = nullptr;
    int m_Methode = LIEU_NON_RESOLU;

    virtual ~CLieu() = default;

    // Les parties non vides jointes par « , » sans espace ajouté.
    std::string Texte() const;
};
