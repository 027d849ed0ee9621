#pragma once
// Le module du film, chargé à la première demande par kavrel-analyse (--film,
// --png) et par la fenêtre (exports du film et de l'image).
#include <string>

#include "film/ModuleFilm.h"

// Rend la table du module, ou nullptr avec le message en UTF-8 dans « erreur ».
// Le module est cherché à côté du programme (dossier de construction), puis à
// sa place d'installation vue du programme ; jamais ailleurs.
const CModuleFilm* ModuleFilm(std::string& erreur);

// Charge le module de ce chemin : rend sa table, ou nullptr avec le message en
// UTF-8. Le point d'entrée doit être une fonction, et la table porter la
// marque, la taille et l'identité de construction de ce programme.
const CModuleFilm* ChargerModuleFilm(const std::string& chemin, std::string& erreur);

// Vrai quand la table est celle d'un module de cette construction.
bool TableModuleFilmValide(const CModuleFilm* table, const char* identite);
