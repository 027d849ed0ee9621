#pragma once
// La vitesse du film : le nombre d'événements montrés par seconde et la
// période du minuteur qui en découle.

// Les vitesses offertes, en événements par seconde ; 1 est celle d'origine.
inline constexpr double VITESSES_LECTURE[6] = {0.25, 0.5, 1, 2, 4, 8};
inline constexpr int NB_VITESSES_LECTURE = 6;
inline constexpr int INDICE_VITESSE_ORIGINE = 2;  // 1 événement par seconde

// L'indice de la vitesse offerte la plus proche de v (une valeur lue dans la
// configuration peut être quelconque, même absurde : l'origine pour une valeur
// non positive ou non finie).
int IndiceVitesse(double evenementsParSeconde);

// Période du minuteur en millisecondes pour la vitesse d'indice donné
// (ramené dans 0 .. NB_VITESSES_LECTURE − 1) : 1000 / vitesse, arrondi.
int IntervalleLecture(int indiceVitesse);
