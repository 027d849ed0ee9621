#pragma once
// Sortie --film de kavrel-analyse : le film écrit en vidéo, avec une ligne
// d'avancement sur l'erreur standard quand c'est un terminal.
#include <chrono>
#include <string>

#include "film/Film.h"

struct COptionsAnalyse;
class CSessionKavrel;

// Les options du film tirées de celles de la commande.
COptionsFilm OptionsFilmDe(const COptionsAnalyse& options);

// Ligne d'avancement : « Film : 42 % (40/96 événements), encore 3 s », en UTF-8.
std::string TexteAvancement(int faits, int total, double secondesEcoulees);

// Rend le statut de sortie : 0, ou 2 si le film n'a pu être écrit (message sur
// l'erreur standard).
int EcrireFilm(CSessionKavrel& session, const COptionsAnalyse& options);
