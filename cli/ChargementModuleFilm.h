#pragma once
// Le module du film de kavrel-analyse, chargé à la première demande.
#include <string>

#include "film/ModuleFilm.h"

// Rend la table du module, ou nullptr avec le message en UTF-8 dans « erreur ».
// Le module est cherché à côté du programme (dossier de construction), puis à
// sa place d'installation vue du programme ; jamais ailleurs.
const CModuleFilm* ModuleFilm(std::string& erreur);
