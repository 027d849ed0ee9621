#pragma once
// Le film en module chargé à la demande. Dessiner et encoder demandent cairo,
// pango et les bibliothèques de FFmpeg : plus de cent bibliothèques partagées
// dont le chargement coûterait des dizaines de millisecondes et de mégaoctets
// à chaque lancement de kavrel-analyse, qui ne s'en sert qu'avec --film et
// --png. La commande les charge donc avec le module, au moment d'en avoir
// besoin ; le module prend le noyau dans le programme qui le charge.
#include <string>

#include "film/Film.h"

// Nom du fichier du module, à côté du programme dans le dossier de construction.
inline constexpr const char* NOM_MODULE_FILM = "kavrel-film.so";

// Nom du point d'entrée, une fonction extern "C" sans argument qui rend un
// pointeur vers la table du module.
inline constexpr const char* ENTREE_MODULE_FILM = "kavrel_module_film";

// Change à chaque modification de la table : un module d'une autre version est refusé.
inline constexpr int VERSION_MODULE_FILM = 1;

// Les exports que la commande demande au module, du type des fonctions du film.
struct CModuleFilm {
    int version;
    decltype(&ExporterFilm) exporterFilm;
    decltype(&ExporterImageCarte) exporterImageCarte;
};
