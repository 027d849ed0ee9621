#pragma once
// Un lieu distinct : les parties de la valeur PLAC séparées par des virgules.
#include <string>

#include "records/Capacites.h"

class CCommune;

class CLieu {
public:
    std::string m_Champs[NB_CHAMPS_LIEU];
    CCommune* m_Commune = nullptr;

    virtual ~CLieu() = default;

    // Les parties non vides jointes par « , » sans espace ajouté.
    std::string Texte() const;
};
