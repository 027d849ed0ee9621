#pragma once
// Le film en module chargé à la demande. Dessiner et encoder demandent cairo,
// pango et les bibliothèques de FFmpeg : plus de cent bibliothèques partagées
// dont le chargement coûterait des dizaines de millisecondes et de mégaoctets
// à chaque lancement de kavrel-analyse, qui ne s'en sert qu'avec --film et
// --png. La commande les charge donc avec le module, au moment d'en avoir
// besoin ; le module prend le noyau dans le programme qui le charge.
#include <cstdint>
#include <string>

#include "film/Film.h"

// Nom du fichier du module, à côté du programme dans le dossier de construction.
inline constexpr const char* NOM_MODULE_FILM = "kavrel-film.so";

// Nom du point d'entrée, une fonction extern "C" sans argument qui rend un
// pointeur vers la table du module.
inline constexpr const char* ENTREE_MODULE_FILM = "kavrel_module_film";

// La table commence par une marque, sa taille et l'identité de la
// construction du module (la version du programme) : un autre fichier à ce
// nom, ou le module d'une autre version, est refusé avant qu'aucune de ses
// fonctions ne soit appelée.
inline constexpr std::uint64_t MARQUE_MODULE_FILM = 0x314D4C4656524B4BULL;  // « KKRVFLM1 »

// Les exports que la commande demande au module, du type des fonctions du film.
struct CModuleFilm {
    std::uint64_t marque;
    std::uint32_t taille;   // sizeof(CModuleFilm) pour le module
    const char* identite;   // version de construction du module
    decltype(&ExporterFilm) exporterFilm;
    decltype(&ExporterImageCarte) exporterImageCarte;
};
